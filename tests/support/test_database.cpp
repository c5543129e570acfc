#include "support/test_database.h"

#include "postgres/postgres_database.h"
#include "sqlite/sqlite_database.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace plov {
namespace {

Text server() {
    const char* address = std::getenv("PLOV_TEST_POSTGRES");
    return address != nullptr ? address : "";
}

} // namespace

// Both always, so that the list of tests never depends on where it was first made: a test on PostgreSQL without a
// server fails and says why, where leaving it out would pass in silence.
std::vector<Dialect> testDialects() {
    return {Dialect::Sqlite, Dialect::Postgres};
}

bool hasTestServer() {
    return !server().empty();
}

Text dialectName(const testing::TestParamInfo<Dialect>& info) {
    return info.param == Dialect::Sqlite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(Dialect dialect) : address_{folder_.path() / "test.db"} {
    if (dialect == Dialect::Sqlite) {
        writeFile(address_, "");
        return;
    }
    if (!hasTestServer())
        throw std::runtime_error("PLOV_TEST_POSTGRES is not set: run the tests under scripts/with-postgres");
    // A schema is made much faster than a database.
    std::random_device random;
    schema_ = concat("test_", random(), "_", random());
    openPostgres(server())->execute("CREATE SCHEMA " + schema_);
    address_ = server() + (server().find('?') == Text::npos ? '?' : '&') + "options=-csearch_path%3D" + schema_;
}

TestDatabase::~TestDatabase() {
    if (schema_.empty()) return;
    EXPECT_NO_THROW(connect()->execute("SET client_min_messages = warning; DROP SCHEMA " + schema_ + " CASCADE"));
}

std::unique_ptr<Database> TestDatabase::connect() const {
    return schema_.empty() ? openSqlite(address_, false) : openPostgres(address_);
}

} // namespace plov
