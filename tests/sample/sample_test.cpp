/*
 * Builds a sample company in a test database and checks it with SQL: codes refer to existing rows,
 * texts fit their columns, the payroll register adds up, and the rows are the same on each
 * dialect. Several checks walk KAVEL::tables(), so a table added there joins them without a change
 * here. Company owns one database and its queries; the Sample fixture builds a fresh one on SQLite
 * for each test.
 */
#include "dictionary/schema.h"
#include "sample/sample.h"
#include "support/test_database.h"

#include <map>
#include <set>

namespace plov {
namespace {

using KAVEL::ColumnType;

constexpr int employees = 40;

class Company {
public:
    Company(Dialect dialect, const Path& folder, int size = employees) : place_{dialect} {
        KAVEL::createDatabase(*database_, "ana", [&](Database& database) { addSampleCompany(database, size, folder); });
    }

    // Gives the first column of the first row, or -1 when there is no row, a value no count can
    // have.
    double number(const Text& sql) const {
        const auto cursor = database_->query(sql);
        return cursor->next() ? cursor->number(0) : -1;
    }

    double count(const Text& from) const { return number("SELECT COUNT(*) FROM " + from); }

    // Each row becomes one string with a bar after every column, so whole tables compare with ==.
    // The ORDER BY is needed because SQL promises no order without it.
    std::vector<Text> rows(const KAVEL::Table& table) const {
        std::vector<Text> all;
        const auto cursor =
            database_->query("SELECT * FROM " + table.name + " ORDER BY " + join(table.fixedOrder(), ","));
        while (cursor->next()) {
            Text& row = all.emplace_back();
            for (int index = 0; const KAVEL::Column& column : table.columns) {
                // Real columns are read as numbers, so databases that write the same number
                // differently still give equal text.
                row += column.type == ColumnType::Real ? concat(cursor->number(index)) : Text{cursor->text(index)};
                row += '|';
                ++index;
            }
        }
        return all;
    }

private:
    // place_ must stay above database_: members are initialised in this order and destroyed in
    // reverse, so the connection opens from an existing place and closes before it goes.
    TestDatabase place_;
    std::unique_ptr<Database> database_ = place_.connect();
};

class Sample : public testing::Test {
protected:
    // folder must come first, because company is built with its path.
    TemporaryFolder folder;
    Company company{Dialect::Sqlite, folder.path()};
};

/// For each column name, the query that lists the codes it may hold.
std::map<Text, Text> codeLists() {
    std::map<Text, Text> lists;
    // A column that alone forms a primary key is taken as that table's code wherever else its name
    // occurs. emplace keeps the first table found for a name, while the assignments further down
    // replace an entry.
    for (const KAVEL::Table& table : KAVEL::tables())
        if (const auto* key = table.primaryKey(); key != nullptr && key->columns.size() == 1)
            lists.emplace(key->columns[0], "SELECT " + key->columns[0] + " FROM " + table.name);
    // These names hold different codes in different tables, so one list cannot serve them; OFICIO,
    // MOTIVO and AGRUPACION are checked by their own queries in the test below.
    for (const char* meansSeveralThings : {"AGRUPACION", "CODIGO", "IDVARIABLE", "INDICE", "MOTIVO", "OFICIO"})
        lists.erase(meansSeveralThings);

    const std::pair<const char*, const char*> dimensions[]{{"UBICACION", "Ubicacion"}, {"SUBGRUPO", "Subgrupo"},
                                                           {"NIVEL", "Nivel"},         {"SECCION", "Seccion"},
                                                           {"DIVISION", "Division"},   {"SUBDIVISION", "SubDivision"},
                                                           {"SUC_CIA", "Sucursal"},    {"CLASE_EMP", "ClaseEmpleado"}};
    for (const auto& [column, kind] : dimensions)
        lists[column] = concat("SELECT CODIGO FROM DTS WHERE INDICE = '", kind, "'");
    lists["PROYECTO"] = "SELECT CODIGO FROM DTX";
    return lists;
}

TEST_F(Sample, EveryCodeRefersToAnExistingRow) {
    const auto expectKnown = [&](const Text& table, const Text& column, const Text& codes) {
        // Counts rows whose code is filled but not listed; an empty or NULL code passes, since
        // NULL <> '' is not true. column may be an expression such as BANCO || SUCURSAL, which
        // checks two columns as one key.
        EXPECT_EQ(company.count(concat(table, " WHERE ", column, " <> '' AND ", column, " NOT IN (", codes, ")")), 0)
            << table << '.' << column;
    };
    for (const auto& [column, codes] : codeLists())
        for (const KAVEL::Table& table : KAVEL::tables())
            if (table.column(column) != nullptr) expectKnown(table.name, column, codes);

    const std::array<const char*, 3> others[]{
        {"EMP", "OFICIO", "SELECT OFICIO FROM OFI"},
        {"EMP", "BANCO || SUCURSAL", "SELECT BANCO || SUCURSAL FROM BCU"},
        {"EMR", "MOTIVO", "SELECT MOTIVO FROM MTR"},
        {"CRG", "AGRUPACION", "SELECT AGRUPACION FROM AGC"},
        {"CAD", "AGRUPACION", "SELECT AGRUPACION FROM AGC"},
        {"OGR", "AGRUPACION || DATO", "SELECT AGRUPACION || DATO FROM AGD"},
        {"DEE", "PARENTESCO", "SELECT CODIGO FROM RFM"},
        {"DEE", "ESTUDIO", "SELECT CODIGO FROM TET"},
        {"DEE", "CONDOCUPACION", "SELECT CODIGO FROM MTD JOIN VSV ON DATO = INDICE"},
        {"ESR", "ESTUDIO", "SELECT CODIGO FROM TET"},
        {"DTRV", "INDICE || DATOINDICEA", "SELECT INDICE || CODIGO FROM DTS"},
        {"MLQ", "TIPO_NOM || ANO || MES || PERIODO", "SELECT TIPO_NOM || ANO || MES || PERIODO FROM CPR"},
        {"MLQ", "EMPLEADO || CONVENIO || CNSEMPZ",
         "SELECT EMPLEADO || CONVENIO || 0 FROM EMPV UNION SELECT EMPLEADO || CONVENIO || CNSEMPZ FROM EMPZ"},
    };
    for (const auto& [table, column, codes] : others) expectKnown(table, column, codes);
}

TEST_F(Sample, EveryTableHasRowsAndEveryTextFitsItsColumn) {
    const std::set<Text> mayBeEmpty{"FSV", "SCC", "PLX"};
    for (const KAVEL::Table& table : KAVEL::tables()) {
        EXPECT_TRUE(mayBeEmpty.contains(table.name) || company.count(table.name) > 0) << table.name;
        for (const KAVEL::Column& column : table.columns) {
            if (column.type != ColumnType::Characters) continue;
            EXPECT_LE(company.number(concat("SELECT MAX(LENGTH(", column.name, ")) FROM ", table.name)), column.width)
                << table.name << '.' << column.name;
        }
    }
}

TEST_F(Sample, TheRegisterColumnsAddUpToTheNetPay) {
    // The first sum goes through the register's columns, with sign and percentage from CAD; the
    // second takes the sign from the concept's TIPO. A paid concept left out of the columns, or
    // counted in two, would part them.
    EXPECT_EQ(
        company.number("SELECT SUM(CASE SIGNO WHEN '+' THEN VALOR ELSE -VALOR END * PORCENT / 100) FROM MLQ "
                       "JOIN CAD USING (CONCEPTO) JOIN CRG USING (AGRUPACION) WHERE INFORME = 'PLANILLA'"),
        company.number("SELECT SUM(CASE TIPO WHEN '1' THEN VALOR ELSE -VALOR END) FROM MLQ JOIN CPT USING (CONCEPTO)"));
}

// EXPECT_TRUE with == names the table that differs instead of printing both tables in full.
TEST_F(Sample, TheSameSizeGivesTheSameRowsOnEveryDatabase) {
    for (const Dialect dialect : testDialects()) {
        const Company again{dialect, folder.path()};
        for (const KAVEL::Table& table : KAVEL::tables())
            EXPECT_TRUE(again.rows(table) == company.rows(table)) << table.name;
    }
}

TEST(SampleSize, IsTheNumberOfActiveEmployeesPaidInTheLastPeriod) {
    const TemporaryFolder folder;
    const Text lastPeriod = " WHERE TIPO_NOM = '01' AND ANO = '2024' AND MES = '12' AND PERIODO = '02'";
    for (const int size : {1, 2001}) {
        const Company company{Dialect::Sqlite, folder.path(), size};
        EXPECT_EQ(company.count("EMP WHERE TIPO_NOM = '01' AND ESTADO = ''"), size);
        EXPECT_EQ(company.number("SELECT COUNT(DISTINCT EMPLEADO) FROM MLQ" + lastPeriod), size);
        // On average an employee has between 17 and 23 rows in the period, whatever the size.
        EXPECT_NEAR(company.count("MLQ" + lastPeriod) / size, 20, 3);
    }
}

} // namespace
} // namespace plov
