// Every window that a host opens, under a careless user, over sound, damaged and empty data.
#include "abuse/monkey.h"
#include "dictionary/context.h"
#include "dictionary/schema.h"
#include "host/launcher.h"
#include "icu/spanish_names.h"
#include "mail/smtp_mailer.h"
#include "player/exported.h"
#include "sample/sample.h"
#include "siblings/tornis.h"
#include "support/recorders.h"

namespace plov {
namespace {

using namespace testing;

class CarelessUser : public TestWithParam<Dialect> {
protected:
    void create(bool withSample) {
        KAVEL::createDatabase(*database.connect(), "ANA", [&](Database& empty) {
            if (withSample) addSampleCompany(empty, 20, folder.path());
        });
    }

    /// Only a file or the mail may fail; a statement or the program itself never does.
    void expectEveryWindowToHold() {
        Recording recording;
        RecordingPrinter printer{recording};
        RecordingOffice office{recording};
        const auto mailer = makeMailer();
        Monkey monkey;
        Session session{{.desktop = monkey,
                         .printer = printer,
                         .office = office,
                         .mailer = *mailer,
                         .connect = [this] { return database.connect(); },
                         .nameOrder = spanishNames,
                         .now = [] { return Moment{Date::of(2024, 12, 31)}; },
                         .workFolder = folder.path(),
                         .documentsFolder = folder.path(),
                         .dataFolder = folder.path()}};
        session.call([](Context& run) { TORNIS::signIn(run, "ANA"); });

        // PLOV_MONKEY_ROUNDS lets it run for longer by hand.
        const char* asked = std::getenv("PLOV_MONKEY_ROUNDS");
        const int rounds = asked != nullptr ? toInt(asked) : 3;
        unsigned seed = 0;
        for (int round = 0; round < rounds; ++round)
            for (const EntryPoint& entry : entryPoints()) {
                monkey.wake(++seed, 400);
                session.call(exportedProcedure(entry.name));
                EXPECT_THAT(std::exchange(monkey.stopMessages, {}),
                            Each(AllOf(Not(HasSubstr("Error interno")), Not(HasSubstr("SELECT ")),
                                       Not(HasSubstr("Error de la base de datos")))))
                    << entry.name << ", seed " << seed;
            }
        EXPECT_GT(monkey.reportsStarted, 10);
    }

    TestDatabase database{GetParam()};
    TemporaryFolder folder;
};
PLOV_ON_EACH_DATABASE(CarelessUser);

TEST_P(CarelessUser, OverTheSampleCompany) {
    create(true);
    expectEveryWindowToHold();
}

TEST_P(CarelessUser, OverZeroDivisorsMissingDatesAndMissingReferenceRows) {
    create(true);
    const auto connection = database.connect();
    for (const KAVEL::Table& table : KAVEL::tables())
        for (const KAVEL::Column& column : table.columns) {
            const bool isKey =
                table.primaryKey() != nullptr && std::ranges::count(table.primaryKey()->columns, column.name) > 0;
            if (column.type == KAVEL::ColumnType::Day && !isKey && table.name != "CPR")
                connection->execute("UPDATE " + table.name + " SET " + column.name + " = NULL");
        }
    connection->execute(R"(UPDATE TNM SET DIAS_P = 0, HRS_DIA = 0, HRS_MES = 0; UPDATE JOR SET FACTOR = 0;
                           UPDATE HSL SET FACT_PREST = 100; DELETE FROM CPT; DELETE FROM OFI; DELETE FROM DTS;
                           DELETE FROM CCO; DELETE FROM EMP WHERE EMPLEADO = 'E000002')");
    expectEveryWindowToHold();
}

TEST_P(CarelessUser, OverAnEmptyDatabase) {
    create(false);
    expectEveryWindowToHold();
}

} // namespace
} // namespace plov
