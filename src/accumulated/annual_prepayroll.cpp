// The annual pre-payroll: a line for each employee, month and concept. Only January to March have a column, so the
// lines of the other months show zeros.
#include "accumulated/annual_movement.h"
#include "accumulated/procedures.h"
#include "frame/report.h"

namespace plov {
namespace {

// One month's sum of one concept for one employee; `month` decides which column shows the value.
struct Line : PrintLine {
    Text employee, conceptCode, description, month;
    Decimal value;
};

// A line of month "02" with 500 prints 0, 500 and 0 in the three columns. The lambda keeps the
// bare pointer, so `month` must outlive the layout, as a string literal does.
Column monthColumn(Text heading, const char* month) {
    return {std::move(heading), "@n18.2", [month](const Line& line) { return line.month == month ? line.value : 0; }};
}

ReportLayout layoutOf(const GlobalFields& GLO) {
    const std::vector<Column> columns{{"Concepto", "@s4", &Line::conceptCode},
                                      {"Descripcion", "@s60", &Line::description},
                                      monthColumn("Enero", "01"),
                                      monthColumn("Febrero", "02"),
                                      monthColumn("Marzo", "03")};
    // The export puts the date before the same columns. They are copied, because the body still
    // needs its own list.
    std::vector<Column> exported{{"Fecha :", "@d6", constant(GLO.FECHA)}};
    exported.insert(exported.end(), columns.begin(), columns.end());
    // The span covers columns 3 to 5, counted from one; a column added before the months moves it.
    return {.geometry = "#REPORT,AT(250,1427,7927,8990),PAPER(PAPER:LETTER)#DETAIL,AT(,,,250)",
            .header = {.title = "Anual"},
            .body = {.columns = columns,
                     .spans = {{"Fechas", 3, 5}},
                     .groups = {{.on = &Line::employee,
                                 .header = {field("@s20", &Line::employee)},
                                 .footer = {"Total Empleados"}}}},
            .exported = {"Reporte de Prenomina Anual Columnario", exported}};
}

} // namespace

void PLOV::RPTPRENOMANUAL(Context& run) {
    Report report{run, {.key = "Plov:RptPreNomAnual"}};
    report.body([&] {
        report.open(layoutOf(run.GLO));
        // The sums are not split by state here, so the states other than "R" are added together.
        const Text condition = equals("MLQ.ANO", run.GLO.ANO_D) + " AND MLQ.ESTADO <> 'R'";
        // The rows come ordered by employee, which keeps the lines of one group next to each
        // other.
        for (const auto& MLQ : accumulated::monthlySums(run, "MLQ", condition)) {
            Line line;
            line.employee = MLQ.EMPLEADO;
            line.conceptCode = MLQ.CONCEPTO;
            line.description = run.find<KAVEL::CPT>(MLQ.CONCEPTO).DESCRIPCION;
            line.month = MLQ.MES;
            line.value = Decimal{MLQ.VALOR};
            report.print(line);
        }
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTPRENOMANUAL)
