// The two printed columnar reports: a line for each employee, or a line for each break.
#include "distribution/column_values.h"
#include "distribution/procedures.h"

namespace plov::distribution {
namespace {

struct ColumnLine : BreakLine {
    Text employee, name;
    Amounts amounts;
};

using Columns = std::vector<ValueColumn>;

/// All ten columns are printed and written, whether or not the definition fills them.
void addValueColumn(ReportLayout& layout, const Columns& columns, std::size_t at, const Picture& printed,
                    Text exportedAs, const Picture& exported) {
    const Source amount = element(&ColumnLine::amounts, at);
    const Text heading = at < columns.size() ? columns[at].PRMCOL + '|' + columns[at].SGDCOL : "";
    layout.body.columns.push_back({heading, printed, amount, Total::Summed});
    layout.textFile.fields.emplace_back("@n015", amount);
    layout.exported.columns.push_back({std::move(exportedAs), exported, amount});
}

ReportLayout completeLayout(Context& run, const Columns& columns) {
    using Line = ColumnLine;
    ReportLayout layout{.geometry = "#REPORT,AT(365,1896,10531,6094),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
                        .landscape = true,
                        .header = {.title = "Distribucion de Horas ",
                                   .subtitle = "Completo Columnario",
                                   .reference = "Ref - Grav:RptCompCl",
                                   .timeLabel = "",
                                   .notes = selectionNotes(
                                       run, {.grouping = lastGrouping(columns), .dates = true, .currentBreak = false})},
                        .body = {.columns = {{"", "@s12", &Line::employee}, {"", "@s35", &Line::name}},
                                 .hiddenDetail = true,
                                 .groups = {breakGroup(&Line::RPMTO, {totals()}, false),
                                            {.on = &Line::employee,
                                             .footer = {inColumn(&Line::employee), inColumn(&Line::name), totals()}}},
                                 .pageFooter = {"Gran Total", totals()}},
                        .textFile = {.fields = {&Line::employee, &Line::name}},
                        .exported = {"Reporte Informe Completo de Columnario",
                                     {{"DESCPMTO", "@S20", &Line::DESCPMTO},
                                      {"RPMTO", "@S20", &Line::RPMTO},
                                      {"EMPLEADO", "@S20", &Line::employee},
                                      {"NOMBRE", "@S20", &Line::name}}}};
    for (std::size_t at = 0; at < columnCount; ++at)
        addValueColumn(layout, columns, at, "@n10.2", concat("Columna ", at + 1), "@S20");
    return layout;
}

Text employeeOf(const ColumnLine& line) {
    return line.employee;
}

/// A line for each break description. A break without one, such as one by employee or by payroll, is named by its
/// value, and so keeps a line of its own.
Text breakName(const ColumnLine& line) {
    return trimRight(line.DESCPMTO).empty() ? line.RPMTO : line.DESCPMTO;
}

ReportLayout summarisedLayout(Context& run, const Columns& columns) {
    const Source name = breakName;
    ReportLayout layout{.geometry = "#REPORT,AT(167,1917,10531,6063),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
                        .landscape = true,
                        .header = {.title = "Distribucion de Horas ",
                                   .subtitle = "Resumido Columnario",
                                   .reference = "Ref - Grav:RptResuCl",
                                   .timeLabel = "",
                                   .notes = selectionNotes(
                                       run, {.grouping = lastGrouping(columns), .rangeHeading = false, .dates = true})},
                        .body = {.columns = {{"", "@s50", name}},
                                 .hiddenDetail = true,
                                 .groups = {{.on = name, .footer = {inColumn(name), totals()}}},
                                 .pageFooter = {"Gran Total", totals()}},
                        .textFile = {.fields = {name}},
                        .exported = {"Reporte Imforme Resumido Columnario", {{"DESCPMTO", "@s254", name}}}};
    for (std::size_t at = 0; at < columnCount; ++at)
        addValueColumn(layout, columns, at, at == 0 ? "@n-15.2b" : "@n-15b", concat("VLRAGR", at + 1),
                       at == 0 ? "@n-15.2" : "@n-15");
    return layout;
}

struct ColumnarReport {
    Text key;
    ReportLayout (*layout)(Context&, const Columns&);
    Text (*filedBy)(const ColumnLine&); ///< the files have one line for each of its values, in order
    bool integralSalaryColumn; ///< the integral rule applies to "%HSL", and not only to the valuation of events
    bool ruleUsesRow;
    Text noColumnsCaption;
    StopMessages stop;
};

void printColumnar(Context& run, const ColumnarReport& kind) {
    Report report{run, {.key = kind.key, .driver = Driver::PayrollType}};
    report.body([&] {
        const Columns columns =
            loadValueColumns(run, definitionRows(run), {.limit = columnCount, .countNeedsNoGrouping = true});
        if (!hasColumns(run, columns, kind.noColumnsCaption)) return;
        const IntegralRule integral = integralRule(run);
        ColumnValues values{
            run, columns, {kind.integralSalaryColumn ? integral : IntegralRule::None, kind.ruleUsesRow}};
        MovementSource rows{run, {.states = RowStates::Any, .integral = integral, .stop = kind.stop.of(run.GLO)}};

        report.open(kind.layout(run, columns));
        std::map<Text, ColumnLine> QLOC;
        while (const Movement* row = rows.next()) {
            GRAV::DISRMPTOINF(run);
            auto line = breakLine<ColumnLine>(run);
            const auto amounts = values.of(*row, line.RPMTO);
            if (!amounts) continue;
            line.employee = row->employee;
            line.name = fullName(run.EMP);
            line.amounts = *amounts;
            if (const auto [summed, isNew] = QLOC.try_emplace(kind.filedBy(line), line); !isNew)
                for (std::size_t at = 0; at < columnCount; ++at) summed->second.amounts[at] += line.amounts[at];
            report.progress(line.name);
            report.printOnly(std::move(line));
        }
        for (const auto& [key, line] : QLOC) report.record(line);
    });
}

} // namespace
} // namespace plov::distribution

void plov::GRAV::RPTCOMPCL(Context& run) {
    using namespace distribution;
    printColumnar(run, {.key = "grav:RptCompCl",
                        .layout = completeLayout,
                        .filedBy = employeeOf,
                        .integralSalaryColumn = true,
                        .ruleUsesRow = false,
                        .noColumnsCaption = "Atencion",
                        .stop = {.timeEntries = {}, .posted = StopMessages::brief}});
}

void plov::GRAV::RPTRESUCL(Context& run) {
    using namespace distribution;
    printColumnar(run, {.key = "grav:RptResuCl",
                        .layout = summarisedLayout,
                        .filedBy = breakName,
                        .integralSalaryColumn = false,
                        .ruleUsesRow = true,
                        .noColumnsCaption = "Revise",
                        .stop = {.timeEntries = {"{error} {driver}  {sql}"}, .posted = StopMessages::brief}});
}

PLOV_EXPORT(GRAV, RPTCOMPCL)
PLOV_EXPORT(GRAV, RPTRESUCL)
