/*
 * Implements the database interface on one SQLite connection. Opening registers the Spanish name
 * collation, sets the connection's options and reads the schema, so that a bad file is refused
 * before use. A query prepares a statement, binds its parameters and hands it to a cursor that
 * steps through the rows; statements of the overload with parameters are kept for reuse, shared
 * between the cache and the cursor. Bulk rows go through a loader whose savepoint makes them all
 * stay or all go.
 */
#include "sqlite/sqlite_database.h"

#include "icu/spanish_names.h"

#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

namespace plov {
namespace {

using Prepared = std::shared_ptr<sqlite3_stmt>;

constexpr int busyMilliseconds = 30'000;
constexpr std::size_t preparedLimit = 500;

[[noreturn]] void fail(sqlite3* connection) {
    throw DatabaseError{std::to_string(sqlite3_errcode(connection)), sqlite3_errmsg(connection)};
}

void runStatements(sqlite3* connection, const Text& sql) {
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection);
}

/// Null when no statement is left; `sql` moves past the one taken.
Prepared prepareNext(sqlite3* connection, const char*& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, &sql) != SQLITE_OK) fail(connection);
    return {statement, sqlite3_finalize};
}

/// PostgreSQL's name for the same collator, so that a statement reads the same on both databases.
constexpr const char* nameCollation = "es-x-icu";

TextView textOf(const void* bytes, int size) {
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

int compareNames(void* order, int firstSize, const void* first, int secondSize, const void* second) {
    try {
        return static_cast<const NameOrder*>(order)->compare(textOf(first, firstSize), textOf(second, secondSize));
    } catch (...) {
        // Nothing may be thrown through SQLite, which has no way to hear of a failure. ICU fails here only for want
        // of memory, and then bytes are the order left.
        return textOf(first, firstSize).compare(textOf(second, secondSize));
    }
}

void addNameCollation(sqlite3* connection) {
    std::unique_ptr<NameOrder> order = spanishNames();
    const auto forget = [](void* lent) { delete static_cast<NameOrder*>(lent); };
    // On failure SQLite does not call forget, so the order stays with the unique_ptr until the
    // call has succeeded.
    if (sqlite3_create_collation_v2(connection, nameCollation, SQLITE_UTF8, order.get(), compareNames, forget) !=
        SQLITE_OK)
        fail(connection);
    // The connection owns it now.
    static_cast<void>(order.release());
}

Prepared prepare(sqlite3* connection, const Text& sql) {
    refuseNul(sql);
    const char* rest = sql.c_str();
    Prepared statement = prepareNext(connection, rest);
    // The second call looks for a further statement: "SELECT 1;" passes, while "SELECT 1; SELECT
    // 2" and a blank text are refused.
    if (!statement || prepareNext(connection, rest))
        throw DatabaseError{std::to_string(SQLITE_MISUSE), "Se esperaba una sola sentencia"};
    return statement;
}

int bindText(sqlite3_stmt* statement, int position, const Text& text) {
    refuseNul(text);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the text may be a temporary, as a date's
    // is in the loader.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

class SqliteCursor final : public Cursor {
public:
    explicit SqliteCursor(Prepared statement) : statement_{std::move(statement)} {}
    // Ends the read, so that a statement kept in the cache can be bound and run again.
    ~SqliteCursor() override { sqlite3_reset(statement_.get()); }

    bool next() override {
        // Another step after the end, or after a failure, would start the statement anew.
        if (state_ == SQLITE_ROW) state_ = sqlite3_step(statement_.get());
        if (state_ != SQLITE_ROW && state_ != SQLITE_DONE) fail(sqlite3_db_handle(statement_.get()));
        return state_ == SQLITE_ROW;
    }

    std::vector<Text> columnNames() const override {
        std::vector<Text> names;
        for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column)
            names.push_back(upper(sqlite3_column_name(statement_.get(), column)));
        return names;
    }

    TextView text(int column) const override {
        sqlite3_value* value = sqlite3_column_value(statement_.get(), column);
        // A real number is written by concat, not by SQLite, and kept per column because the
        // returned view must point at something that outlives the call. Reading the same column
        // again may replace it.
        if (sqlite3_value_type(value) == SQLITE_FLOAT) return numberTexts_[column] = concat(number(column));
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return bytes == nullptr ? TextView{} : TextView{bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
    }

    double number(int column) const override { return sqlite3_column_double(statement_.get(), column); }

private:
    Prepared statement_;
    int state_ = SQLITE_ROW;
    mutable std::map<int, Text> numberTexts_;
};

class SqliteLoader final : public Loader {
public:
    // The insert is prepared before the savepoint opens: if that throws, the destructor does not
    // run, and a savepoint would be left behind.
    SqliteLoader(sqlite3* connection, const Text& insert)
        : connection_{connection}, insert_{prepare(connection, insert)} {
        runStatements(connection_, "SAVEPOINT loading");
    }

    ~SqliteLoader() override {
        // ROLLBACK TO undoes the rows but leaves the savepoint open, so it is released too. Errors
        // are ignored, as a destructor must not throw.
        if (!finished_) sqlite3_exec(connection_, "ROLLBACK TO loading; RELEASE loading", nullptr, nullptr, nullptr);
    }

    // A row needs one value per column: a reset keeps earlier bindings, so a short row would
    // repeat the end of the one before.
    void add(std::span<const Value> row) override {
        sqlite3_reset(insert_.get());
        for (int position = 1; const Value& value : row)
            if (bind(position++, value) != SQLITE_OK) fail(connection_);
        if (sqlite3_step(insert_.get()) != SQLITE_DONE) fail(connection_);
    }

    void finish() override {
        runStatements(connection_, "RELEASE loading");
        finished_ = true;
    }

private:
    // Numbers are bound as doubles and dates as ISO text; an empty date, like a value of no other
    // kind, becomes NULL.
    int bind(int position, const Value& value) {
        if (value.isNumber()) return sqlite3_bind_double(insert_.get(), position, value.number().toDouble());
        if (value.isText()) return bindText(insert_.get(), position, value.text());
        if (value.date()) return bindText(insert_.get(), position, value.date().iso());
        return sqlite3_bind_null(insert_.get(), position);
    }

    sqlite3* connection_;
    Prepared insert_;
    bool finished_ = false;
};

class SqliteDatabase final : public Database {
public:
    SqliteDatabase(const Path& file, bool create) {
        sqlite3* opened = nullptr;
        // SQLITE_OPEN_NOMUTEX leaves the connection without a lock of its own, so two threads must
        // not use it at the same time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        // An absolute path cannot be taken for ":memory:" or a "file:" address.
        const int result = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened, flags, nullptr);
        // SQLite usually hands back a connection even when opening fails, and it has to be closed,
        // so it is owned before the check.
        connection_.reset(opened);
        if (result != SQLITE_OK) throw fileFailure("abrir", file, sqlite3_system_errno(opened));

        addNameCollation(opened);
        sqlite3_busy_timeout(opened, busyMilliseconds);
        // With these two settings off, a name in double quotes that matches no column is an error
        // instead of a string.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        try {
            // Opening alone does not read the file; this select does, so a file of another kind
            // fails here. A negative cache size counts KiB, which makes 16 MiB.
            execute("SELECT COUNT(*) FROM sqlite_schema; PRAGMA case_sensitive_like = ON; PRAGMA cache_size = -16384");
        } catch (const DatabaseError& error) {
            if (sqlite3_errcode(opened) == SQLITE_NOTADB)
                throw Failure{"El archivo " + file.string() + " no es una base de datos"};
            throw Failure{"No se pudo abrir la base de datos " + file.string() + ": " + error.what()};
        }
    }

    Dialect dialect() const override { return Dialect::Sqlite; }
    Text loginUser() const override { return {}; }
    Text inNameOrder(const Text& term) const override { return term + " COLLATE \"" + nameCollation + '"'; }

    std::unique_ptr<Cursor> query(const Text& sql) override { return start(prepare(connection_.get(), sql), {}); }

    std::unique_ptr<Cursor> query(const Text& sql, std::span<const Text> parameters) override {
        // Clearing finalizes only the statements that no cursor holds; the others live on until
        // their cursor ends.
        if (prepared_.size() >= preparedLimit) prepared_.clear();
        Prepared& statement = prepared_[sql];
        // One that a cursor still reads is left to that cursor.
        if (!statement || statement.use_count() > 1) statement = prepare(connection_.get(), sql);
        return start(statement, parameters);
    }

    void execute(const Text& sql) override {
        refuseNul(sql);
        runStatements(connection_.get(), sql);
    }

    std::unique_ptr<Loader> load(const Text& table, const std::vector<Text>& columns) override {
        const Text marks = join(std::vector<Text>(columns.size(), "?"), ", ");
        return std::make_unique<SqliteLoader>(connection_.get(), "INSERT INTO " + table + " (" + join(columns, ", ") +
                                                                     ") VALUES (" + marks + ')');
    }

    std::vector<Text> tables() override {
        std::vector<Text> names;
        // GLOB takes the underscore literally, whereas in LIKE it would match any character.
        const auto rows = query("SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') "
                                "AND name NOT GLOB 'sqlite_*'");
        while (rows->next()) names.push_back(upper(rows->text(0)));
        return names;
    }

private:
    struct Closer {
        // sqlite3_close_v2 puts off the closing while cursors still hold statements, so a cursor
        // may outlive the database.
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };

    std::unique_ptr<Cursor> start(Prepared statement, std::span<const Text> parameters) {
        // SQLite numbers $2, $1 by where they first appear, not by their names.
        for (int position = 1; position <= sqlite3_bind_parameter_count(statement.get()); ++position) {
            const char* name = sqlite3_bind_parameter_name(statement.get(), position);
            // A nameless "?" counts as 0 and is refused below, as is a number beyond the
            // parameters given.
            const std::size_t number = name == nullptr ? 0 : std::strtoul(name + 1, nullptr, 10);
            if (number < 1 || number > parameters.size())
                throw DatabaseError{std::to_string(SQLITE_RANGE), "Falta el valor de un parámetro"};
            // For "a = $2 AND b = $1", position 1 is named $2 and takes parameters[1].
            if (bindText(statement.get(), position, parameters[number - 1]) != SQLITE_OK) fail(connection_.get());
        }
        return std::make_unique<SqliteCursor>(std::move(statement));
    }

    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<Text, Prepared> prepared_;
};

} // namespace

std::unique_ptr<Database> openSqlite(const Path& file, bool create) {
    return std::make_unique<SqliteDatabase>(file, create);
}

} // namespace plov
