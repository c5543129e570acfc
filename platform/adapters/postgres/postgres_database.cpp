/*
 * Runs statements over a pool of connections that grows on demand. lease hands out a shared_ptr to
 * one, and a connection is free again when the pool's own pointer is the last. A plain query
 * streams its rows, so its cursor holds the lease until the rows end or it is destroyed; a loader
 * holds one until finish. Inside a transaction lease gives out the connection that carries it, and
 * results are fetched whole so that it can serve the next statement.
 */
#include "postgres/postgres_database.h"

#include "postgres/connection.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace plov {
namespace {

using postgres::Answer;
using postgres::Connection;

/// A connection is taken for as long as anyone but its database holds it.
using Lease = std::shared_ptr<Connection>;

constexpr Oid doubleType = 701;
constexpr Oid numericType = 1700;

// While source_ is set, a stream is under way and rows_ holds at most the current row. Without it,
// rows_ holds all there is left to read.
class PostgresCursor final : public Cursor {
public:
    /// Over rows that have all arrived.
    explicit PostgresCursor(Answer rows) : rows_{std::move(rows)} {}

    /// Over rows that arrive one by one.
    explicit PostgresCursor(Lease source) : source_{std::move(source)} {}

    ~PostgresCursor() override {
        if (source_) source_->abandonStatement();
    }

    bool next() override {
        // Without this, a call after a failure would find no rows and pass for a normal end.
        if (failure_) std::rethrow_exception(failure_);
        if (!source_) return ++row_ < PQntuples(rows_.get());
        try {
            rows_.reset();
            rows_ = source_->checked(PQgetResult(source_->handle()));
        } catch (const DatabaseError&) {
            failure_ = std::current_exception();
            source_.reset();
            throw;
        }
        row_ = 0;
        // In single-row mode a result without rows follows the last row; it ends the stream but
        // still names the columns.
        if (PQresultStatus(rows_.get()) == PGRES_SINGLE_TUPLE) return true;
        source_->endStatement();
        source_.reset();
        return false;
    }

    // A stream has no names before its first next, since rows_ is still null until then.
    std::vector<Text> columnNames() const override {
        std::vector<Text> names;
        for (int column = 0; column < PQnfields(rows_.get()); ++column)
            names.push_back(upper(PQfname(rows_.get(), column)));
        return names;
    }

    // The view of a number points into numberTexts_ and holds until text is called again for that
    // column; other columns do not move it, as a map keeps its entries in place. NULL arrives
    // empty and stays so, rather than turn into 0.
    TextView text(int column) const override {
        const Oid type = PQftype(rows_.get(), column);
        const TextView sent = asSent(column);
        if (sent.empty() || (type != doubleType && type != numericType)) return sent;
        return numberTexts_[column] = concat(number(column));
    }

    // from_chars ignores the locale, and leaves the 0 when there is no number to read, as for
    // NULL.
    double number(int column) const override {
        const TextView sent = asSent(column);
        double value = 0;
        std::from_chars(sent.data(), sent.data() + sent.size(), value);
        return value;
    }

private:
    TextView asSent(int column) const {
        return {PQgetvalue(rows_.get(), row_, column),
                static_cast<std::size_t>(PQgetlength(rows_.get(), row_, column))};
    }

    Lease source_;
    Answer rows_;
    int row_ = -1;
    std::exception_ptr failure_;
    mutable std::map<int, Text> numberTexts_;
};

class PostgresLoader final : public Loader {
public:
    PostgresLoader(Lease connection, const Text& copy) : connection_{std::move(connection)} {
        connection_->checked(PQexec(connection_->handle(), copy.c_str()));
    }

    // Without a finish, the message makes the server fail the COPY and drop its rows. finish
    // empties connection_, so nothing is cancelled after it.
    ~PostgresLoader() override {
        if (connection_ && PQputCopyEnd(connection_->handle(), "carga interrumpida") == 1) connection_->endStatement();
    }

    void add(std::span<const Value> row) override {
        for (const Value& value : row) {
            append(value);
            pending_ += '\t';
        }
        // The last tab becomes the line end: 1 and "a" give 1, tab, a, newline. This needs a row
        // of at least one value.
        pending_.back() = '\n';
        if (pending_.size() >= blockSize) send();
    }

    void finish() override {
        send();
        // Given up before the end is sent, so that an error from here on does not make the
        // destructor send a second one.
        const Lease connection = std::move(connection_);
        connection->check(PQputCopyEnd(connection->handle(), nullptr));
        connection->checked(PQgetResult(connection->handle()));
        connection->endStatement();
    }

private:
    static constexpr std::size_t blockSize = 1 << 16;

    void append(const Value& value) {
        if (value.isDate()) {
            pending_ += value.date() ? value.date().iso() : "\\N";
        } else if (value.isNumber()) {
            pending_ += value.text();
        } else {
            const Text text = value.text();
            refuseNul(text);
            for (const char byte : text) {
                // COPY takes tabs and line ends for separators; a backslash before them makes them
                // data.
                if (byte == '\\' || byte == '\t' || byte == '\n' || byte == '\r') pending_ += '\\';
                pending_ += byte;
            }
        }
    }

    void send() {
        connection_->check(PQputCopyData(connection_->handle(), pending_.data(), static_cast<int>(pending_.size())));
        pending_.clear();
    }

    Lease connection_;
    Text pending_;
};

/// A result being read occupies its connection, so statements inside a read loop take another. There are as many
/// connections as loops were ever nested.
class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(Text address) : address_{std::move(address)} {
        // Opens the first connection, so a wrong address fails here; reading past the last row
        // hands it back.
        const auto role = query("SELECT session_user");
        while (role->next()) user_ = role->text(0);
    }

    Dialect dialect() const override { return Dialect::Postgres; }
    Text loginUser() const override { return user_; }

    // The ICU collation that initdb puts in every database; a module that only reads could not create one of its own
    // in a database that it did not create.
    Text inNameOrder(const Text& term) const override { return term + R"( COLLATE "es-x-icu")"; }

    // The protocol for parameters is used even without any: it takes a single statement only.
    std::unique_ptr<Cursor> query(const Text& sql) override {
        refuseNul(sql);
        Lease connection = lease();
        PGconn* handle = connection->handle();
        // No other connection sees a transaction's work, so its own must be free again at once.
        if (connection->inTransaction())
            return std::make_unique<PostgresCursor>(
                connection->checked(PQexecParams(handle, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)));
        // From here on, errors of the statement itself come out of the cursor's next, not of
        // query.
        connection->check(PQsendQueryParams(handle, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0));
        // Has to come between sending and the first PQgetResult, else libpq gathers all rows
        // first.
        connection->check(PQsetSingleRowMode(handle));
        return std::make_unique<PostgresCursor>(std::move(connection));
    }

    std::unique_ptr<Cursor> query(const Text& sql, std::span<const Text> parameters) override {
        refuseNul(sql);
        std::vector<const char*> values;
        for (const Text& parameter : parameters) {
            refuseNul(parameter);
            values.push_back(parameter.c_str());
        }
        const Lease connection = lease();
        return std::make_unique<PostgresCursor>(
            connection->checked(PQexecPrepared(connection->handle(), connection->prepared(sql).c_str(),
                                               static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0)));
    }

    // PQexec takes several statements in one text. A BEGIN sent through here makes lease stay with
    // this connection.
    void execute(const Text& sql) override {
        refuseNul(sql);
        const Lease connection = lease();
        connection->checked(PQexec(connection->handle(), sql.c_str()));
    }

    std::unique_ptr<Loader> load(const Text& table, const std::vector<Text>& columns) override {
        return std::make_unique<PostgresLoader>(lease(), "COPY " + table + " (" + join(columns, ", ") + ") FROM STDIN");
    }

    std::vector<Text> tables() override {
        std::vector<Text> names;
        const auto rows =
            query("SELECT relname FROM pg_class JOIN pg_namespace ON pg_namespace.oid = relnamespace "
                  "WHERE relkind IN ('r', 'p', 'v', 'm', 'f') AND nspname = ANY (current_schemas(false))");
        while (rows->next()) names.push_back(upper(rows->text(0)));
        return names;
    }

private:
    Lease lease() {
        const auto isFree = [](const Lease& connection) { return connection.use_count() == 1; };
        std::erase_if(connections_,
                      [&](const Lease& connection) { return isFree(connection) && !connection->usable(); });
        // Looked for before the free ones, or a statement could miss the transaction's work. A
        // connection with a stream under way counts as active, not as in a transaction.
        auto found = std::ranges::find_if(connections_, &Connection::inTransaction);
        if (found == connections_.end()) found = std::ranges::find_if(connections_, isFree);
        // With an outer loop on the first connection, an inner query opens a second; once that is
        // read, the next inner query finds it free again.
        return found != connections_.end() ? *found : connections_.emplace_back(std::make_shared<Connection>(address_));
    }

    Text address_;
    Text user_;
    std::vector<Lease> connections_;
};

} // namespace

std::unique_ptr<Database> openPostgres(const Text& address) {
    return std::make_unique<PostgresDatabase>(address);
}

} // namespace plov
