// The billing support: what each cost centre is billed for each employee in one period.
#include "accumulated/procedures.h"
#include "common/payroll.h"
#include "frame/report.h"

namespace plov {
namespace {

// One employee in one cost centre. emptyLine sets the codes, names and rate, addRow adds up the
// movement, and bill works out the benefits and total from those sums, so it has to run last.
struct Line : PrintLine {
    Text costCentre, costCentreName, PEP;
    Decimal shownPercentage; ///< the cost centre's heading takes that of its first employee
    Text employee, name;
    bool isSpecial = false; ///< of the relation VSY.REL_ESPECIAL
    Decimal rate;           ///< the percentage of the base that is billed as benefits
    Decimal base, support;
    Decimal benefitConcept; ///< paid under GLO.CPT_D; counted for the special relation only
    Decimal benefits, total;
};

// The group is on the cost centre alone, so lines must arrive ordered by it, or its heading and
// total would appear more than once. The text file takes its fields in the order listed here, and
// carries the amount of the benefit concept where the page and the export show the benefits.
ReportLayout layoutOf(Context& run) {
    const GlobalFields& GLO = run.GLO;
    return {
        .geometry = "#REPORT,AT(188,1615,8177,8792),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)",
        .header = {.title = "SOPORTE DE FACTURACIÓN NOMINA",
                   .notes = {payrollNote(run), newRow(), "Periodo :", GLO.ANO_D, GLO.MES_D, GLO.PRD_D}},
        .body = {.columns = {{"", "@s20", &Line::employee},
                             {"", "@s35", &Line::name},
                             {"DEVENGADOS|BASE", "@n12", &Line::base, Total::Summed},
                             {"VALOR|PRESTACIONES", "@n12", &Line::benefits, Total::Summed},
                             {"PRIMA CAMPO|SOST. VEHICULO|BONIFICACION", "@n12", &Line::support, Total::Summed},
                             {"TOTAL|FACTURADO", "@n13", &Line::total, Total::Summed}},
                 .groups = {{.on = &Line::costCentre,
                             .header = {"CODIGO DEL CENTRO DE COSTOS:", field("@s20", &Line::costCentre),
                                        field("@s30", &Line::costCentreName), Cell{"PEP :"}.under(4),
                                        field("@s20", &Line::PEP), field("@N10.3", &Line::shownPercentage).right(),
                                        "%"},
                             .footer = {"TOTAL CENTRO DE COSTO:", totals("@n13")}}}},
        .textFile = {.fields = {constant("CENTRO DE RESPONSABILIDAD :"),
                                &Line::costCentre,
                                &Line::costCentreName,
                                constant("PEP :"),
                                &Line::PEP,
                                {"@n015", &Line::shownPercentage},
                                constant("%"),
                                &Line::employee,
                                &Line::name,
                                {"@n015", &Line::base},
                                {"@n015", &Line::benefitConcept},
                                {"@n015", &Line::support},
                                {"@n015", &Line::total}}},
        .exported = {"Reporte informe completo normal por empleados ",
                     {{"CENTRO DE COSTO", "@s20", &Line::costCentre},
                      {"EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRE", "@s35", &Line::name},
                      {"DEVENGADOS BASE", "@n12", &Line::base},
                      {"VALOR PRESTACIONES", "@n12", &Line::benefits},
                      {"PRIMA CAMPO SOST. VEHICULO BONIFICACION", "@n12", &Line::support},
                      {"TOTAL FACTURADO", "@n13", &Line::total}}},
    };
}

// Reads a single row of VSY; next() puts it into run.VSY, from which the code is then taken.
Text specialRelation(Context& run) {
    select(run, run.VSY, {.stop = {"{error} {driver}", false}}).next();
    return run.VSY.REL_ESPECIAL;
}

/// The special relation is billed at the window's factor alone, though the heading adds the cost centre's to it.
Line emptyLine(Context& run, const KAVEL::MLQ& MLQ, const Text& special) {
    const auto CCO = run.find<KAVEL::CCO>(MLQ.CCOSTO);
    const auto EMP = run.find<KAVEL::EMP>(MLQ.EMPLEADO);
    Line line;
    // The codes are copied, because `MLQ` refers to the record that the next read overwrites, and
    // the caller compares the new row with these copies.
    line.costCentre = MLQ.CCOSTO;
    line.costCentreName = cut(CCO.DESCRIPCION, 30);
    line.PEP = CCO.PEP;
    line.employee = MLQ.EMPLEADO;
    line.name = fullName(EMP);
    line.isSpecial = EMP.REL_LABORAL == special;
    line.rate = Decimal{line.isSpecial ? run.GLO.FACPRES : CCO.PORCENTAJE};
    // With 40 for the cost centre and a factor of 52, an employee of the special relation shows 92
    // and is billed at 52; another shows 40 and is billed at 40.
    line.shownPercentage = Decimal{CCO.PORCENTAJE} + (line.isSpecial ? line.rate : 0);
    return line;
}

/// A percentage of 0 adds nothing, and neither does a sign other than "+" or "-".
Decimal shareIn(const BRISO::Grouping& grouping, const KAVEL::MLQ& MLQ) {
    const auto found = grouping.find(MLQ.CONCEPTO);
    // The test for a missing concept must stay first, as the end iterator has no sign to read.
    if (found == grouping.end() || (found->second.SIGNO != "+" && found->second.SIGNO != "-")) return 0;
    return Decimal{BRISO::weighted(found->second, MLQ.VALOR)};
}

// The two groupings are looked up independently, so a concept that is in both counts in the base
// and in the support. The benefit concept is added at its full value, without a grouping's sign or
// percentage.
void addRow(Context& run, Line& line, const KAVEL::MLQ& MLQ) {
    const GlobalFields& GLO = run.GLO;
    line.base += shareIn(BRISO::groupingOf(run, GLO.AGRUP_CPT_D), MLQ);
    line.support += shareIn(BRISO::groupingOf(run, GLO.AGRUP_CPT_H), MLQ);
    if (line.isSpecial && MLQ.CONCEPTO == GLO.CPT_D) line.benefitConcept += Decimal{MLQ.VALOR};
}

// With base 1000, rate 52, support 100 and benefit concept 200, the benefits are 520 + 200 = 720
// and the total is 1820. A benefit concept of -200 counts as 0, which gives 520 and 1620. Only the
// total is rounded here. The type is spelled out for std::max because its two arguments differ in
// type.
void bill(Line& line) {
    line.benefits = line.base * line.rate / 100 + std::max<Decimal>(line.benefitConcept, 0);
    line.total = (line.base + line.support + line.benefits).rounded();
}

} // namespace

void PLOV::RPTFACTNOM(Context& run) {
    Report report{run, {.key = "Plov:RptFactNom", .driver = Driver::PayrollType}};
    report.body([&] {
        const Text special = specialRelation(run);
        report.open(layoutOf(run));
        // An alias, not a copy: after each rows.next() it shows the row just read.
        const KAVEL::MLQ& MLQ = run.MLQ;
        // The filter and order come from GLO and must be set before the call, as
        // BillingWindow::print does. The order has to keep the rows of one cost centre and
        // employee together, or that employee would be billed in several lines, each rounded by
        // itself.
        auto rows = select(run, run.MLQ,
                           {.columns = "MLQ.CCOSTO, MLQ.EMPLEADO, MLQ.CONCEPTO, MLQ.VALOR",
                            .where = {run.GLO.FILTRADO},
                            .order = run.GLO.ORDEN,
                            .stop = {"{error} MLQ {driver}", false}});
        // Both loops share `more`. The inner one stops on the first row of the next employee,
        // which the outer one then uses to begin a line; a read in the outer header would lose
        // that row.
        for (bool more = rows.next(); more;) {
            Line line = emptyLine(run, MLQ, special);
            report.progress(line.name);
            // `more` is tested first, since past the last row there is nothing new to compare. The
            // line was built from the current row, so at least one row is added before the loop
            // ends.
            for (; more && MLQ.CCOSTO == line.costCentre && MLQ.EMPLEADO == line.employee; more = rows.next())
                addRow(run, line, MLQ);
            bill(line);
            report.print(line);
        }
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTFACTNOM)
