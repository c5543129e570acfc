/*
 * Holds one libpq session: connects, prepares each statement text once, and turns results into
 * owned answers or DatabaseErrors. When a result tells of failure, checked either reads the
 * statement to its end, ready for the next one, or closes the connection. Closing empties handle_,
 * and libpq reports an unknown state for a null handle, so usable then says false.
 */
#include "postgres/connection.h"

#include <array>

namespace plov::postgres {
namespace {

constexpr std::size_t preparedLimit = 500;
constexpr const char* connectionFailure = "08006";

// Compiling a statement to machine code costs more than any report wins by it.
constexpr const char* sessionSettings =
    "SET DateStyle = 'ISO, YMD'; SET extra_float_digits = 3; SET standard_conforming_strings = on; SET jit = off";

/// The driver's words, which come in several lines, as one.
Text oneLine(TextView message) {
    Text line;
    for (const Text& part : split(replaceAll(message, "\t", ""), '\n')) appendTo(line, " ", part);
    return line;
}

/// The driver's complaints quote the address. In one that is miswritten, or whose password holds a bare "@" or "/",
/// that may be the password.
bool readsAsMeant(const Text& address) {
    PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
    const bool understood = options != nullptr;
    PQconninfoFree(options);
    const std::size_t scheme = address.find("://");
    if (!understood || scheme == Text::npos) return understood;
    const TextView rest = TextView{address}.substr(scheme + 3);
    const std::size_t at = rest.rfind('@');
    const bool hasPassword = at != TextView::npos && rest.find(':') < at;
    const bool inParameter = rest.rfind('=', at) != TextView::npos && rest.find('?') < rest.rfind('=', at);
    // The last "@" has to be the first "@" or "/" as well: "ana:pw@host/db" passes, while
    // "ana:p/w@host/db" meets the "/" first and is refused.
    return !hasPassword || inParameter || rest.find_first_of("@/") == at;
}

} // namespace

Connection::Connection(const Text& address) {
    if (!readsAsMeant(address))
        throw DatabaseError{connectionFailure, "La dirección de la base de datos PostgreSQL no es válida"};
    // The address overrides what stands before it, and is overridden by what follows.
    const std::array<const char*, 5> names{"fallback_application_name", "connect_timeout", "dbname", "client_encoding"};
    // The fifth entry of each array stays null and ends the list for libpq; the 1 in the call lets
    // dbname hold a whole address.
    const std::array<const char*, 5> values{"plov", "30", address.c_str(), "UTF8"};
    handle_.reset(PQconnectdbParams(names.data(), values.data(), 1));
    if (PQstatus(handle()) != CONNECTION_OK)
        throw DatabaseError{connectionFailure,
                            "No se pudo conectar con la base de datos: " + oneLine(PQerrorMessage(handle()))};
    PQsetNoticeReceiver(
        handle(), [](void*, const PGresult*) {}, nullptr);
    checked(PQexec(handle(), sessionSettings));
}

bool Connection::usable() const {
    return PQtransactionStatus(handle()) == PQTRANS_IDLE || inTransaction();
}

// A failed transaction counts too, for it lasts until it is rolled back on this same connection.
bool Connection::inTransaction() const {
    return PQtransactionStatus(handle()) == PQTRANS_INTRANS || PQtransactionStatus(handle()) == PQTRANS_INERROR;
}

Answer Connection::checked(PGresult* result) {
    Answer answer{result};
    switch (PQresultStatus(result)) {
    case PGRES_SINGLE_TUPLE:
    case PGRES_TUPLES_OK:
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
    case PGRES_COPY_IN: return answer;
    default: break;
    }
    const char* code = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* words = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    // Copied before the cleanup below, which can discard the driver's message. A null result has
    // no fields and gets here too, with the connection's own error.
    const Text text = oneLine(words != nullptr ? words : PQerrorMessage(handle()));
    // A COPY to the client would answer endStatement with the same status over and over, so the
    // connection is closed instead.
    if (PQresultStatus(result) == PGRES_COPY_OUT)
        handle_.reset();
    else
        endStatement();
    throw DatabaseError{code != nullptr ? code : connectionFailure, text};
}

void Connection::check(int outcome) const {
    if (outcome != 1) throw DatabaseError{connectionFailure, oneLine(PQerrorMessage(handle()))};
}

// The reference holds until clear empties the map at the limit. Names do not clash, because
// entries go all at once: s0 to s499, then s0 again.
const Text& Connection::prepared(const Text& sql) {
    if (const auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
    if (prepared_.size() >= preparedLimit) {
        checked(PQexec(handle(), "DEALLOCATE ALL"));
        prepared_.clear();
    }
    Text name = concat("s", prepared_.size());
    checked(PQprepare(handle(), name.c_str(), sql.c_str(), 0, nullptr));
    return prepared_[sql] = std::move(name);
}

// libpq takes no new command until PQgetResult has answered null.
void Connection::endStatement() const {
    while (Answer{PQgetResult(handle())}) {
    }
}

void Connection::abandonStatement() {
    PQconsumeInput(handle());
    // Goes on only while PQgetResult can answer without waiting; a long result still on its way
    // costs the connection, not the time to read it.
    while (PQisBusy(handle()) == 0)
        if (!Answer{PQgetResult(handle())}) return;
    handle_.reset();
}

} // namespace plov::postgres
