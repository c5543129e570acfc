// Salaries of those who are paid by teaching subject: each salary row with its first five subject lines.
#include "catalogue/procedures.h"
#include "catalogue/salary.h"
#include "dictionary/by_employee.h"

#include <array>

namespace plov {
namespace {

using namespace catalogue;

// Sizes the arrays in Line and drives the loop in layout. One more slot adds three printed columns
// and three text fields, so the paper width has to suit.
constexpr std::size_t slots = 5;

/// The subject lines that have their header.
struct Subjects : ByEmployee<KAVEL::EMPM> {
    // A subject line qualifies if its CNSEMPH is filled and a header with the same number exists
    // for the same employee.
    explicit Subjects(Context& run)
        : ByEmployee{run,
                     {.condition = differs("EMPM.CNSEMPH", "") +
                                   " AND EXISTS (SELECT 1 FROM EMPH "
                                   "WHERE EMPH.CNSEMPH = EMPM.CNSEMPH AND EMPH.EMPLEADO = EMPM.EMPLEADO)",
                      .stop = {"{error} {driver} {sql}"}}} {}
};

struct Line : SalaryLine {
    Line(Context& run, SalaryLine line) : SalaryLine{std::move(line)} {
        std::size_t slot = 0;
        // Subject lines belong to the salary row whose COD_FACTOR equals their CNSEMPH. Of seven
        // matches the first five fill slots 0 to 4 and the other two are skipped. A blank salary
        // row matches none, as Subjects leaves out blank numbers, so its slots stay empty.
        for (const KAVEL::EMPM& EMPM : run.cached<Subjects>().of(employee.EMPLEADO)) {
            if (EMPM.CNSEMPH != HSL.COD_FACTOR || slot == slots) continue;
            CPTO[slot] = EMPM.CONCEPTO;
            VALOR[slot] = rounded(EMPM.VALOR, 2);
            // The slot advances in the last of the three assignments, which keeps concept, value
            // and indicator at the same index.
            INDSAL[slot++] = EMPM.IND_SALARIO;
        }
    }

    std::array<Text, slots> CPTO, INDSAL;
    std::array<Decimal, slots> VALOR;
};

ReportLayout layout(Context& run) {
    const Source salaryType = [](const Line& line) { return line.HSL.TPSALARIO; };
    Table table{.columns = afterSalaryDates("@s20", {{"Tipo", "@s1", salaryType}}), .spans = {{"Fechas", 3, 4}}};
    // Headings and fields are parallel lists: seven of each here, then three of each per slot. An
    // entry added to one needs its partner at the same position in the other.
    TextLayout file{.heading = {"Estructura", "Descripcion", "Empleado", "Apellidos y Nombres", "Fecha Antiguedad",
                                "Fecha Aumento", "Tipo Salario"},
                    .fields = {&Line::RPMTO,
                               &Line::DESCPMTO,
                               onFirstLine(of(&EMP::EMPLEADO)),
                               onFirstLine(&Line::name),
                               {"@D6.", onFirstLine(of(&EMP::F_ANTIGUEDAD))},
                               {"@D6.", raiseDate()},
                               salaryType}};
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const Source code = element(&Line::CPTO, slot);
        const Source value = element(&Line::VALOR, slot);
        const Source indicator = element(&Line::INDSAL, slot);
        // Taken before the slot's columns are added, and counted from 1. Five columns come first,
        // so slot 0 spans 6 to 8, slot 1 spans 9 to 11 and slot 4 spans 18 to 20.
        const int first = static_cast<int>(table.columns.size()) + 1;
        table.spans.push_back({concat("________ ", slot + 1, " ________"), first, first + 2});
        table.columns.insert(table.columns.end(),
                             {{"Concepto", "@s4", code}, {"Valor", "@n10", value}, {"Ind", "@s1", indicator}});
        file.heading.insert(file.heading.end(), {"Concepto", "Valor", "Ind Salario"});
        file.fields.insert(file.fields.end(), {code, {"@n015", value}, indicator});
    }
    // Added after the loop, so the count stands last, as column 21, and does not shift the spans.
    table.columns.push_back({"", "@n3b", &Line::NRO});
    return {.geometry = "#REPORT,AT(250,1427,12260,6813),PAPER(PAPER:USER,8500,14000)#DETAIL,AT(,,,198)",
            .landscape = true,
            .header = kindHeader("Salarios Por Asignaturas", run.GLO.INFORMACION),
            .body = countingEmployees(run.GLO, table),
            .textFile = file};
}

} // namespace

void PLOV::RPTHSLEMPM(Context& run) {
    // Any text but this exact one lists all salary rows, each with its own subject lines.
    const SalaryRows rows = run.GLO.INFORMACION == "Salario Asignatura Vigente" ? SalaryRows::InForce : SalaryRows::All;
    const auto print = [&](Report& report) {
        for (SalaryLine& line : salaryLines(run, rows)) report.print(Line{run, std::move(line)});
    };
    printListing(
        run,
        {.key = "Plov:RptHslEMPM", .layout = layout, .print = print, .stop = StopMessage{"{error}  {driver} {sql}"}});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTHSLEMPM)
