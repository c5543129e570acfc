#pragma once

#include "runtime/database.h"
#include "runtime/files.h"

#include <gtest/gtest.h>

namespace plov {

using Dialect = Database::Dialect;

/// SQLite and PostgreSQL. PLOV_TEST_POSTGRES holds the address of the server; scripts/with-postgres starts one.
std::vector<Dialect> testDialects();
bool hasTestServer();
Text dialectName(const testing::TestParamInfo<Dialect>& info);

/// A database without tables that nobody else uses, gone when the object ends.
class TestDatabase {
public:
    explicit TestDatabase(Dialect dialect);
    ~TestDatabase();

    /// As the program takes it after --db.
    const Text& address() const { return address_; }
    std::unique_ptr<Database> connect() const;

private:
    TemporaryFolder folder_;
    Text schema_; ///< blank on SQLite
    Text address_;
};

} // namespace plov

/// Runs the TEST_Ps of a suite, whose parameter is a Dialect, on each database.
#define PLOV_ON_EACH_DATABASE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(plov::testDialects()), plov::dialectName)
