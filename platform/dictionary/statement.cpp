/*
 * Runs a statement and copies its rows into records. The constructor rewrites the date literals
 * and opens the cursor; `next` must then return true before `text` or `fill` reads a row. The
 * dictionary's column offsets tell `fill` where a value goes. Database errors met while opening or
 * advancing go to `fail`, which throws.
 */
#include "dictionary/statement.h"

#include <algorithm>

namespace plov {

Text trimmedColumn(const Text& column) {
    const auto known = KAVEL::findColumn(column);
    return known && known->column.type != KAVEL::ColumnType::Characters ? column : "RTRIM(" + column + ')';
}

Text comparedWith(const Text& column, const std::vector<Value>& values) {
    const bool blankAmong =
        std::ranges::any_of(values, [](const Value& value) { return value.isText() && isBlank(value.text()); });
    return blankAmong ? trimmedColumn(column) : column;
}

Text orderTerm(const Database& database, const KAVEL::Table& table, TextView term) {
    Text written = trim(term);
    // "EMP.APELLIDO DESC" gives "EMP.APELLIDO"; without a blank, find returns npos and the whole
    // term is the name. The rest, " DESC", is put back after the rewritten name.
    const Text name = written.substr(0, written.find(' '));
    const auto qualified = KAVEL::findColumn(name);
    const KAVEL::Column* column = qualified ? &qualified->column : table.column(name);
    if (column == nullptr || !column->isPersonName) return written;
    return database.inNameOrder(name) + written.substr(name.size());
}

// `tick` is kept as a reference, so the caller's function must outlive the Result.
Result::Result(Database& database, Statement statement, Text table, const std::function<void()>& tick)
    : statement_{std::move(statement)}, table_{std::move(table)}, tick_{tick} {
    try {
        const Text sql = withPortableDates(statement_.sql);
        cursor_ = statement_.parameters.empty() ? database.query(sql) : database.query(sql, statement_.parameters);
    } catch (const DatabaseError& error) {
        fail(error);
    }
}

bool Result::next() {
    if (tick_) tick_();
    try {
        return cursor_->next();
    } catch (const DatabaseError& error) {
        fail(error);
    }
}

Text Result::text(int column) const {
    return trimRight(cursor_->text(column));
}

void Result::fill(const KAVEL::Table& table, void* record) {
    // Names are matched once, at the first row filled, so later calls must pass the same table.
    if (targets_.empty())
        for (const Text& name : cursor_->columnNames()) targets_.push_back(table.column(name));

    for (int at = 0; const KAVEL::Column* column : targets_) {
        const int index = at++;
        // A column that the table lacks is skipped after its index has been counted, so the next
        // ones stay aligned.
        if (column == nullptr) continue;
        void* member = static_cast<std::byte*>(record) + column->offset;
        switch (column->type) {
        case KAVEL::ColumnType::Characters: {
            const TextView text = cursor_->text(index);
            // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0: the field
            // becomes empty.
            static_cast<Text*>(member)->assign(text.substr(0, text.find_last_not_of(' ') + 1));
            break;
        }
        case KAVEL::ColumnType::Integer: *static_cast<int*>(member) = Decimal{number(index)}.toInt(); break;
        case KAVEL::ColumnType::Real: *static_cast<double*>(member) = number(index); break;
        case KAVEL::ColumnType::Day: *static_cast<Date*>(member) = date(index); break;
        }
    }
}

void Result::fail(const DatabaseError& error) const {
    Text text = statement_.stop.pattern;
    // {sql} goes in last, so that braces within the statement are not taken for placeholders.
    for (const auto& [name, value] : {std::pair<TextView, Text>{"{error}", "Error de la base de datos"},
                                      {"{code}", error.code},
                                      {"{table}", table_},
                                      {"{driver}", error.what()},
                                      {"{sql}", trim(statement_.sql)}})
        text = replaceAll(text, name, value);
    throw Failure{text, statement_.stop.clipboard ? trim(statement_.sql) : Text{}};
}

} // namespace plov
