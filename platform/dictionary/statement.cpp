#include "dictionary/statement.h"

#include <algorithm>
#include <set>

namespace plov {
namespace {

bool isWordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

/// A literal, a word or number, a comparison operator, or any one other character.
TextView firstToken(TextView sql) {
    std::size_t end = 1;
    if (sql.front() == '\'') {
        for (bool open = true; end < sql.size() && (open || sql[end] == '\''); ++end)
            if (sql[end] == '\'') open = !open;
    } else if (isWordByte(sql.front())) {
        while (end < sql.size() && isWordByte(sql[end])) ++end;
    } else {
        end = std::max<std::size_t>(1, sql.find_first_not_of("<>=!"));
    }
    return sql.substr(0, end);
}

bool isDateColumn(const Text& word) {
    static const std::set<Text> names = [] {
        std::set<Text> all;
        for (const auto& table : KAVEL::tables())
            for (const auto& column : table.columns)
                if (column.type == KAVEL::ColumnType::Day) all.insert({column.name, table.name + '.' + column.name});
        return all;
    }();
    return names.contains(word);
}

std::optional<Date> dateLiteral(TextView token) {
    const bool quoted = token.size() >= 2 && token.front() == '\'' && token.back() == '\'';
    const Text written = trim(quoted ? token.substr(1, token.size() - 2) : token);
    if (const auto date = Date::fromIso(written)) return date;
    const bool dayNumber = written.size() <= 7 && written.find_first_not_of("0123456789") == Text::npos;
    return dayNumber ? std::optional{Value{written}.date()} : std::nullopt;
}

} // namespace

Text withPortableDates(TextView sql) {
    enum class Expect { Column, Operator, LowerBound, And, Bound } expect = Expect::Column;
    Text result;
    while (!sql.empty()) {
        const TextView token = firstToken(sql);
        sql.remove_prefix(token.size());
        const bool atBound = expect == Expect::LowerBound || expect == Expect::Bound;
        const bool blank = token == " " || token == "\n" || token == "\t";
        const auto date = atBound && !blank ? dateLiteral(token) : std::nullopt;
        result += date ? '\'' + date->iso() + '\'' : Text{token};
        if (blank) continue;

        const Text word = upper(token);
        if (expect == Expect::Operator && word == "NOT") continue;
        if (expect == Expect::Operator && word == "BETWEEN")
            expect = Expect::LowerBound;
        else if (expect == Expect::LowerBound)
            expect = Expect::And;
        else if ((expect == Expect::And && word == "AND") ||
                 (expect == Expect::Operator && word.find_first_of("<>=") != Text::npos))
            expect = Expect::Bound;
        else
            expect = isDateColumn(word) ? Expect::Operator : Expect::Column;
    }
    return result;
}

Result::Result(Database& database, Statement statement, Text table, const std::function<void()>& tick)
    : statement_{std::move(statement)}, table_{std::move(table)}, tick_{tick} {
    try {
        cursor_ = statement_.parameters.empty() ? database.query(withPortableDates(statement_.sql))
                                                : database.query(statement_.sql, statement_.parameters);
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
    if (targets_.empty())
        for (const Text& name : cursor_->columnNames()) targets_.push_back(table.column(name));

    for (int at = 0; const KAVEL::Column* column : targets_) {
        const int index = at++;
        if (column == nullptr) continue;
        void* member = static_cast<std::byte*>(record) + column->offset;
        switch (column->type) {
        case KAVEL::ColumnType::Characters: {
            const TextView text = cursor_->text(index);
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
    for (const auto& [name, value] : {std::pair<TextView, Text>{"{error}", "Error de la base de datos"},
                                      {"{code}", error.code},
                                      {"{table}", table_},
                                      {"{driver}", error.what()},
                                      {"{sql}", trim(statement_.sql)}})
        text = replaceAll(text, name, value);
    throw Failure{text, statement_.stop.clipboard ? trim(statement_.sql) : Text{}};
}

} // namespace plov
