// Faults of the machine in the middle of a report.
#include "frame/report.h"
#include "support/scenario.h"
#include "support/steps.h"

#include <unistd.h>

namespace plov {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Line : PrintLine {
    Text text;
};

/// Runs with a temporary folder of its own, which must be empty again afterwards.
class Faults : public Scenario {
protected:
    void SetUp() override { setenv("TMPDIR", temporary.path().c_str(), 1); }

    void TearDown() override {
        unsetenv("TMPDIR");
        EXPECT_TRUE(fs::is_empty(temporary.path()));
    }

    /// Its text is that of no other test on the server.
    static Text statement() {
        return concat("SELECT A.CAMPO, B.CAMPO, B.TIPO, ", getpid(), " FROM VRH A, VRH B LIMIT 200000");
    }

    /// A report of 200,000 rows that does `midway` once some pages are finished.
    static Procedure longReport(const Procedure& midway) {
        return [=](Context& run) {
            Report report{run, {.key = "Plov:Largo"}};
            report.body([&] {
                report.open(
                    {.body = {.columns = {{"Texto", "@s20", &Line::text}}}, .textFile = {.fields = {&Line::text}}});
                int count = 0;
                for (Result rows = run.read({statement()}); rows.next();) {
                    Line line;
                    line.text = rows.text(0);
                    report.print(line);
                    if (++count == 500) midway(run);
                }
            });
        };
    }

    void expectNothingDelivered() {
        EXPECT_THAT(fileLines("out.vut"), IsEmpty());
        EXPECT_THAT(transcript(), Not(Contains(AnyOf(StartsWith("wrote"), "window Vista Previa"))));
    }

    TemporaryFolder temporary;
};
PLOV_ON_EACH_DATABASE(Faults);

TEST_P(Faults, PagesAreForTheUserAloneAndGoWhenTheRunIsCancelled) {
    withContext(longReport([&](Context&) {
                    const fs::directory_entry pages = *fs::directory_iterator{temporary.path()};
                    EXPECT_EQ(pages.status().permissions(), fs::perms::owner_all);
                    EXPECT_TRUE(fileExists(pages.path() / "0000001.page"));
                    throw Cancelled{};
                }),
                steps::toTextFile);
    expectNothingDelivered();
}

TEST_P(Faults, AFullDiskStopsTheRun) {
    fs::create_symlink("/dev/full", path("full.vut"));
    EXPECT_FALSE(
        tryWithContext(longReport([](Context&) {}), "set ZUL:DESTINO Archivo\nset ZUL:TMPFILE full\npress Aceptar"));
    EXPECT_THAT(messages(), ElementsAre(EndsWith("full.vut: no queda espacio en el disco")));
}

TEST_P(Faults, ALostPageStopsTheRun) {
    EXPECT_FALSE(tryWithContext(longReport([&](Context&) {
                                    fs::remove(fs::directory_iterator { temporary.path() } -> path() / "0000002.page");
                                }),
                                steps::toTextFile));
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("0000002.page")));
    expectNothingDelivered();
}

TEST_P(Faults, AServerThatGoesAwayStopsTheRun) {
    if (GetParam() != Dialect::Postgres) GTEST_SKIP() << "SQLite has no server";
    EXPECT_FALSE(tryWithContext(longReport([&](Context& run) {
                                    run.database->execute(
                                        "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE " +
                                        equals("query", statement()));
                                }),
                                steps::toTextFile));
    EXPECT_THAT(messages(), ElementsAre(StartsWith("Error de la base de datos")));
    expectNothingDelivered();
}

} // namespace
} // namespace plov
