// Payroll concepts, their groupings and the columns of the payroll register.
#include "sample/concepts.h"

#include "sample/subjects.h"

#include <algorithm>

namespace plov::sample {
namespace {

using namespace concepts;

// One payroll concept, from which its database row, its groupings and its hourly factor are all
// derived.
struct Concept {
    TextView code;
    const char* name;
    TextView column; ///< the grouping of its column in the register
    // The multiple of an hour's pay that one hour earns: 1.25 pays a quarter more. It is 0 for
    // concepts that have no such factor.
    double hourlyFactor = 0;

    // The code's first digit alone decides whether a concept is added to pay or deducted, and so
    // its type, its signs and its total.
    bool earns() const { return code.starts_with('1'); }
};

// Each column code must also appear in registerColumns, or the concept would be a member of a
// grouping that is never added. "EMBA" and "PRES" also set special fields in addConceptRows.
constexpr Concept allConcepts[]{
    {salary, "Sueldo básico", "SUEL", 1},
    {integralSalary, "Salario integral", "SUEL", 1},
    {additionalContract, "Horas de contrato adicional", "SUEL", 1},
    {dayOvertime, "Hora extra diurna", "EXTR", 1.25},
    {nightOvertime, "Hora extra nocturna", "EXTR", 1.75},
    {nightPremium, "Recargo nocturno", "RECA", 0.35},
    {sundayWork, "Dominical y festivo", "RECA", 1.75},
    {transport, "Auxilio de transporte", "TRAN"},
    {meals, "Auxilio de alimentación", "AUXI"},
    {vehicle, "Sostenimiento de vehículo", "AUXI"},
    {commission, "Comisiones", "COMI"},
    {bonus, "Bonificación por resultados", "COMI"},
    {serviceBonus, "Prima de servicios", "PRIM"},
    {christmasBonus, "Prima de Navidad", "PRIM"},
    {vacationPay, "Vacaciones en dinero", "LIQU"},
    {severance, "Cesantías definitivas", "LIQU"},
    {vouchers, "Bonos de mercado en especie", "AUXI"},
    {healthPlan, "Beneficio plan de salud", "AUXI"},
    {health, "Aporte a salud", "SALU"},
    {pension, "Aporte a pensión", "PENS"},
    {solidarity, "Fondo de solidaridad", "PENS"},
    {withholding, "Retención en la fuente", "RETE"},
    {companyLoan, "Préstamo de la empresa", "PRES"},
    {bankLoan, "Libranza bancaria", "PRES"},
    {garnishment, "Embargo judicial", "EMBA"},
    {childSupport, "Embargo por alimentos", "EMBA"},
    {savings, "Ahorro fondo de empleados", "OTRO"},
    {extraSavings, "Ahorro adicional", "OTRO"},
    {unionDues, "Cuota sindical", "OTRO"},
    {lifeInsurance, "Seguro de vida", "OTRO"},
    {funeralPlan, "Plan exequial", "OTRO"},
    {canteen, "Casino", "OTRO"},
};

// A column of the printed register: the grouping it sums, two lines of heading, and the name under
// which that grouping is stored.
struct RegisterColumn {
    const char *grouping, *heading1, *heading2, *name;
};

// The fifteenth column prints the total of the others, so it needs no grouping.
constexpr RegisterColumn registerColumns[]{
    {"SUEL", "SUELDO", "BASICO", "Sueldos"},
    {"EXTR", "HORAS", "EXTRAS", "Horas extras"},
    {"RECA", "RECARGOS", "", "Recargos"},
    {"TRAN", "AUXILIO", "TRANSP.", "Auxilio de transporte"},
    {"AUXI", "OTROS", "AUXILIOS", "Otros auxilios"},
    {"COMI", "COMISION", "Y BONIF.", "Comisiones y bonificaciones"},
    {"PRIM", "PRIMAS", "", "Primas"},
    {"LIQU", "LIQUID.", "FINAL", "Liquidación final"},
    {"SALU", "SALUD", "", "Aportes a salud"},
    {"PENS", "PENSION", "", "Aportes a pensión"},
    {"RETE", "RETENC.", "FUENTE", "Retención en la fuente"},
    {"PRES", "PRESTAMO", "", "Préstamos"},
    {"EMBA", "EMBARGOS", "", "Embargos"},
    {"OTRO", "OTRAS", "DEDUCC.", "Otras deducciones"},
    {"", "TOTAL", "", ""},
};

// The code must be one of allConcepts, because the result of the search is dereferenced unchecked.
// companySavings is not among them.
const Concept& conceptOf(TextView code) {
    return *std::ranges::find(allConcepts, code, &Concept::code);
}

void addConceptRows(Database& database) {
    std::vector<KAVEL::CPT> rows;
    for (const Concept& each : allConcepts)
        rows.push_back({.CONCEPTO = Text{each.code},
                        .FACTOR = each.hourlyFactor,
                        .DESCRIPCION = each.name,
                        .TIPO = each.earns() ? "1" : "2",
                        .POL_PERIOD = each.column == "EMBA" ? "LQ027" : "",
                        .MOD_PREST = each.column == "PRES" ? "S" : "N"});
    // Added by hand with a type of its own, neither earning nor deduction. Being outside
    // allConcepts, it joins no grouping and no register column.
    rows.push_back({.CONCEPTO = Text{companySavings}, .DESCRIPCION = "Aporte de la empresa al ahorro", .TIPO = "3"});
    KAVEL::insert(database, rows);
}

// Attaches settings to single concepts: flags with the value "S", and for the savings the codes of
// the three concepts that go with them.
void addConceptVariables(Database& database) {
    std::vector<KAVEL::VCP> rows;
    const auto set = [&](TextView code, const char* variable, TextView value) {
        rows.push_back({.CONCEPTO = Text{code}, .IDVARIABLE = variable, .DATO = Text{value}});
    };
    // These are all the concepts of the "EXTR" and "RECA" columns.
    for (const TextView code : {dayOvertime, nightOvertime, nightPremium, sundayWork}) set(code, "ValorizaCpt", "S");
    set(vouchers, "Rpt:Especie", "S");
    set(vouchers, "Rpt:EspecieNormal", "S");
    set(healthPlan, "Rpt:Beneficio", "S");
    set(savings, "CptAdic", companySavings);
    set(savings, "CptAbonoAdic", extraSavings);
    set(savings, "CptPrest", companyLoan);
    KAVEL::insert(database, rows);
}

// Creates the groupings, six fixed ones and one for each register column that has a code, and then
// their members with sign and percentage.
void addGroupings(Database& database) {
    std::vector<KAVEL::AGC> groupings{{"DEVE", "Total devengado"}, {"DEDU", "Total deducido"},
                                      {"NETO", "Neto a pagar"},    {"HORD", "Horas ordinarias"},
                                      {"BASE", "Base salarial"},   {"SOST", "Sostenimiento"}};
    // The total column has no code and is passed over.
    for (const RegisterColumn& column : registerColumns)
        if (!isBlank(column.grouping)) groupings.push_back({column.grouping, column.name});
    KAVEL::insert(database, groupings);

    std::vector<KAVEL::CAD> members;
    // Unless told otherwise, a member counts in full and is added. Its description is looked up by
    // code, so only concepts in the table can be members.
    const auto add = [&](TextView grouping, TextView code, const char* sign = "+", double percentage = 100) {
        members.push_back({Text{grouping}, Text{code}, sign, percentage, conceptOf(code).name});
    };
    // Every concept joins three groupings: its register column, the net pay, and one of the two
    // totals. Deductions are negative in the first two but positive in "DEDU", which is itself a
    // sum of deductions. With 1000 of salary and 80 of health, "DEVE" is 1000, "DEDU" 80 and
    // "NETO" 920.
    for (const Concept& each : allConcepts) {
        for (const TextView grouping : {each.column, TextView{"NETO"}})
            add(grouping, each.code, each.earns() ? "+" : "-");
        add(each.earns() ? "DEVE" : "DEDU", each.code);
    }
    // The same three concepts as the "SUEL" column, but kept apart because a company variable
    // refers to "HORD" by name.
    for (const TextView code : {salary, integralSalary, additionalContract}) add("HORD", code);
    for (const TextView code : {salary, dayOvertime, nightOvertime, nightPremium, sundayWork, commission})
        add("BASE", code);
    // Only 70 percent of an integral salary counts towards the base: 10,000 adds 7,000.
    add("BASE", integralSalary, "+", 70);
    for (const TextView code : {meals, vehicle, bonus}) add("SOST", code);
    KAVEL::insert(database, members);
}

// Defines the register as one heading row and one row for each column, in the order of
// registerColumns.
void addRegisterDefinition(Database& database) {
    const Text definition = "PLANILLA";
    KAVEL::insert<KAVEL::LGJ>(database, {{.INFORME = definition, .TITULO = "Planilla de pagos", .TABLA = "MLQ"}});
    std::vector<KAVEL::CRG> rows;
    // The number is the count of rows so far plus one, from "01" to "15". The leading zero keeps
    // text order equal to numeric order, so moving an entry in registerColumns moves its printed
    // column.
    for (const RegisterColumn& column : registerColumns)
        rows.push_back({.INFORME = definition,
                        .RENGLON = padLeft(concat(rows.size() + 1), 2, '0'),
                        .TITULO1 = column.heading1,
                        .TITULO2 = column.heading2,
                        .AGRUPACION = column.grouping,
                        .TIPO = "Valor",
                        .CLASE = "Agrupacion"});
    KAVEL::insert(database, rows);
}

} // namespace

// Answers from the table above, without the database, so it can be called before addConcepts. The
// code must be listed there.
double concepts::hourlyFactor(TextView code) {
    return conceptOf(code).hourlyFactor;
}

void addConcepts(Database& database) {
    addConceptRows(database);
    addConceptVariables(database);
    addGroupings(database);
    addRegisterDefinition(database);
}

} // namespace plov::sample
