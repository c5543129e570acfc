// Statements, and their rows as ranges.
#pragma once

#include "dictionary/tables.h"
#include "runtime/database.h"

#include <functional>
#include <iterator>

namespace plov {

/// How the failure of a statement is told. In `pattern`, {error} is the kind of error, {code} the database's code,
/// {driver} its own words, {table} the table being read and {sql} the statement.
struct StopMessage {
    Text pattern = "{error} {table} {driver} {sql}";
    bool clipboard = true; ///< whether the statement is also copied to the clipboard
};

struct Statement {
    Text sql;
    std::vector<Text> parameters; ///< for $1, $2, ...; only for small results that are asked for many times
    StopMessage stop;
};

/// Rewrites each literal that is compared with a date column as YYYY-MM-DD, the form that both databases compare
/// alike. YYYYMMDD, YYYY/MM/DD and day numbers are understood; 0 and a blank lie before every date. In an ORDER BY,
/// rows without a date are made to sort before the others.
Text withPortableDates(TextView sql);

/// A column of text as every row read has it, without its trailing blanks ("RTRIM(MLQ.ESTADO)"); a column of dates or
/// numbers as it stands. An expression counts as text.
Text trimmedColumn(const Text& column);

/// `column` as a statement compares it with `values`. Trailing blanks never count, so a text that holds only blanks is
/// blank in SQL as it is in every row read, whoever wrote it: with a blank text among the values, the column is
/// compared without its trailing blanks ("RTRIM(MLQ.ESTADO) IN ('', '2')"). Otherwise it stands as it is, so that an
/// index on it still serves.
Text comparedWith(const Text& column, const std::vector<Value>& values);

/// An ORDER BY term ("EMP.APELLIDO DESC") as `database` runs it: a person's name in Spanish alphabetical order, any
/// other column as written, so that codes keep byte order. A bare column is taken for one of `table`.
Text orderTerm(const Database& database, const KAVEL::Table& table, TextView term);

/// A statement being read. A failure, at the start or at any row, throws its stop message.
class Result {
public:
    /// `tick` is called for every row.
    Result(Database& database, Statement statement, Text table, const std::function<void()>& tick);

    bool next();

    // The columns of the current row, counted from 0.
    Text text(int column) const;
    double number(int column) const { return cursor_->number(column); }
    Date date(int column) const { return cursor_->date(column); }

    /// Copies the current row into the fields of `record` that its columns are named after.
    void fill(const KAVEL::Table& table, void* record);

private:
    [[noreturn]] void fail(const DatabaseError& error) const;

    Statement statement_;
    Text table_;
    const std::function<void()>& tick_;
    std::unique_ptr<Cursor> cursor_;
    std::vector<const KAVEL::Column*> targets_;
};

/// The rows of a statement, each read into one record: `for (const auto& EMP : records)`.
template <KAVEL::Record R>
class Records {
public:
    Records(Result result, R& buffer) : result_{std::move(result)}, buffer_{buffer} { buffer_ = {}; }

    /// Reads the next row into the buffer.
    bool next() {
        more_ = result_.next();
        if (more_) result_.fill(R::table(), &buffer_);
        return more_;
    }

    struct Iterator {
        Records* records;
        R& operator*() const { return records->buffer_; }
        void operator++() { records->next(); }
        bool operator==(std::default_sentinel_t /*end*/) const { return !records->more_; }
    };

    Iterator begin() {
        next();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Result result_;
    R& buffer_;
    bool more_ = false;
};

} // namespace plov
