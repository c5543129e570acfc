/*
 * Checks the command line from outside, through the exit status and the two output streams. The
 * helper plov runs one command and keeps both texts, and expectRefusal builds on it to demand a
 * failure explained in a single line. Tests that need no server use a suite of their own, while
 * the rest run once for each database.
 */
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace plov {
namespace {

using testing::HasSubstr;

class Program : public testing::TestWithParam<Dialect> {
protected:
    /// Runs the real program in an empty folder and without a display. True when it exits with 0.
    bool plov(const Text& arguments) {
        // The arguments reach the shell as written, so a caller quotes values itself, as is done
        // for the database address. $PWD is expanded after the cd and therefore names the test's
        // folder.
        const Text command = concat("cd '", folder.path().string(), "' && env -u DISPLAY -u WAYLAND_DISPLAY ",
                                    "-u QT_QPA_PLATFORM XDG_DATA_HOME=\"$PWD/data\" '" PLOV_PROGRAM "' ", arguments,
                                    " >output 2>errors");
        const int status = std::system(command.c_str());
        output = readFile(folder.path() / "output");
        errors = readFile(folder.path() / "errors");
        return status == 0;
    }

    void expectRefusal(const Text& arguments, const Text& reason) {
        SCOPED_TRACE(arguments);
        EXPECT_FALSE(plov(arguments));
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    TemporaryFolder folder;
    Text output, errors;
};
PLOV_ON_EACH_DATABASE(Program);

// TEST_F supplies no parameter, so GetParam must not be called in these tests.
class CommandLine : public Program {};

TEST_F(CommandLine, SaysInOneLineWhatIsWrong) {
    // This script exists so that the play cases naming it get past the script and fail on a later
    // argument, whereas b.play is missing on purpose.
    writeFile(folder.path() / "a.play", "");
    const std::pair<const char*, const char*> cases[]{
        {"", "no hay pantalla"},
        {"print", "orden desconocida: print"},
        {"init", "falta --db"},
        {"init --db --sample 3", "falta el valor de --db"},
        {"init --db a.db --out here", "opción no válida: --out"},
        {"init --db a.db --sample 12x", "--sample"},
        {"init --db none/a.db", "none/a.db"},
        {"play --db a.db", "falta el guion"},
        {"play b.play --db a.db", "b.play"},
        {"play a.play --db a.db", "a.db"},
        {"play a.play --db a.db --today 2023-02-29", "--today"},
        {"play a.play --db postgresql://host/base --user ANA", "--user no se admite"},
    };
    for (const auto& [arguments, reason] : cases) expectRefusal(arguments, reason);
    // Neither the refused init commands nor play on a missing database may have created the file.
    EXPECT_FALSE(fileExists(folder.path() / "a.db"));

    EXPECT_TRUE(plov("play --help"));
    EXPECT_THAT(output, HasSubstr("plov init --db"));
}

TEST_F(CommandLine, AFailedInitLeavesNoFile) {
    // The program's data folder would be at this path, so a plain file here makes the sample fail
    // after the other arguments were accepted.
    writeFile(folder.path() / "data", "in the way of the sample's folder");
    expectRefusal("init --db a.db --sample 3", "muestra");
    for (const auto& entry : std::filesystem::directory_iterator{folder.path()})
        EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("data", "output", "errors"));
}

TEST_P(Program, InitNeverOverwritesAndPlayNeedsItsTables) {
    const TestDatabase database{GetParam()};
    const Text db = " --db '" + database.address() + "'";
    writeFile(folder.path() / "empty.play", "# Nothing\n");
    writeFile(folder.path() / "wrong.play", "# Nothing is open\npress Aceptar\n");
    expectRefusal("play empty.play" + db, "tablas");

    // An assertion, because the steps below need the tables that init creates.
    ASSERT_TRUE(plov("init" + db)) << errors;
    // This row shows whether the second init, which must be refused, left the data alone.
    database.connect()->execute("INSERT INTO EMP (EMPLEADO) VALUES ('kept')");
    expectRefusal("init --sample 3" + db, "tabla");
    const auto connection = database.connect();
    EXPECT_TRUE(connection->query("SELECT 1 FROM EMP WHERE EMPLEADO = 'kept'")->next());

    EXPECT_TRUE(plov("play empty.play" + db)) << errors;
    // An empty script still passes through the opening and closing procedures, and enters nothing
    // else.
    EXPECT_EQ(output, "enter PLOV:INIT\nenter PLOV:KILL\n");
    expectRefusal("play wrong.play" + db, "wrong.play:2");
}

} // namespace
} // namespace plov
