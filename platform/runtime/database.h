// One connection to SQLite or PostgreSQL. The same statement gives the same rows on both.
#pragma once

#include "runtime/failure.h"
#include "runtime/value.h"

#include <memory>
#include <span>

namespace plov {

class DatabaseError : public Failure {
public:
    DatabaseError(Text errorCode, const Text& driverText) : Failure{driverText}, code{std::move(errorCode)} {}

    Text code; ///< SQLite's result code or PostgreSQL's SQLSTATE
};

/// The drivers take a NUL for the end of a text, and would run a statement without the conditions that follow it.
inline void refuseNul(TextView text) {
    if (text.find('\0') != TextView::npos) throw DatabaseError{"22021", "El texto contiene un carácter nulo"};
}

/// The rows of one statement, read forward. Cursors are independent: other statements may run, and fail, while one
/// is being read, and a result never has to fit in memory.
class Cursor {
public:
    virtual ~Cursor() = default;

    /// Throws DatabaseError when the next row cannot be had: false always means that the result is complete.
    virtual bool next() = 0;

    /// The result's column names in upper case, without their table. Known once `next` has answered true.
    virtual std::vector<Text> columnNames() const = 0;

    // Columns count from 0. NULL reads as blank, 0 or no date. A text stays valid until the next row.
    virtual TextView text(int column) const = 0;
    virtual double number(int column) const = 0;
    Date date(int column) const { return Date::fromIso(text(column)).value_or(Date{}); }
};

/// Adds many rows to one table quickly. The rows are there once `finish` has returned. A connection has one loader
/// at a time and runs no other statement meanwhile.
class Loader {
public:
    virtual ~Loader() = default;

    /// One value for each column. No date is stored as NULL.
    virtual void add(std::span<const Value> row) = 0;
    virtual void finish() = 0;
};

class Database {
public:
    enum class Dialect { Sqlite, Postgres };

    virtual ~Database() = default;

    virtual Dialect dialect() const = 0;

    /// The role that logged in; blank where the database has no users.
    virtual Text loginUser() const = 0;

    /// An ORDER BY term on a person's name, ordered as `NameOrder` orders names; codes and bounds keep byte order.
    virtual Text inNameOrder(const Text& term) const = 0;

    /// For results of any size. Throws DatabaseError, here or at the first `next`.
    virtual std::unique_ptr<Cursor> query(const Text& sql) = 0;

    /// For a small result that is asked for again and again: the statement is prepared once, and $1, $2, ... stand
    /// for the parameters.
    virtual std::unique_ptr<Cursor> query(const Text& sql, std::span<const Text> parameters) = 0;

    /// Statements without a result, separated by ";".
    virtual void execute(const Text& sql) = 0;

    virtual std::unique_ptr<Loader> load(const Text& table, const std::vector<Text>& columns) = 0;

    /// The names of the existing tables, in upper case.
    virtual std::vector<Text> tables() = 0;
};

} // namespace plov
