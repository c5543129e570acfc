// Headcount or salaries of each group, month by month, in two years side by side.
#include "common/trace.h"
#include "statistics/comparison_list.h"
#include "statistics/employee_pass.h"
#include "statistics/procedures.h"

#include <algorithm>

namespace plov {
namespace {

using namespace statistics;
using Line = ComparisonLine;

const Text headcountTitle = "Personal Vinculado -- Comparativo por año";

/// Adds the two years' columns of every month, on paper and in the export.
void addMonths(const GlobalFields& GLO, const Picture& picture, ReportLayout& layout) {
    layout.landscape = true;
    layout.header.subtitle = GLO.ANO + " VS " + GLO.ANOCNT;
    layout.exported = {headcountTitle, {{"Estructura", "@S255", &Line::DESCRIPT}}};
    Body& body = layout.body;
    // The index runs from 0 to 23 in step with ComparisonLine::months, so the months have to stay
    // in the outer loop and the years in the inner one. March of GLO.ANOCNT, for example, is 2 * 2
    // + 1 = 5.
    std::size_t index = 0;
    for (const Text month : {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
                             "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"}) {
        for (const Text& year : {GLO.ANO, GLO.ANOCNT}) {
            const Source value = element(&Line::months, index++);
            body.columns.push_back({year, picture, value});
            body.detail.push_back(inColumn(value));
            layout.exported.columns.push_back({month + ' ' + year, "@n5b", value});
        }
        // Spans count columns from 1, and the size after both years are added is the position of
        // the second. ENERO covers columns 2 to 3 in the headcount layout, which already has its
        // Estructura column, and 1 to 2 in the salary layout, which has none.
        const int last = static_cast<int>(body.columns.size());
        body.spans.push_back({cut(month, 3), last - 1, last});
    }
}

ReportLayout headcountLayout(const GlobalFields& GLO) {
    ReportLayout layout{
        .geometry = "#REPORT,AT(250,1427,10240,6021),PAPER(PAPER:LETTER)#DETAIL,AT(,,,323)",
        .header = {.title = headcountTitle, .reference = "Ref -Plov:rptcmptEMP"},
        .body = {.columns = {{"Estructura", "@s120", &Line::CAMPOT}}, .detail = {inColumn(&Line::CAMPOT)}}};
    addMonths(GLO, "@n5.0", layout);
    Band& detail = layout.body.detail;
    detail.insert(detail.end(), {newRow(), field("@s150", &Line::DESCRIPT).under(1), rule()});
    return layout;
}

/// The amounts take the whole width, so the group stands under them.
ReportLayout salaryLayout(const GlobalFields& GLO) {
    ReportLayout layout{.geometry = "#REPORT,AT(250,1427,10594,6021),PAPER(PAPER:LETTER)#DETAIL,AT(,,,365)",
                        .header = {.title = "Personal Vinculado -- Salarios Comparativos por año",
                                   .reference = "Ref -Plov:rptcmptHSL",
                                   .notes = {Cell{"Estructura"}.bold()}}};
    addMonths(GLO, "@n11", layout);
    // Column 13 is JULIO of the first year, where the second half of the 24 amounts begins, so the
    // code stands there, in the same row as the description.
    Cell code = field("@s120", &Line::CAMPOT).under(13).bold(1.25);
    code.align = Align::Left;
    Band& detail = layout.body.detail;
    detail.insert(detail.end(), {newRow(), field("@s150", &Line::DESCRIPT).bold(1.25), code, rule()});
    return layout;
}

/// Every employee counts once in the first level.
Line grandTotal(const std::vector<Line>& lines) {
    // The months start at zero, so an empty list still gives a line of zeros. Deeper levels are
    // skipped because they repeat the same employees: a group of 10 split into 6 and 4 would
    // otherwise add 20.
    Line total;
    total.DESCRIPT = " Total General";
    for (const Line& line : lines)
        if (line.isFirstLevel) std::ranges::transform(total.months, line.months, total.months.begin(), std::plus{});
    return total;
}

// What sets one comparison apart from the other. The layout is a function, so it is built from the
// GLO fields as they are when the report opens.
struct Comparison {
    Text key;
    ReportLayout (*layout)(const GlobalFields&);
    StopMessage stop;
    bool tracesEachEmployee = false;
};

// Nothing is printed during the pass: DISRMPTOCMP adds the employee in run.EMP to the groups, and
// the lines come out afterwards, closed by the total. GLO.FILTRADO and GLO.ORDEN must be set
// before the call, as the query is built from them.
void printComparison(Context& run, const Comparison& comparison) {
    Report report{run, {.key = comparison.key, .progressTitle = "Personal Vinculado", .securesCancel = true}};
    report.body([&] {
        report.open(comparison.layout(run.GLO));
        const Trace trace{run, "Plov:WinInfcmpt"};
        const Query employees{.where = {run.GLO.FILTRADO}, .order = run.GLO.ORDEN, .stop = comparison.stop};
        trace(" Loc:SelecT ", sqlOf(run, "EMP", employees));
        const auto addEmployee = [&] {
            if (comparison.tracesEachEmployee)
                trace(" antes de plov:DisRmptocmp empleado ", run.EMP.EMPLEADO, " glo:apenmb ", fullName(run.EMP));
            PLOV::DISRMPTOCMP(run);
        };
        readEmployees(run, report, employees, addEmployee, {.spellsOutProgress = true});
        const std::vector<Line>& QRT = run.cached<ComparisonList>().QRT;
        for (const Line& line : QRT) report.print(line);
        report.print(grandTotal(QRT));
    });
}

} // namespace

void PLOV::RPTCMPTEMP(Context& run) {
    printComparison(run, {.key = "plov:rptcmptemp",
                          .layout = headcountLayout,
                          .stop = {"{error} COMPARATIVO {driver} {sql}"},
                          .tracesEachEmployee = true});
}

// Neither procedure sets GLO.TIPO_CMP; the window stores the chosen kind there before it calls one
// of them.
void PLOV::RPTCMPTHSL(Context& run) {
    printComparison(run, {.key = "plov:rptcmpthsl", .layout = salaryLayout, .stop = {"{error} NVN {driver}", false}});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTCMPTEMP)
PLOV_EXPORT(PLOV, RPTCMPTHSL)
