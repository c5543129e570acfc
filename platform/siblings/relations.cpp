/*
 * Answers a workbook's requests for a field as text. Fields of the records in hand are read
 * straight from the run's buffers, while code tables go through `CodeTables`, which loads a pair
 * of columns on first use and answers later requests from memory. The dictionary decides the path:
 * a code is matched to a table by the name of that table's single key column. Whatever cannot be
 * resolved gives a text ending in `notFound` instead of an error, so a cell always gets some text.
 */
#include "siblings/relations.h"

#include "siblings/briso.h"

namespace plov::BRISO {
namespace {

Text missing(const Text& what) {
    return concat(what, notFound);
}

Text shown(const Value& value) {
    return value.isDate() ? FECHASTR(value.date()) : value.text();
}

bool isInHand(const KAVEL::Table& table) {
    return table.name == "EMP" || table.name == "MLQ" || table.name == "PTLQ" || table.name == "ACU" ||
           table.name == "NVN";
}

/// The column that alone tells the table's rows apart; blank when there is none.
Text codeColumn(const KAVEL::Table& table) {
    const KAVEL::Key* key = table.primaryKey();
    return key != nullptr && key->columns.size() == 1 ? key->columns.front() : Text{};
}

/// The dimension of the administrative structure whose values a column of EMP holds.
Text dimensionOf(const Text& column) {
    if (column == "SUC_CIA") return "Sucursal";
    if (column == "CLASE_EMP") return "ClaseEmpleado";
    return column == "DPTO" ? "Depto" : column;
}

/// Each pair of columns of a code table is read once.
class CodeTables {
public:
    explicit CodeTables(Context& run) : run_{run} {}

    /// `wanted` of the first row whose `by` is `code`.
    Text lookUp(const KAVEL::Table& table, const KAVEL::Column& by, const Text& code, const KAVEL::Column& wanted) {
        if (isBlank(code)) return {};
        // The key is the pair of column addresses, so the columns passed in must be the
        // dictionary's own and not copies.
        const auto [entry, isNew] = read_.try_emplace({&by, &wanted});
        if (isNew) {
            Text sql = "SELECT " + by.name + ", " + wanted.name + " FROM " + table.name;
            // Rows about employees whom the user may not see are left out, and their codes are
            // then answered as missing.
            appendTo(sql, " WHERE ", employeeRestriction(run_, table.name));
            for (Result rows = run_.read({sql + " ORDER BY " + join(table.fixedOrder(), ", ")}, table.name);
                 rows.next();)
                entry->second.emplace(rows.text(0), cell(rows, wanted));
        }
        // The spelling as given wins; only then is letter case ignored. With "a1" and "A1" both
        // stored, "A1" gets its own text, not that of "a1". For a code stored twice, `emplace` has
        // kept the first row in the table's fixed order.
        const Texts& texts = entry->second;
        if (const auto found = texts.find(code); found != texts.end()) return found->second;
        for (const auto& [stored, text] : texts)
            if (sameIgnoringCase(stored, code)) return text;
        return missing(code);
    }

private:
    using Texts = std::map<Text, Text>;

    static Text cell(const Result& rows, const KAVEL::Column& column) {
        if (column.type == KAVEL::ColumnType::Characters) return rows.text(1);
        return column.type == KAVEL::ColumnType::Day ? FECHASTR(rows.date(1)) : concat(rows.number(1));
    }

    Context& run_;
    std::map<std::pair<const KAVEL::Column*, const KAVEL::Column*>, Texts> read_;
};

Text relatedText(Context& run, const KAVEL::ColumnOf& field, const Text& wanted) {
    const Text code = field.column.get(run.bufferOf(field.table)).text();
    // Takes the first table whose whole primary key is a column of the same name and which also
    // has `wanted`. A table with the right key but without that column is passed over.
    for (const KAVEL::Table& table : KAVEL::tables())
        if (codeColumn(table) == field.column.name)
            if (const KAVEL::Column* column = table.column(wanted))
                return run.cached<CodeTables>().lookUp(table, *table.column(field.column.name), code, *column);

    // No table fits, so the code is looked up in the administrative structure of the user's
    // company, which can answer for DESCRIPCION alone.
    const auto value = structureValue(run, dimensionOf(field.column.name), code, run.GLO.CIAUSR);
    if (!value || !sameIgnoringCase(wanted, "DESCRIPCION")) return missing(wanted);
    // A value that exists but has a blank description is reported as missing, unless the code
    // itself is blank.
    return isBlank(code) || !isBlank(value->DESCRIPCION) ? value->DESCRIPCION : missing(code);
}

} // namespace

Text FECHASTR(Date date) {
    static const Picture picture{"@d6"};
    return picture.show(date);
}

Text O_RELACIONBSC(Context& run, const Text& table, const Text& field) {
    const auto found = KAVEL::findColumn(table + '.' + field);
    if (!found) return missing(table + '.' + field);
    // Loads `run.HSL` first, so that the shared return below reads the salary in force.
    if (found->table.name == "HSL")
        O_CNSHSL(run);
    else if (!isInHand(found->table)) {
        // The link to a code table is a column of EMP named like the table's key. Without one
        // there is no row to choose.
        const KAVEL::Column* code = KAVEL::EMP::table().column(codeColumn(found->table));
        if (code == nullptr) return missing(table + '.' + field);
        return run.cached<CodeTables>().lookUp(found->table, *found->table.column(code->name),
                                               code->get(&run.EMP).text(), found->column);
    }
    return shown(found->column.get(run.bufferOf(found->table)));
}

Text O_RELACIONBSC(Context& run, const Text& table, const Text& field, const Text& second) {
    const auto found = KAVEL::findColumn(table + '.' + field);
    if (!found) return missing(table + '.' + field);
    if (isInHand(found->table)) return relatedText(run, *found, second);
    // DESCRIPCION is preferred; NOMBRE serves the tables that lack it.
    for (const char* name : {"DESCRIPCION", "NOMBRE"})
        if (const KAVEL::Column* description = found->table.column(name))
            return run.cached<CodeTables>().lookUp(found->table, found->column, second, *description);
    return missing(table + ".DESCRIPCION");
}

} // namespace plov::BRISO
