/*
 * Brings the dates in an SQL statement into one form. The text is split into tokens, each with the
 * space before it; next to a date column, the literals compared with it become quoted ISO dates,
 * and a date column that is itself a term of ORDER BY gets an explicit place for NULL. Joining the
 * tokens again leaves the rest as it was written.
 */
#include "dictionary/statement.h"

#include <algorithm>
#include <set>

namespace plov {
namespace {

bool isWordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '$';
}

/// A literal, a word or number, a comparison operator, or any one other character.
TextView firstToken(TextView sql) {
    std::size_t end = 1;
    if (sql.starts_with('\'')) {
        // A doubled quote closes and reopens the literal: in 'a''b' the second quote sets `open`
        // to false, the third sets it again, and the token ends after all 6 characters.
        for (bool open = true; end < sql.size() && (open || sql[end] == '\''); ++end)
            if (sql[end] == '\'') open = !open;
    } else if (!sql.empty() && isWordByte(sql.front())) {
        while (end < sql.size() && isWordByte(sql[end])) ++end;
    } else {
        end = std::max<std::size_t>(1, sql.find_first_not_of("<>=!"));
    }
    return sql.substr(0, end);
}

/// By its own name, since the table may go by an alias. No name is a date in one table and something else in another.
bool isDateColumn(TextView word) {
    static const std::set<Text> names = [] {
        std::set<Text> all;
        for (const auto& table : KAVEL::tables())
            for (const auto& column : table.columns)
                if (column.type == KAVEL::ColumnType::Day) all.insert(column.name);
        return all;
    }();
    // Without a dot `rfind` gives npos, and npos + 1 wraps to 0, which takes the whole word.
    return names.contains(upper(word.substr(word.rfind('.') + 1)));
}

std::optional<Date> dateLiteral(TextView token) {
    const bool quoted = token.size() >= 2 && token.front() == '\'' && token.back() == '\'';
    const Text written = trim(quoted ? token.substr(1, token.size() - 2) : token);
    if (const auto date = Date::fromIso(written)) return date;
    // Eight digits are too many for a day number, and a parameter such as $1 is not all digits, so
    // it stays.
    const bool dayNumber = written.size() <= 7 && written.find_first_not_of("0123456789") == Text::npos;
    return dayNumber ? std::optional{Value{written}.date()} : std::nullopt;
}

class Rewriter {
public:
    explicit Rewriter(TextView sql) {
        while (!sql.empty()) {
            const TextView space = sql.substr(0, sql.find_first_not_of(" \t\r\n"));
            const TextView token = firstToken(sql.substr(space.size()));
            // `space` remains a view into the caller's text, which must outlive the Rewriter.
            // Space at the very end is kept by an empty token.
            tokens_.push_back({space, Text{token}});
            sql.remove_prefix(space.size() + token.size());
        }
    }

    Text rewritten() {
        std::vector<bool> inOrder{false}; // one for each open bracket
        for (std::size_t at = 0; at < tokens_.size(); ++at) {
            if (is(at, {"("})) inOrder.push_back(false);
            if (is(at, {")"}) && inOrder.size() > 1) inOrder.pop_back();
            // ORDER BY turns this on, GROUP BY turns it off. A function's brackets have an entry
            // of their own, so a comma inside them starts no sort term.
            if (is(at, {"BY"})) inOrder.back() = is(at - 1, {"ORDER"});
            if (!isDateColumn(tokens_[at].text)) continue;
            rewriteBefore(at);
            rewriteAfter(at);
            if (inOrder.back() && is(at - 1, {"BY", ","})) orderNoDateFirst(at);
        }
        Text sql;
        for (const Token& token : tokens_) sql.append(token.space).append(token.text);
        return sql;
    }

private:
    struct Token {
        TextView space;
        Text text;
    };

    /// Any position outside the statement, also one before its start, holds the empty word.
    bool is(std::size_t at, std::initializer_list<TextView> words) const {
        // `at - 1` at position 0 wraps to the largest number, which this test catches as well.
        const TextView token = at < tokens_.size() ? TextView{tokens_[at].text} : TextView{};
        return std::ranges::any_of(words, [&](TextView word) { return sameIgnoringCase(token, word); });
    }

    bool compares(std::size_t at) const { return is(at, {"=", "<>", "!=", "<", "<=", ">", ">="}); }

    void rewrite(std::size_t at) {
        // The test for the empty word also guards the indexing below. A number beside + or - stays
        // as it is, since a quoted date cannot take its place in a sum.
        if (is(at, {""}) || is(at - 1, {"+", "-"}) || is(at + 1, {"+", "-"})) return;
        if (const auto date = dateLiteral(tokens_[at].text)) tokens_[at].text = '\'' + date->iso() + '\'';
    }

    void rewriteBefore(std::size_t column) {
        if (compares(column - 1)) rewrite(column - 2);
        // In `45000 NOT BETWEEN D AND E`, with the date column D at position 3, the value is at 0;
        // without NOT it is two places before D.
        if (is(column - 1, {"BETWEEN"})) rewrite(column - (is(column - 2, {"NOT"}) ? 3 : 2));
    }

    void rewriteAfter(std::size_t column) {
        std::size_t at = column + (is(column + 1, {"NOT"}) ? 2 : 1);
        if (compares(at)) {
            rewrite(at + 1);
        } else if (is(at, {"BETWEEN"})) {
            rewrite(at + 1);
            if (is(at + 2, {"AND"})) rewrite(at + 3);
        } else if (is(at, {"IN"})) {
            // In `IN (45000, 45001)` the loop stands on the bracket, then on the comma, rewriting
            // the value after each, and ends at the closing bracket.
            for (++at; is(at, {"(", ","}); at += 2) rewrite(at + 1);
        }
    }

    // SQLite sorts NULL before every value, PostgreSQL after.
    void orderNoDateFirst(std::size_t column) {
        const std::size_t last = is(column + 1, {"ASC", "DESC"}) ? column + 1 : column;
        // Before anything else, such as an operator or a NULLS already written, the term is left
        // alone.
        if (is(last + 1, {"", ",", ")", ";", "LIMIT"}))
            tokens_[last].text += is(last, {"DESC"}) ? " NULLS LAST" : " NULLS FIRST";
    }

    std::vector<Token> tokens_;
};

} // namespace

Text withPortableDates(TextView sql) {
    return Rewriter{sql}.rewritten();
}

} // namespace plov
