/*
 * Gives a window its own database connection, name order and log, and reads single rows of a table
 * chosen at run time. `fetchRow` builds its statement from a key and sends it through `read`,
 * which hands `tick` to the Result.
 */
#include "dictionary/context.h"

namespace plov {

Context::Context(Session& owner, const SharedFields& fields)
    : SharedFields{fields}, session{owner}, platform{owner.platform}, desktop{platform.desktop},
      database{platform.connect()}, names{platform.nameOrder()}, RRU{platform.dataFolder} {}

Context::~Context() = default;

void Context::message(TextView text, const Text& caption, Icon icon) {
    plov::message(desktop, messageLines(text), caption, icon);
}

bool Context::fetchRow(const KAVEL::Table& table, const KAVEL::Key& key, void* record, std::span<const Value> values) {
    Statement statement;
    Text condition;
    for (const Value& value : values) {
        // The nth value belongs to the key's nth column; `at` throws when there are more values
        // than columns.
        const Text& column = key.columns.at(statement.parameters.size());
        if (value.isDate() && !value.date()) return false;
        statement.parameters.push_back(value.isDate() ? value.date().iso() : trimRight(value.text()));
        appendTo(condition, " AND ",
                 concat(comparedWith(table.name + '.' + column, {value}), " = $", statement.parameters.size()));
    }
    statement.sql = "SELECT * FROM " + table.name;
    if (!condition.empty()) statement.sql += " WHERE " + condition;
    // Only a whole primary key is sure to match one row at most. Two values of a three-column key
    // end the condition at $2, and the fixed order decides which row comes first.
    if (!key.primary || values.size() < key.columns.size())
        statement.sql += " ORDER BY " + join(table.fixedOrder(), ", ") + " LIMIT 1";

    Result result = read(std::move(statement), table.name);
    if (!result.next()) return false;
    result.fill(table, record);
    return true;
}

Result Context::read(Statement statement, Text table) {
    return {*database, std::move(statement), std::move(table), tick};
}

void Context::forget() {
    // References got from `cached` dangle after this.
    cache_.clear();
}

} // namespace plov
