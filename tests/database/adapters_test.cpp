#include "icu/spanish_names.h"
#include "postgres/postgres_database.h"
#include "sqlite/sqlite_database.h"
#include "support/names_out_of_byte_order.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace plov {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// 1, 2, 3, ... without end, as column N: only a cursor that streams can read from it.
const Text endless = "WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S) ";

std::vector<Text> firstColumn(const std::unique_ptr<Cursor>& rows) {
    std::vector<Text> texts;
    while (rows->next()) texts.emplace_back(rows->text(0));
    return texts;
}

class Adapter : public testing::TestWithParam<Dialect> {
protected:
    Adapter() { database->execute("CREATE TABLE T (N INTEGER PRIMARY KEY, A TEXT, R DOUBLE PRECISION, D DATE)"); }

    std::vector<Text> column(const Text& sql) { return firstColumn(database->query(sql)); }

    std::unique_ptr<Loader> loading(const std::vector<std::vector<Value>>& rows) {
        auto loader = database->load("T", {"N", "A", "R", "D"});
        for (const auto& row : rows) loader->add(row);
        return loader;
    }

    TestDatabase place{GetParam()};
    std::unique_ptr<Database> database = place.connect();
};

PLOV_ON_EACH_DATABASE(Adapter);

TEST_P(Adapter, GivesBackWhatWasLoaded) {
    const Text awkward = "Ñu 'a'\t\\N\r\n\\.\n";
    loading({{1, awkward, 1234567.89, Date::of(2024, 2, 29)}, {100000, "", 1e15, Date{}}})->finish();

    const auto rows = place.connect()->query("SELECT T.n, T.A, R, D, NULL AS Nada, R / 3 AS Tercio FROM T ORDER BY N");
    ASSERT_TRUE(rows->next());
    EXPECT_THAT(rows->columnNames(), ElementsAre("N", "A", "R", "D", "NADA", "TERCIO"));
    EXPECT_EQ(rows->text(1), awkward);
    EXPECT_EQ(rows->number(2), 1234567.89);
    EXPECT_EQ(rows->date(3), Date::of(2024, 2, 29));
    EXPECT_EQ(rows->text(4), "");
    EXPECT_EQ(rows->number(4), 0);
    EXPECT_EQ(rows->number(5), 1234567.89 / 3);
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->text(2), "1000000000000000");
    EXPECT_FALSE(rows->date(3));
    EXPECT_FALSE(rows->next());
    EXPECT_FALSE(rows->next());
    EXPECT_THAT(column("SELECT N FROM T WHERE D IS NULL"), ElementsAre("100000"));
    EXPECT_THAT(database->tables(), ElementsAre("T"));
}

TEST_P(Adapter, ALoadThatFailsOrIsNotFinishedAddsNothing) {
    loading({{1, "a", 0, Date{}}});
    EXPECT_THROW(loading({{2, "a", 0, Date{}}, {2, "b", 0, Date{}}})->finish(), DatabaseError);
    EXPECT_THAT(column("SELECT COUNT(*) FROM T"), ElementsAre("0"));
}

TEST_P(Adapter, OtherStatementsRunAndFailWhileAResultStreams) {
    database->execute("INSERT INTO T (N, A) VALUES (1, 'a'); INSERT INTO T (N, A) VALUES (2, 'b')");
    const Text from = "SELECT A FROM T WHERE A >= $2 AND N <> $1 ORDER BY A";
    auto outer = database->query(endless + "SELECT N FROM S");
    for (int expected = 1; expected <= 3; ++expected) {
        ASSERT_TRUE(outer->next());
        EXPECT_THROW(column("SELECT NADA FROM T"), DatabaseError);
        const auto first = database->query(from, std::vector<Text>{"0", "a"});
        ASSERT_TRUE(first->next());
        EXPECT_THAT(firstColumn(database->query(from, std::vector<Text>{"1", ""})), ElementsAre("b"));
        EXPECT_THAT(column("SELECT A FROM T ORDER BY N"), ElementsAre("a", "b"));
        EXPECT_THAT(firstColumn(first), ElementsAre("b"));
        EXPECT_EQ(outer->number(0), expected);
    }
    outer.reset();
    EXPECT_THAT(column("SELECT COUNT(*) FROM T"), ElementsAre("2"));
}

TEST_P(Adapter, AFailureInMidResultIsNeverTakenForItsEnd) {
    // The smallest 64-bit number has no absolute value.
    const auto rows = database->query(endless + "SELECT ABS(-9223372036854775805 - N) FROM S");
    EXPECT_TRUE(rows->next());
    EXPECT_THROW(firstColumn(rows), DatabaseError);
    EXPECT_THROW(rows->next(), DatabaseError);
    EXPECT_THAT(column("SELECT 1"), ElementsAre("1"));
}

TEST_P(Adapter, RefusesWhatWouldRunDifferentlyFromHowItReads) {
    database->execute("INSERT INTO T (N, A) VALUES (1, 'a')");
    for (const Text& sql : {Text{"SELECT 1; DELETE FROM T"}, Text{"SELECT \"NADA\" FROM T"},
                            Text{"SELECT A FROM T"} + '\0' + " WHERE N = 2", Text{"SELECT A FROM T WHERE A = $1"}})
        EXPECT_THROW(column(sql), DatabaseError) << sql;
    EXPECT_THAT(column("SELECT COUNT(*) FROM T;"), ElementsAre("1"));
    EXPECT_THAT(column("SELECT A FROM T WHERE A LIKE 'A%'"), ElementsAre());
}

// SQLite, PostgreSQL and the sorts done in memory must agree to the last tie, or a report that sorts in memory would
// list the same people in another order than one that sorts in SQL.
TEST_P(Adapter, OrdersNamesAsTheCollatorDoes) {
    std::vector<std::vector<Value>> rows;
    for (const Person& person : peopleOutOfByteOrder)
        rows.push_back({std::stoi(person.code), person.fullName(), 0, Date{}});
    loading(rows)->finish();
    std::vector<Text> numbers;
    for (const Text& code : codesInNameOrder) numbers.push_back(std::to_string(std::stoi(code)));
    EXPECT_EQ(column("SELECT N FROM T ORDER BY " + database->inNameOrder("A") + ", N"), numbers);

    const auto names = spanishNames();
    std::vector<Person> byKey = peopleOutOfByteOrder, byComparison = byKey;
    sortOnce(byKey, [&](const Person& person) { return std::tuple{names->key(person.fullName()), person.code}; });
    std::ranges::stable_sort(byComparison, [&](const Person& first, const Person& second) {
        const int order = names->compare(first.fullName(), second.fullName());
        return order != 0 ? order < 0 : first.code < second.code;
    });
    for (const auto& sorted : {byKey, byComparison}) {
        std::vector<Text> codes;
        for (const Person& person : sorted) codes.push_back(person.code);
        EXPECT_EQ(codes, codesInNameOrder);
    }
}

TEST(Sqlite, NeitherMakesAMissingFileNorTakesAnotherKindOfFile) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "nomina.db";
    const auto open = [&] { openSqlite(file, false); };
    EXPECT_THAT(open, ThrowsMessage<Failure>(AllOf(HasSubstr(file.string()), HasSubstr("no existe"))));
    EXPECT_FALSE(fileExists(file));
    writeFile(file, Text(2000, 'x'));
    EXPECT_THAT(open, ThrowsMessage<Failure>(HasSubstr("no es una base de datos")));
}

TEST(PostgresAddress, ItsPasswordIsInNoMessage) {
    for (const char* address : {"postgresql://ana:secreto@127.0.0.1:1/x", "postgresql://ana:secreto%zz@127.0.0.1:1",
                                "postgresql://ana:secreto@[::1/x", "postgresql://ana:a@secreto@127.0.0.1:1",
                                "postgresql://ana:secreto/a@127.0.0.1:1", "postgresql://127.0.0.1:1?password=secreto"})
        EXPECT_THAT([&] { openPostgres(address); }, ThrowsMessage<Failure>(Not(HasSubstr("secreto")))) << address;
}

class Postgres : public testing::Test {
protected:
    void SetUp() override {
        if (!hasTestServer()) GTEST_SKIP() << "PLOV_TEST_POSTGRES is not set";
        place.emplace(Dialect::Postgres);
    }

    std::optional<TestDatabase> place;
};

TEST_F(Postgres, TheServersDefaultsMakeNoDifference) {
    const auto database = openPostgres(place->address() + "%20-cDateStyle%3DGerman%20-cextra_float_digits%3D-5" +
                                       "%20-cstandard_conforming_strings%3Doff&client_encoding=LATIN1");
    const auto rows = database->query("SELECT DATE '2024-03-05', 1 / 3::float8, 'a\\', CHR(209)");
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->date(0), Date::of(2024, 3, 5));
    EXPECT_EQ(rows->number(1), 1.0 / 3);
    EXPECT_EQ(rows->text(2), "a\\");
    EXPECT_EQ(rows->text(3), "Ñ");

    testing::internal::CaptureStderr();
    database->execute("DROP TABLE IF EXISTS NADA");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The same rules of the same ICU, or names sorted in SQL and in memory could part.
TEST_F(Postgres, ItsNameCollationIsTheOneThatSortsInMemory) {
    const auto rows = place->connect()->query(
        "SELECT pg_collation_actual_version(oid) FROM pg_collation WHERE collname = 'es-x-icu'");
    EXPECT_THAT(firstColumn(rows), ElementsAre(spanishNamesVersion()));
}

TEST_F(Postgres, ALostServerIsAFailureAndTheNextStatementConnectsAgain) {
    const auto database = place->connect();
    const auto rows = database->query(endless + "SELECT pg_backend_pid(), N FROM S");
    ASSERT_TRUE(rows->next());
    place->connect()->execute(concat("SELECT pg_terminate_backend(", rows->text(0), ")"));
    EXPECT_THROW(firstColumn(rows), DatabaseError);
    EXPECT_THAT(firstColumn(database->query("SELECT 1")), ElementsAre("1"));
}

} // namespace
} // namespace plov
