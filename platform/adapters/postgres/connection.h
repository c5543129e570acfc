#pragma once

#include "runtime/database.h"

#include <libpq-fe.h>

#include <unordered_map>

namespace plov::postgres {

struct Release {
    void operator()(PGresult* result) const { PQclear(result); }
    void operator()(PGconn* connection) const { PQfinish(connection); }
};

using Answer = std::unique_ptr<PGresult, Release>;

/// One session with the server, set up so that its own defaults make no difference. It serves one statement at a time.
class Connection {
public:
    explicit Connection(const Text& address);

    PGconn* handle() const { return handle_.get(); }

    /// False once the server is gone, or a statement was left unfinished.
    bool usable() const;
    bool inTransaction() const;

    /// Takes a result over. Throws DatabaseError unless it tells of success.
    Answer checked(PGresult* result);

    /// Throws the driver's last error unless the call that answered `outcome` went well.
    void check(int outcome) const;

    /// The statement's name on the server; prepared on first use.
    const Text& prepared(const Text& sql);

    /// Reads past the end of a statement whose last result was taken.
    void endStatement() const;

    /// Ends a statement whose remaining rows nobody wants: by reading them when they are at hand, else by hanging up.
    void abandonStatement();

private:
    std::unique_ptr<PGconn, Release> handle_;
    std::unordered_map<Text, Text> prepared_;
};

} // namespace plov::postgres
