// The salary history or the salary in force, by period and month or also by hour; and the last raise.
#include "catalogue/procedures.h"
#include "catalogue/salary.h"

namespace plov {
namespace {

using namespace catalogue;

const Text geometry = "#REPORT,AT(250,1427,7927,8990),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)";

// The print, the text file and the export share these sources, so the restriction to an employee's
// first line holds in all three.
const Source code = onFirstLine(of(&EMP::EMPLEADO));
const Source name = onFirstLine(&EmployeeLine::name);
const Source seniority = onFirstLine(of(&EMP::F_ANTIGUEDAD));
// The amounts were worked out when the SalaryLine was built; the sources merely read them, so the
// outputs that use them agree.
const Source period = [](const SalaryLine& line) { return line.salary.period; };
const Source monthly = [](const SalaryLine& line) { return line.salary.monthly; };
const Source hourly = [](const SalaryLine& line) { return line.salary.hourly; };

/// Beside each salary stands the reason for it, or else the employee's present job.
bool showsReason(Context& run) {
    // Just the value "M" selects the reason; any other setting gives the job. HistoryLine and the
    // column heading in historyLayout both ask here, which keeps heading and content in step.
    return BRISO::LEERVSV(run, "Plov:InfHsl", "M") == "M";
}

// Adds the explaining text to a salary line. There are three cases, tested in this order: no
// salary at all, the reason for the salary, or the employee's job. `reason` stays blank in the
// first and the last.
struct HistoryLine : SalaryLine {
    // The line is moved into the base before the body runs, so the body must use the inherited HSL
    // and employee, not the emptied parameter.
    HistoryLine(Context& run, SalaryLine line) : SalaryLine{std::move(line)} {
        // An empty employee code marks the blank row that salaryLines supplies when there is no
        // salary. Testing it first spares a lookup with blank codes and puts the notice where the
        // description would stand.
        if (HSL.EMPLEADO.empty()) {
            description = "! Revise Sin Salario";
        } else if (showsReason(run)) {
            // The code shown is taken from the reason's own row, not from the salary row, so code
            // and description come from the same record.
            const auto TMT = run.find<KAVEL::TMT>(HSL.COD_MOTIVO);
            reason = TMT.COD_MOTIVO;
            description = cut(TMT.MOTIVO, 30);
        } else {
            description = cut(run.find<KAVEL::OFI>(employee.OFICIO).DESCRIPCION, 30);
        }
    }

    // The description is cut to 30 characters, the width of its export column; the printed column
    // shows 20.
    Text reason, description;
};

ReportLayout historyLayout(Context& run) {
    using Line = HistoryLine;
    // The spans count columns from 1. afterSalaryDates puts four in front, so 3 to 4 covers the
    // two dates and 5 to 6 the period and the month; a column added ahead of them shifts these
    // numbers. The picture "@n3b" leaves a zero blank, so NRO appears on an employee's first line
    // alone.
    return {
        .geometry = "#REPORT,AT(240,1500,7990,8917),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)",
        .header = kindHeader("Historia Salarial", run.GLO.INFORMACION, "Ref - Vek:Nom637d"),
        .body = countingEmployees(
            run.GLO,
            {.columns = afterSalaryDates("@s15", {{"Ciclo", "@n14.2", period},
                                                  {"Mensual", "@n15.2", monthly},
                                                  {"", "@s5b", &Line::reason},
                                                  {showsReason(run) ? "Motivo" : "Oficio", "@s20", &Line::description},
                                                  {"", "@n3b", &Line::NRO}}),
             .spans = {{"Fechas", 3, 4}, {"Salario", 5, 6}}}),
        .textFile = {.fields = {&Line::RPMTO,
                                code,
                                name,
                                {"@d6.", seniority},
                                {"@d6.", raiseDate()},
                                {"@n015", period},
                                {"@n015.2", monthly},
                                &Line::reason,
                                &Line::description}},
        .exported = {"Reporte Hidstoria Salarial por Cod", afterBreakColumns({{"empleado", "@s20", code},
                                                                              {"apenmb", "@S20", name},
                                                                              {"f_antiguedad", "@d6.", seniority},
                                                                              {"F_AUMENTO", "@d6.", raiseDate()},
                                                                              {"salarioprd", "@n10.2", period},
                                                                              {"salario", "@n12.2", monthly},
                                                                              {"Cod", "@s20", &Line::reason},
                                                                              {"Desc", "@s30", &Line::description},
                                                                              {"nro", "@n3", &Line::NRO}})},
    };
}

// Works on plain SalaryLine objects, with no reason or job. The hour is a third amount, so the
// salary span runs from column 5 to 7 here.
ReportLayout hourlyLayout(Context& run) {
    using Line = SalaryLine;
    const GlobalFields& GLO = run.GLO;
    // The text file carries the salary as the row stores it, while the print and the export show
    // the computed period. A SALARIO of 1000 with IND_JORNADA 0, a row factor of 0.5 and no
    // integral reduction is 1000 in the file and 500 on paper.
    const Source stored = [](const Line& line) { return line.HSL.SALARIO; };
    return {
        .geometry = geometry,
        .header = kindHeader("Historia Salarial", GLO.INFORMACION),
        .body = countingEmployees(GLO, {.columns = afterSalaryDates("@s20", {{"Ciclo", "@n10.2", period},
                                                                             {"Mensual", "@n12.2", monthly},
                                                                             {"Hora", "@n12.2", hourly},
                                                                             {"", "@n3b", &Line::NRO}}),
                                        .spans = {{"Fechas", 3, 4}, {"Salario", 5, 7}}}),
        .textFile = {.fields = {&Line::RPMTO,
                                code,
                                name,
                                {"@d6.", seniority},
                                {"@d6.", raiseDate()},
                                {"@n015", stored},
                                {"@n015.2", monthly},
                                {"@n015.2", hourly},
                                {"@n015", &Line::NRO}}},
        .exported = {" Reporte Historia Salarial",
                     {{"EMPRESA", "@S20", [](const Line& line) { return line.company->EMPRESA; }},
                      {"FECHA", "@S20", constant(GLO.FECHA)},
                      {"USUARIO", "@S20", constant(GLO.USUARIO)},
                      {"STRING99", "@S20", &Line::STRING99},
                      {"hora", "@S20", constant(GLO.HORA)},
                      {"String100", "@s20", constant(cut(GLO.INFORMACION, 20))},
                      {"CAMRPMTO", "@S20", &Line::CAMRPMTO},
                      {"RPMTO", "@S20", &Line::RPMTO},
                      {"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"empleado", "@s20", code},
                      {"apenmb", "@S20", name},
                      {"f_antiguedad", "@d6.", seniority},
                      {"", "", raiseDate()},
                      {"", "", period},
                      {"", "", monthly},
                      {"", "", hourly},
                      {"", "", &Line::NRO},
                      {"", "", &Line::DESCPMTO},
                      {"", "", &Line::NRO},
                      {"", "", &Line::NRO}}},
    };
}

/// The percentage by which the stored salary exceeds the latest one from before `lastChange`; 0 without one.
Decimal raisePercentage(double salary, const std::vector<KAVEL::HSL>& history, Date lastChange) {
    // Remains 0 when no row is older than the last change, and the return below then yields 0
    // instead of dividing.
    double previous = 0;
    // Each older row overwrites the one before, so the history must run from oldest to newest for
    // the latest to win. The comparison is strict: a row dated on the day of the change is the new
    // salary, not the previous one. With 1000 from January, 1100 from March and a last change in
    // March, previous ends at 1000 and a salary of 1100 gives 10.
    for (const KAVEL::HSL& HSL : history)
        if (HSL.F_AUMENTO < lastChange) previous = HSL.SALARIO;
    // A lower salary gives a negative result: 900 after 1000 is -10.
    return previous > 0 ? rounded((salary / previous - 1) * 100, 2) : 0;
}

// One line per employee, built from the row in force. salaryLines never returns an empty vector,
// so front() is valid, and the base copies that element before the temporary vector is destroyed.
// `raise` is initialised after the base and can therefore use HSL and employee. It compares stored
// salaries on both sides, so the working-day and row factors do not enter the percentage.
struct RaiseLine : SalaryLine {
    explicit RaiseLine(Context& run)
        : SalaryLine{salaryLines(run, SalaryRows::InForce).front()},
          raise{raisePercentage(HSL.SALARIO, BRISO::salaryHistory(run, employee.EMPLEADO), employee.F_ULT_SALAR)} {}

    Decimal raise;
};

// Eight columns are listed here directly, because the identity document stands between name and
// dates and moves the spans to 4 to 5 and 6 to 7. The trailing B in the printed pictures leaves
// zero amounts blank, so an employee without an earlier salary shows no percentage.
ReportLayout raiseLayout(Context& run) {
    using Line = RaiseLine;
    const Source document = of(&EMP::DOCTO_IDENT);
    return {
        .geometry = geometry,
        .header = kindHeader("Ultimo Aumento", run.GLO.INFORMACION),
        .body = countingEmployees(run.GLO, {.columns = {{"Empleado", "@s15", code},
                                                        {nameHeading, "@s35", name},
                                                        {"", "@s15", document},
                                                        {"Antiguedad", "@d6.", seniority},
                                                        {"Aumento", "@d6.", raiseDate()},
                                                        {"Periodico", "@n12.2B", period},
                                                        {"Mensual", "@n13.2B", monthly},
                                                        {"% Aumento", "@N~%~7.2B", &Line::raise}},
                                            .spans = {{"Fechas", 4, 5}, {"Salario", 6, 7}}}),
        .textFile = {.fields = {code,
                                name,
                                document,
                                {"@D6.", seniority},
                                {"@D6.", raiseDate()},
                                {"@n015.2", period},
                                {"@n015.2", monthly},
                                [](const Line& line) { return line.raise.fixed(2); },
                                {"@n015", &Line::NRO}}},
        .exported = {"Reporte Salarios Horas ", afterBreakColumns({{"empleado", "@s20", code},
                                                                   {"nombre", "@S20", name},
                                                                   {"DOCUMENTO DE IDENTIDAD", "@s20", document},
                                                                   {"f_antiguedad", "@d6.", seniority},
                                                                   {"F_AUMENTO", "@d6.", raiseDate()},
                                                                   {"salarioprd", "@n10.2", period},
                                                                   {"salario", "@n12.2", monthly},
                                                                   {"aum", "@N~%~5.2", &Line::raise}})},
    };
}

} // namespace

void VEK::NOM637D(Context& run) {
    // The comparison is with the exact text; any other value, a blank one included, lists the
    // whole history.
    const SalaryRows rows = run.GLO.INFORMACION == "Salario Vigente" ? SalaryRows::InForce : SalaryRows::All;
    // The lambda holds `rows` and `run` by reference, so it must not be kept beyond this call.
    const auto print = [&](Report& report) {
        // The vector lives until the loop ends and is then dropped, so its lines can be moved out
        // instead of copied.
        for (SalaryLine& line : salaryLines(run, rows)) report.print(HistoryLine{run, std::move(line)});
    };
    printListing(run, {"Vek:nom637d", historyLayout, print});
}

void PLOV::RPTHSLHORA(Context& run) {
    // The text differs from the one NOM637D tests: "Salario Vigente" alone selects the full
    // history here.
    const SalaryRows rows = run.GLO.INFORMACION == "Salario Vigente Hora" ? SalaryRows::InForce : SalaryRows::All;
    const auto print = [&](Report& report) {
        for (SalaryLine& line : salaryLines(run, rows)) report.print(std::move(line));
    };
    printListing(run, {"Plov:RptHslHora", hourlyLayout, print});
}

void PLOV::RPTULTHSL(Context& run) {
    // There is no choice of rows, since RaiseLine itself takes the row in force.
    printListing(run, {"Plov:RptUltHSL", raiseLayout, oneLine<RaiseLine>(run)});
}

} // namespace plov

PLOV_EXPORT(VEK, NOM637D)
PLOV_EXPORT(PLOV, RPTHSLHORA)
PLOV_EXPORT(PLOV, RPTULTHSL)
