// The columnar text export: one fixed-position line for each run of rows that share a break value.
#include "distribution/column_values.h"
#include "distribution/export_field.h"
#include "distribution/procedures.h"
#include "frame/classification.h"

namespace plov::distribution {
namespace {

struct ExportLine : PrintLine {
    explicit ExportLine(TextView line) : shown{cut(line, 255)} {}

    Text shown;
};

ReportLayout layoutOf(Context& run, const std::vector<ValueColumn>& columns) {
    const Notes notes{.grouping = lastGrouping(columns), .rangeHeading = false, .dates = true, .currentBreak = false};
    return {.geometry = "#REPORT,AT(365,2156,12104,8208),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,146)",
            .fixedPitch = true,
            .header = {.title = "Distribucion de Horas ",
                       .subtitle = "Exportacion Columnario",
                       .timeLabel = "",
                       .notes = selectionNotes(run, notes)},
            .body = {.columns = {{"", "@s255", &ExportLine::shown}}},
            .exported = {"Reporte Exportacion Completo de Columnario", {{"ASC4Record", "@s255", &ExportLine::shown}}}};
}

bool namesGrouping(const KAVEL::CRG& CRG) {
    return !isBlank(CRG.AGRUPACION);
}

/// The fields whose values, run together, tell one line from the next; none, after a message, if one is unknown.
std::optional<Text> breakFields(Context& run, const Text& table) {
    const Text levels = classificationOrder(run.GLO.QCL);
    if (levels.empty()) return table + ".EMPLEADO";
    for (const Text& name : split(levels, ',')) {
        const auto field = KAVEL::findColumn(name);
        if (field && (field->table.name == table || field->table.name == "EMP")) continue;
        run.message("No se puede evaluar el campo de rompimiento " + name, "Revise");
        return std::nullopt;
    }
    return levels;
}

/// Builds the line of one group at a time: fields from the group's first row, and the sums of all its rows.
class LineBuilder {
public:
    LineBuilder(Context& run, const Text& table, const std::vector<KAVEL::CRG>& rows,
                const std::vector<ValueColumn>& columns)
        : run_{run}, columns_{columns} {
        for (std::size_t column = 0; const KAVEL::CRG& CRG : rows) {
            const Text file = upper(trim(CRG.ARCHIVO));
            const bool isInHand = file == table || file == "EMP";
            Item& item = items_.emplace_back(
                Item{CRG, isInHand ? KAVEL::findColumn(file + '.' + trim(CRG.CAMPO)) : std::nullopt});
            if (namesGrouping(CRG))
                item.column = column++;
            else if (!sameIgnoringCase(trim(CRG.CONSTANTE), "%B%"))
                item.value = CRG.CONSTANTE;
        }
    }

    void startGroup() {
        sums_ = {};
        for (Item& item : items_)
            if (item.field) item.value = item.field->column.get(run_.bufferOf(item.field->table)).text();
    }

    void add(const Movement& row) {
        for (std::size_t at = 0; at < columns_.size(); ++at)
            if (const auto weighted = weightedBy(columns_[at], row)) sums_[at] += amountOf(columns_[at], *weighted);
    }

    Text line(std::size_t number) const {
        Text text;
        for (const Item& item : items_) {
            const bool isSum = !item.field && item.column < columns_.size();
            const Text value = isSum ? sums_[item.column].plain() : item.value;
            const auto field = exportField(item.CRG, value);
            if (!field)
                run_.RRU.add(concat("Linea ", number, ": el valor ", value, " no cabe en las ", item.CRG.LONGITUD,
                                    " posiciones del renglon ", item.CRG.RENGLON));
            placeField(text, item.CRG.POSICION, field ? *field : Text(item.CRG.LONGITUD, '#'));
        }
        return text;
    }

private:
    /// A definition row shows its field if that exists, else its value column, else its constant.
    struct Item {
        KAVEL::CRG CRG;
        std::optional<KAVEL::ColumnOf> field;
        std::size_t column = columnCount;
        Text value;
    };

    Context& run_;
    const std::vector<ValueColumn>& columns_;
    std::vector<Item> items_;
    Amounts sums_;
};

/// The lines go to a new file that takes the earlier one's place only once all are written, so that a run that fails
/// or is cancelled leaves the earlier file as it was. Without "Borrar Archivo Anterior ?" the new file starts with it.
void writeExportFile(Context& run, const std::function<void(OutputFile&)>& writeLines) {
    const Path path = run.path(run.GLO.ARH_EXP);
    replaceFile(path, [&](const Path& temporary) {
        OutputFile file{temporary};
        if (!run.GLO.DELETE && temporary != path && fileExists(path))
            readBlocks(path, [&](std::string_view block) { file.write(block); });
        writeLines(file);
        file.close();
    });
    run.desktop.wrote(path);
}

void exportLines(Context& run, Report& report) {
    const Text table = movementTable(run.GLO.TIP_DAT);
    const std::vector<KAVEL::CRG> definition = definitionRows(run);
    const auto columns = loadValueColumns(run, definition, {.isColumn = namesGrouping, .limit = columnCount});
    if (!hasColumns(run, columns, {}) || !checkDefinitionTable(run, table)) return;
    const auto fields = breakFields(run, table);
    if (!fields) return;

    report.open(layoutOf(run, columns));
    LineBuilder builder{run, table, definition, columns};
    writeExportFile(run, [&](OutputFile& file) {
        MovementSource rows{run, {.states = RowStates::Any, .integral = integralRule(run)}};
        std::size_t count = 0;
        for (const Movement* row = rows.next(); row != nullptr;) {
            const Text group = valueOfFields(run, *fields);
            builder.startGroup();
            for (; row != nullptr && valueOfFields(run, *fields) == group; row = rows.next()) builder.add(*row);
            const Text line = builder.line(++count);
            file.writeLine(line);
            report.writeText(line);
            report.print(ExportLine{line});
        }
    });
}

} // namespace
} // namespace plov::distribution

void plov::GRAV::EXPDISHRS(Context& run) {
    Report report{run, {.key = "grav:ExpDisHrs", .driver = Driver::PayrollType}};
    report.body([&] { distribution::exportLines(run, report); });
}

PLOV_EXPORT(GRAV, EXPDISHRS)
