// The employees' variables: as they are stored, or as the four contributions that a composed name points to.
#include "common/payroll.h"
#include "common/periods.h"
#include "frame/report.h"
#include "variables/composed_name.h"
#include "variables/procedures.h"

namespace plov::variables {
namespace {

// What both reports share. employeeGroup breaks on `employee`, and printVariables fills both
// fields, so the functions that make a line leave them blank.
struct EmployeeLine : PrintLine {
    Text employee, name;
};

struct VariableLine : EmployeeLine {
    Text variable, description, type, value;
};

// Four pairs of concept and amount, of which the company's amount comes from the variable itself
// and the others from posted payroll; `total` is their sum.
struct ContributionLine : EmployeeLine {
    Text ownConcept, companyConcept, additionalConcept, loanConcept;
    Decimal own, company, additional, loan, total;
};

const Text geometry = "#REPORT,AT(240,1323,8000,9073),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)";

PageHeader headerOf(const GlobalFields& GLO, const Text& title) {
    PageHeader header{.title = title, .reference = "Ref - Grav:RptEMV"};
    // The range is named only when GLO.RANGEMP is set; otherwise the header has no notes.
    if (GLO.RANGEMP) header.notes = {"Por Rango de Empleados", newRow(), "Del: " + GLO.E_D + " Al: " + GLO.E_H};
    return header;
}

Group employeeGroup(Band footer) {
    return {.on = &EmployeeLine::employee,
            .header = {"Empleado: ", field("@s12", &EmployeeLine::employee), field("@s35", &EmployeeLine::name)},
            .footer = std::move(footer)};
}

ReportLayout variableLayout(const GlobalFields& GLO) {
    using Line = VariableLine;
    return {
        .geometry = geometry,
        .header = headerOf(GLO, "VARIABLES DE USUARIO PARA EMPLEADOS"),
        .body = {.columns = {{"Variable de Usuario", "@s20", &Line::variable},
                             {"Descripcion ", "@s40", &Line::description},
                             {"Tipo de Dato", "@s12", &Line::type},
                             {"Dato", "@s40", &Line::value}},
                 .groups = {employeeGroup({"Numero de variables por empleado :", count("@n5")})},
                 .pageFooter = {"Total de variables por empleado :", count("@n5")}},
        .textFile = {.fields = {&Line::name, &Line::employee, &Line::variable, &Line::description, &Line::type,
                                &Line::value}},
        .exported = {"Reporte Por Fecha de Cumplimiento ",
                     {{"Variable de Usuario", "@s20", &Line::variable},
                      {"DESCRIPCIóN", "@s40", &Line::description},
                      {"TIPO DE VARIABLE", "@s12", &Line::type},
                      {"Dato", "@s40", &Line::value},
                      {"nro", "@n-14", constant(1)}}},
    };
}

ReportLayout contributionLayout(const GlobalFields& GLO) {
    using Line = ContributionLine;
    // totals() covers the columns marked Total::Summed. The last column is not marked, so its sum
    // is given apart, with a wider picture.
    const auto totalsAfter = [](const char* label) {
        return Band{label, totals("@n14.2b"), sum(&Line::total, "@n15.2b")};
    };
    const Picture amount = "@n015.2";
    // The spans number the columns from 1 and count the blank first one, so "Aporte del Empleado"
    // over 2 and 3 covers the first Concepto and Valor. A column added before them shifts all four
    // spans.
    return {
        .geometry = geometry,
        .header = headerOf(GLO, "VARIABLES DE USUARIO PARA EMPLEADOS ESPECIAL"),
        .body = {.columns = {{"", "@s6"}, // room for the totals' labels
                             {"Concepto", "@s4", &Line::ownConcept},
                             {"Valor", "@n12.2b", &Line::own, Total::Summed},
                             {"Concepto", "@s4", &Line::companyConcept},
                             {"Valor", "@n12.2b", &Line::company, Total::Summed},
                             {"Concepto", "@s4", &Line::additionalConcept},
                             {"Valor", "@n12.2b", &Line::additional, Total::Summed},
                             {"Concepto", "@s4", &Line::loanConcept},
                             {"Valor", "@n12.2b", &Line::loan, Total::Summed},
                             {"Totales abonos", "@n14.2b", &Line::total}},
                 .spans = {{"Aporte del Empleado", 2, 3},
                           {"Aporte Empresa", 4, 5},
                           {"Aporte Adicional", 6, 7},
                           {"Aporte Prestamo", 8, 9}},
                 .groups = {employeeGroup(totalsAfter("Total Empleado :"))},
                 .pageFooter = totalsAfter("Total General :")},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                &Line::ownConcept,
                                {amount, &Line::own},
                                &Line::companyConcept,
                                {amount, &Line::company},
                                &Line::additionalConcept,
                                {amount, &Line::additional},
                                &Line::loanConcept,
                                {amount, &Line::loan},
                                {amount, &Line::total}}},
        .exported = {"Reporte por Fechas de Cumplimiento",
                     {{"EMPLEADO", "@s20", &Line::employee},
                      {"nombre ", "@S20", &Line::name},
                      {"cpt_abon", "@s4", &Line::ownConcept},
                      {"valor_abon", "@n10.2", &Line::own},
                      {"cpt_emp", "@s4", &Line::companyConcept},
                      {"valor_emp", "@n10.2", &Line::company},
                      {"cpt_adc", "@s4", &Line::additionalConcept},
                      {"valor_adc", "@n10.2", &Line::additional},
                      {"cpt_pres", "@s4", &Line::loanConcept},
                      {"valor_pres", "@n10.2", &Line::loan},
                      {"valor_ttl", "@n10.2", &Line::total},
                      {"nro", "@n-14", constant(1)}}},
    };
}

/// A line for the variable in `run.EMV` of the employee in `run.EMP`.
VariableLine variableLine(Context& run) {
    const auto VEP = run.find<KAVEL::VEP>(run.EMV.VARIABLE_);
    // EMV.DATO holds the value as text, so the type in VEP decides whether it is read as a date or
    // shown as it stands, cut to 40 characters. The comparison ignores case and outer blanks.
    const bool isDate = sameIgnoringCase(trim(VEP.TP_VARIABLE), "FECHA");
    VariableLine line;
    line.variable = run.EMV.VARIABLE_;
    line.description = VEP.DESCRIPCION;
    line.type = VEP.TP_VARIABLE;
    line.value = isDate ? dateText(Value{run.EMV.DATO}.date()) : cut(run.EMV.DATO, 40);
    return line;
}

/// What was posted, read for all employees at once.
class PostedValues {
public:
    explicit PostedValues(Context& run) : run_{run} {}

    /// All rows of the concept and period, as with two loans, in the payroll that the employee is in now.
    Decimal of(const KAVEL::EMP& EMP, const Period& period, const Text& conceptCode) {
        // The conditions serve as the filter and as the key of the cache. The employee is not
        // among them: a hundred employees of one payroll with the same concept and period cost one
        // query, while another payroll type or class starts a new one.
        const std::vector<Text> conditions{equals("MLQ.TIPO_NOM", EMP.TIPO_NOM), equals("MLQ.CLASE_NOM", EMP.CLASE_NOM),
                                           inPeriod("MLQ", period), equals("MLQ.CONCEPTO", conceptCode)};
        // The entry is made before the query, so a concept without rows is remembered as well and
        // not queried again.
        const auto [entry, isNew] = values_.try_emplace(conditions);
        auto& byEmployee = entry->second;
        if (isNew) {
            const Query posted{
                .columns = "MLQ.EMPLEADO, MLQ.VALOR", .where = conditions, .restriction = Restriction::EmployeesOnly};
            // Rows of one employee add up: two loans of 50 and 30 give 80.
            for (Result rows = select(run_, "MLQ", posted); rows.next();)
                byEmployee[rows.text(0)] += Decimal{rows.number(1)};
        }
        // find() rather than [] leaves the map as it is; an employee with no posted row gets zero.
        const auto found = byEmployee.find(EMP.EMPLEADO);
        return found == byEmployee.end() ? Decimal{} : found->second;
    }

private:
    Context& run_;
    std::map<std::vector<Text>, std::unordered_map<Text, Decimal>> values_;
};

// Takes the variable's name apart: "0123045620240601" gives own concept 0123, company concept
// 0456, year 2024, month 06 and number 01. The name is cut by position alone, so GLO.FILTRADO has
// to select variables with composed names.
ContributionLine contributionLine(Context& run) {
    const Text& variable = run.EMV.VARIABLE_;
    const Period period{yearPart.of(variable), monthPart.of(variable), numberPart.of(variable)};
    const Text own = conceptPart.of(variable);
    // A negative value counts in the totals, though its concept is not shown.
    const auto posted = [&](const Text& conceptCode) {
        const Decimal value = run.cached<PostedValues>().of(run.EMP, period, conceptCode);
        return std::pair{value > 0 ? conceptCode : Text{}, value};
    };

    ContributionLine line;
    std::tie(line.ownConcept, line.own) = posted(own);
    // Despite the part's name, the second concept in the variable is the company's; the line's
    // additional concept is looked up below from the employee's own.
    line.companyConcept = additionalConceptPart.of(variable);
    // The company's amount is what the variable stores; nothing is looked up in MLQ for it.
    line.company = Value{run.EMV.DATO}.number();
    // VARCPTGEN is asked for the code by the own concept, and the answer is cut to the four
    // characters of a concept code.
    std::tie(line.additionalConcept, line.additional) = posted(cut(BRISO::VARCPTGEN(run, own, "CptAbonoAdic"), 4));
    std::tie(line.loanConcept, line.loan) = posted(cut(BRISO::VARCPTGEN(run, own, "CptPrest"), 4));
    // With 100 own, 50 from the company, -20 additional and 30 of loan the total is 160.
    line.total = line.own + line.company + line.additional + line.loan;
    return line;
}

// Line is deduced from `lineOf` alone. `layout` is not tied to it by type, so the two have to be
// passed as a pair written for the same line.
template <std::derived_from<EmployeeLine> Line>
void printVariables(Context& run, const Text& key, ReportLayout (*layout)(const GlobalFields&),
                    Line (*lineOf)(Context&)) {
    Report report{run, {.key = key, .securesCancel = true}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(layout(GLO));
        // The columns are read back by position below, so their order and the indexes 0 to 6 have
        // to change together. GLO.ORDEN, when not blank, replaces the surname order.
        const Query variables{
            .columns = "EMV.EMPLEADO, EMV.VARIABLE_, EMV.DATO, EMP.APELLIDO, EMP.NOMBRE, EMP.TIPO_NOM, EMP.CLASE_NOM",
            .from = joinedToEmployee("EMV"),
            .where = {GLO.FILTRADO},
            .order = isBlank(GLO.ORDEN) ? "EMP.APELLIDO" : GLO.ORDEN,
            .stop = {"{error}  {driver} {sql}"}};
        for (Result rows = select(run, "EMV", variables); rows.next();) {
            // Both records are replaced whole, so fields not named here are blank for `lineOf`.
            // TIPO_NOM and CLASE_NOM are loaded because PostedValues selects the payroll by them.
            run.EMV = {.EMPLEADO = rows.text(0), .VARIABLE_ = rows.text(1), .DATO = rows.text(2)};
            run.EMP = {.EMPLEADO = rows.text(0),
                       .APELLIDO = rows.text(3),
                       .NOMBRE = rows.text(4),
                       .TIPO_NOM = rows.text(5),
                       .CLASE_NOM = rows.text(6)};
            Line line = lineOf(run);
            line.employee = run.EMP.EMPLEADO;
            line.name = fullName(run.EMP);
            // The name is shown before the line is moved into the report.
            report.progress(line.name);
            report.print(std::move(line));
        }
    });
}

} // namespace
} // namespace plov::variables

void plov::GRAV::RPTEMV(Context& run) {
    variables::printVariables(run, "Grav:RptEMV", variables::variableLayout, variables::variableLine);
}

void plov::GRAV::RPTEMVESP(Context& run) {
    variables::printVariables(run, "Grav:RptEMVEsp", variables::contributionLayout, variables::contributionLine);
}

PLOV_EXPORT(GRAV, RPTEMV)
PLOV_EXPORT(GRAV, RPTEMVESP)
