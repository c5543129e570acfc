/*
 * Checks how the dictionary's tables are created, verified, filled and queried, with each Schema
 * test run against a TestDatabase of the dialect given as its parameter. Those tests start without
 * tables: they call createDatabase first, then compare what answer() reads back as one line of
 * text. The PortableDates tests need no database, since they look only at the SQL rewriting and at
 * the column definitions it relies on.
 */
#include "dictionary/schema.h"
#include "dictionary/statement.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <map>

namespace plov {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Schema : public testing::TestWithParam<Dialect> {
protected:
    /// The first column of all rows, joined by blanks.
    Text answer(Statement statement) {
        const std::function<void()> noTick;
        Text texts;
        for (Result rows{*database, std::move(statement), "", noTick}; rows.next();) appendTo(texts, " ", rows.text(0));
        return texts;
    }

    // Must stay above `database`: members are initialised in this order and destroyed in reverse,
    // so the connection closes before the place it came from goes away.
    TestDatabase place{GetParam()};
    std::unique_ptr<Database> database = place.connect();
};

PLOV_ON_EACH_DATABASE(Schema);

TEST_P(Schema, ANewDatabaseHasItsFirstRowsAndIsNeverOverwritten) {
    // The quote in the user name has to survive being written into SQL; it is read back below. The
    // callback runs before createDatabase returns, and its update can already be read through
    // `database`.
    KAVEL::createDatabase(*database, "o'neil", [this](Database& fresh) {
        fresh.execute("UPDATE CIA SET NIT = '900'");
        EXPECT_EQ(answer({"SELECT NIT FROM CIA"}), "900");
    });
    EXPECT_THAT([&] { KAVEL::createDatabase(*database, "otro"); }, ThrowsMessage<Failure>(HasSubstr("ya tiene")));

    // A new connection shows that the rows were really stored and are not just visible to the one
    // that wrote them.
    database = place.connect();
    KAVEL::checkDatabase(*database);
    // Exactly one row may match, because a second one would be appended after a blank. The
    // expected text is the user name followed by the NIT that the callback set.
    EXPECT_EQ(answer({"SELECT USUARIO || NIT FROM USR JOIN CIA USING (COMPANIA) JOIN DER USING (GRUPO) "
                      "WHERE PROCESO = '*' AND EJECUTA = 1"}),
              "o'neil900");
    EXPECT_EQ(answer({"SELECT IDVARIABLE FROM VSV WHERE DATO <> ''"}), "Rpt:logo");
    EXPECT_EQ(answer({"SELECT TIPO || PICTURE FROM VRH WHERE ARCHIVO = 'EMR' ORDER BY CNS"}),
              "STRING(20)@s20 LONG@D6 LONG@D6 STRING(2)@s2");

    database->execute("DROP TABLE MLQ");
    EXPECT_THAT([&] { KAVEL::checkDatabase(*database); }, ThrowsMessage<Failure>(HasSubstr("MLQ")));
}

TEST_P(Schema, AFailedFillLeavesNoTable) {
    // Texts are stored trimmed, so "1 " becomes a second "1" and the insert fails halfway through
    // the filling.
    const auto twice = [](Database& fresh) { KAVEL::insert<KAVEL::BCO>(fresh, {{.BANCO = "1"}, {.BANCO = "1 "}}); };
    EXPECT_THROW(KAVEL::createDatabase(*database, "ana", twice), DatabaseError);
    EXPECT_THAT(database->tables(), IsEmpty());
    EXPECT_THAT([&] { KAVEL::checkDatabase(*database); }, ThrowsMessage<Failure>(HasSubstr("plov init")));
}

TEST_P(Schema, TextsAndDatesCompareAndSortAlike) {
    KAVEL::createDatabase(*database, "ana");
    // FILA follows the order of insertion. Z has no date, and B's date, 2 January 1801, is the one
    // that equals day number 5 in the cases below.
    KAVEL::insert<KAVEL::APE>(*database, {{.EMPLEADO = "a", .F_INI = Date::of(2024, 1, 31)},
                                          {.EMPLEADO = "Ñ", .F_INI = Date::of(2024, 2, 1)},
                                          {.EMPLEADO = "Z"},
                                          {.EMPLEADO = "B", .F_INI = Date::of(1801, 1, 2)}});
    // A row without a date sorts before all dates and last under DESC, although databases differ
    // in where they put NULL. Names sort by their bytes, capitals first and Ñ after the ASCII
    // letters. A date may be written as '20240131', '2024/01/01', the bare number 20240131 or a
    // small day number, and '' stands for no date: `> ''` leaves out Z, and `<= 5` then keeps only
    // B.
    const std::pair<const char*, const char*> cases[]{
        {"ORDER BY FILA", "a Ñ Z B"},
        {"ORDER BY EMPLEADO", "B Z a Ñ"},
        {"ORDER BY A.F_INI, FILA", "Z B a Ñ"},
        {"ORDER BY AREA, f_ini desc LIMIT 9", "Ñ a B Z"},
        {"WHERE A.F_INI >= '20240201'", "Ñ"},
        {"WHERE F_INI BETWEEN '2024/01/01'\r\nAND 20240131", "a"},
        {"WHERE F_INI NOT BETWEEN 0 AND '20240131'", "Ñ"},
        {"WHERE F_INI > '' AND F_INI <= 5", "B"},
        {"WHERE '20240201' <= F_INI", "Ñ"},
        {"WHERE '20240131' BETWEEN F_INI AND F_INI", "a"},
        {"WHERE F_INI IN ('20240131', 5) ORDER BY FILA", "a B"},
    };
    for (const auto& [rest, expected] : cases)
        EXPECT_EQ(answer({concat("SELECT EMPLEADO FROM APE A ", rest)}), expected) << rest;
    EXPECT_EQ(answer({"SELECT EMPLEADO FROM APE WHERE EMPLEADO > $1 ORDER BY F_INI", {"B"}}), "Z a Ñ");
}

// Another program writing the same tables may store a blank as blanks; ours stores it trimmed.
TEST_P(Schema, ATextOfBlanksAloneIsComparedAsBlank) {
    KAVEL::createDatabase(*database, "ana");
    // Plain SQL goes round the trimming of KAVEL::insert, so rows 2 and 3 really hold blanks. Row
    // 5 begins with a blank but is not blank: it must match neither '' nor 'a', and it sorts
    // before 'a'.
    database->execute("INSERT INTO APE (EMPLEADO, N_AUSENCIA, F_INI) VALUES ('1', '', '2024-01-31'), ('2', ' ', NULL), "
                      "('3', '   ', NULL), ('4', 'a', NULL), ('5', ' a', NULL)");
    const std::pair<Text, const char*> cases[]{
        {comparedWith("APE.N_AUSENCIA", {""}) + " = ''", "1 2 3"},
        {comparedWith("APE.N_AUSENCIA", {"a", " "}) + " IN ('a', '')", "1 2 3 4"},
        {comparedWith("APE.N_AUSENCIA", {"a"}) + " >= 'a'", "4"},
        {comparedWith("APE.F_INI", {""}) + " > ''", "1"},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(answer({"SELECT EMPLEADO FROM APE WHERE " + condition + " ORDER BY EMPLEADO"}), expected)
            << condition;
}

TEST(PortableDates, LeaveAllElseAlone) {
    // Each text holds something close to a date comparison that must come back unchanged: a column
    // name inside a quoted text, a parameter, another column, arithmetic, an unclosed quote, a
    // plain list, an explicit NULLS FIRST and a function call.
    for (const char* sql : {"WHERE AREA = 'F_INI = 5 '' F_INI = 6' AND ANO = '20240101' ", "WHERE $1 <= F_INI",
                            "WHERE F_INI = F_FIN AND HORAS = 5", "WHERE F_FIN - 30 > F_INI", "WHERE F_INI > '",
                            "SELECT AREA, F_INI, FILA FROM APE GROUP BY F_INI", "ORDER BY F_INI DESC NULLS FIRST",
                            "ORDER BY COALESCE(F_INI, F_FIN)"})
        EXPECT_EQ(withPortableDates(sql), sql);
}

// withPortableDates is given only the SQL and no table, so a column name must mean a date in all
// tables or in none.
TEST(PortableDates, CanTellADateColumnByItsNameAlone) {
    std::map<Text, bool> isDate;
    for (const auto& table : KAVEL::tables())
        for (const auto& column : table.columns) {
            const bool date = column.type == KAVEL::ColumnType::Day;
            // emplace keeps the entry already there, so each column is compared with the first one
            // of that name. A name that is a Day in one table and a text in a later one fails at
            // the later one.
            EXPECT_EQ(isDate.emplace(column.name, date).first->second, date) << table.name << '.' << column.name;
        }
}

} // namespace
} // namespace plov
