// The distribution by employee with one line for each concept, under the employee's dates and salary.
#include "distribution/normal_lines.h"
#include "distribution/procedures.h"

#include <tuple>
#include <utility>

namespace plov::distribution {
namespace {

// Prints hours and amounts by employee with one line per concept, and writes the same sums to the
// files. Rows come from NormalLines one at a time; each gets its break, goes to the paper report
// as a hidden detail that feeds the group totals, and is added to ConceptSums. After the last row
// the sums are recorded for the files and the break summary is printed. The paper and the files
// are therefore fed separately from the same rows.
struct EmployeeLine : Line {
    // Set only when the employee changes and kept on the line for that employee's further rows.
    // They appear in the printed header and not in the files.
    Date seniority, termination;
    double salary = 0;
};

// The detail is hidden, so the line seen for a concept is the footer of its group, with code and
// description placed in their columns. With a company dimension the totals stay in the break
// footer, and the page footer is left empty.
ReportLayout layoutOf(Context& run) {
    const GlobalFields& GLO = run.GLO;
    const Band employeeHeader{
        field("@s12", &Line::employee), field("@s35", &Line::name), field("@d6.", &EmployeeLine::seniority).under(4),
        field("@d6.", &EmployeeLine::termination).under(5), field("@n18.2", &EmployeeLine::salary).under(6)};
    return {
        .geometry = "#REPORT,AT(365,1885,7813,8292),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)",
        .header = {.title = "Distribucion de Horas por Empleado",
                   .subtitle = "Completo Normal por Empleado Resumido por Concepto",
                   .notes = selectionNotes(run, {.grouping = GLO.AGRUP_CPT_D})},
        .body = {.columns = {{"Empleado :|Concepto", "@s4", &Line::conceptCode},
                             {"Descripcion", "@s30", &Line::description},
                             {"Horas", "@n10.2", &Line::hours, Total::Summed},
                             {"Devengados|Valor", "@n12", &Line::earned, Total::Summed},
                             {"Deduciones|Valor", "@n12", &Line::deducted, Total::Summed},
                             {"Neto", "@n-13", &Line::net, Total::Summed}},
                 .hiddenDetail = true,
                 .groups = {breakGroup(descriptionAndValue, {totals()}, isByCompany(GLO)),
                            {.on = &Line::employee,
                             .header = employeeHeader,
                             .footer = {"Total Empleado ", field("@s35", &Line::name), totals()}},
                            {.on = &Line::conceptCode,
                             .footer = {inColumn(&Line::conceptCode), inColumn(&Line::description), totals()}}},
                 .pageFooter = isByCompany(GLO) ? Band{} : Band{"Gran Total", totals()}},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                &Line::conceptCode,
                                &Line::description,
                                {"@n015", &Line::hours},
                                {"@n015", &Line::earned},
                                {"@n015", &Line::deducted},
                                {"@n015", &Line::net}}},
        .exported = {"Reporte Imforme Completo por Empleado Resumido  por concepto",
                     {{"DESCPMTO", "@s255", &Line::DESCPMTO},
                      {"empleado", "@s20", &Line::employee},
                      {"NOMBRE", "@s35", &Line::name},
                      {"CONCEPTO", "@s4", &Line::conceptCode},
                      {"DESCRIPCION", "@s30", &Line::description},
                      {"HORAS", "@n10.2", &Line::hours},
                      {"DEVENG", "@n12", &Line::earned},
                      {"DEDUCC", "@n12", &Line::deducted},
                      {"NETO", "@n-13", &Line::net}}},
    };
}

/// The lines of the files. There may be nearly as many as rows, so only their sums are kept.
class ConceptSums {
public:
    void add(const Line& line) {
        // The name is stored with the first row of an employee within a break; later rows find the
        // entry and leave it alone. An employee with rows in two breaks has two entries.
        Employee& employee =
            employees_.try_emplace({line.DESCPMTO, line.RPMTO, line.employee}, line.name).first->second;
        // Two rows of one concept with 8 and 4 hours become one entry with 12.
        addAmounts(employee.byConcept[line.conceptCode], line);
    }

    // The maps give the order of the file: break description, break value, employee, then concept
    // code.
    void record(Context& run, Report& report) const {
        for (const auto& [key, employee] : employees_)
            for (const auto& [code, sums] : employee.byConcept) {
                // A new line for each concept starts without amounts, so adding the sums to it
                // sets them. Reusing one line would carry the previous concept's amounts along.
                Line line;
                // The order here must match the key built in add, since all three parts are texts
                // and a swap would still compile.
                std::tie(line.DESCPMTO, line.RPMTO, line.employee) = key;
                line.name = employee.name;
                line.conceptCode = code;
                // The description is looked up by code and cut to the 30 characters of its column.
                line.description = cut(run.find<KAVEL::CPT>(code).DESCRIPCION, 30);
                addAmounts(line, sums);
                report.record(line);
            }
    }

private:
    struct Sums {
        Decimal hours, earned, deducted, net;
    };

    struct Employee {
        Text name;
        std::map<Text, Sums> byConcept;
    };

    std::map<std::tuple<Text, Text, Text>, Employee> employees_; // by break description and value, and by code
};

void print(Context& run, Report& report) {
    const StopMessages stop{.timeEntries = {}, .others = StopMessages::briefWithClipboard};
    // The integral rule applies to the salary shown, but not to the valuation of events.
    NormalLines lines{run,
                      {.states = RowStates::InKindOfSource, .integral = IntegralRule::None, .stop = stop.of(run.GLO)},
                      {.negates = LineRules::Negates::EarningsOnly,
                       .benefits = LineRules::Benefits::None,
                       .rounds = LineRules::Rounds::Nothing}};
    // Worked out once, before the rows, and passed to salaryValue for each employee.
    const IntegralRule integral = integralRule(run);

    report.open(layoutOf(run));
    ConceptSums QLOC;
    // Empty at first, so the first row always fills the employee data, even if its employee code
    // is blank.
    std::optional<Text> described;
    // The line is declared outside the loop body on purpose: next does not touch the dates and
    // salary, which must last from row to row.
    for (EmployeeLine line; lines.next(line);) {
        if (std::exchange(described, line.employee) != line.employee) {
            // run.EMP holds the employee of the row just read, so these values have to be taken
            // before next is called again.
            line.seniority = run.EMP.F_ANTIGUEDAD;
            line.termination = run.EMP.F_RETIRO;
            line.salary = salaryValue(run, integral);
        }
        // The break must be on the line before it is printed or summed, because the print groups
        // and the key of ConceptSums both use it.
        lines.takeBreak(line);
        report.progress(line.name);
        report.printOnly(line);
        QLOC.add(line);
    }
    // Only now are the sums final; recorded earlier, a concept could reach the files in part.
    QLOC.record(run, report);
    // Reads run.QRS, whose head counts takeBreak has been raising row by row, so it comes after
    // the loop.
    printSummary(run, report);
}

} // namespace
} // namespace plov::distribution

void plov::PLOV::RPTCOMPNMR(Context& run) {
    Report report{run, {.key = "Plov:RptCompNmR", .driver = Driver::PayrollType, .securesCancel = true}};
    report.body([&] { distribution::print(run, report); });
}

PLOV_EXPORT(PLOV, RPTCOMPNMR)
