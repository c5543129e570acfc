/*
 * Carries out init, play and the desktop program for a parsed command line. Connections come from
 * a Connect factory, so whoever needs one opens its own. Play and desktop follow one course:
 * checkedUser opens a connection to test the database and learn the user, Qt and the desktop are
 * set up, and a Module is built over them, started, used and stopped. The desktop program may
 * first call initDatabase to make its sample company.
 */
#include "host/commands.h"

#include "common/module.h"
#include "dictionary/schema.h"
#include "host/account.h"
#include "host/launcher.h"
#include "icu/spanish_names.h"
#include "mail/smtp_mailer.h"
#include "player/player.h"
#include "postgres/postgres_database.h"
#include "qt/qt_front_end.h"
#include "runtime/settings.h"
#include "sample/sample.h"
#include "siblings/tornis.h"
#include "sqlite/sqlite_database.h"
#include "workbook/office_files.h"

#include <iostream>

namespace plov {
namespace {

namespace fs = std::filesystem;

constexpr int firstSampleSize = 200;
// Hundredths of a second since midnight: 12 * 60 * 60 * 100 = 4,320,000.
constexpr int noon = 12 * 60 * 60 * 100;

Path madeFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw fileFailure("crear", folder, error.value());
    // Made absolute, so the path keeps its meaning if the working folder changes.
    return fs::absolute(folder).lexically_normal();
}

Text userOf(const CommandLine& line, const Database& database) {
    if (line.onPostgres()) return database.loginUser();
    return line.user.empty() ? loginName() : line.user;
}

// The connection serves only this check and closes on return. An exception from the check ends the
// command before a Module exists.
Text checkedUser(const CommandLine& line, const Connect& connect) {
    const auto database = connect();
    KAVEL::checkDatabase(*database);
    return userOf(line, *database);
}

void createTables(const CommandLine& line, Database& database) {
    if (!line.sample) return KAVEL::createDatabase(database, userOf(line, database));

    const Path folder = dataFolder() / "muestra";
    // Noted before the folder is made: after a failure it is removed only if this run created it.
    const bool existed = fs::exists(folder);
    try {
        KAVEL::createDatabase(database, userOf(line, database),
                              [&](Database& empty) { addSampleCompany(empty, *line.sample, madeFolder(folder)); });
    } catch (...) {
        std::error_code ignored;
        if (!existed) fs::remove_all(folder, ignored);
        throw;
    }
}

std::function<Moment()> clockFor(const CommandLine& line) {
    if (!line.today) return localNow;
    // Gives the same moment at each call, so time stands still during the run.
    return [today = *line.today] { return Moment{today, noon}; };
}

/// The module, with all that the host lends it.
class Module {
public:
    Module(const CommandLine& line, const Connect& connect, Text user, Desktop& desktop, Printer& printer,
           const Path& folder)
        : user_{std::move(user)}, session_{{.desktop = desktop,
                                            .printer = printer,
                                            .office = *office_,
                                            .mailer = *mailer_,
                                            .connect = connect,
                                            .nameOrder = spanishNames,
                                            .now = clockFor(line),
                                            .workFolder = folder,
                                            .documentsFolder = folder,
                                            .dataFolder = dataFolder()}} {}

    /// Starts the module and signs the user in.
    Session& start() {
        session_.platform.desktop.entered("PLOV:INIT");
        PLOV::INIT(nullptr, &settings_);
        session_.call([&](Context& run) { TORNIS::signIn(run, user_); });
        return session_;
    }

    void stop() {
        session_.platform.desktop.entered("PLOV:KILL");
        PLOV::KILL();
    }

private:
    const Text user_;
    // Also creates the data folder, which the session is given further down.
    INIClass settings_{madeFolder(dataFolder()) / "PLOV.INI"};
    const std::unique_ptr<Office> office_ = makeOffice();
    const std::unique_ptr<Mailer> mailer_ = makeMailer();
    // Must stay below the office and the mailer: members are initialised in the order of
    // declaration, and the session is given `*office_` and `*mailer_`. It is also destroyed before
    // them.
    Session session_;
};

} // namespace

Connect connectorFor(const CommandLine& line) {
    // Each factory holds its own copy of the address or path, so it may outlive `line`.
    if (line.onPostgres()) return [address = line.database] { return openPostgres(address); };
    return [file = Path{line.database}] { return openSqlite(file, false); };
}

void initDatabase(const CommandLine& line) {
    if (line.onPostgres() || fs::exists(line.database)) return createTables(line, *connectorFor(line)());
    // A new file is built under a temporary path. The connection to it closes as soon as
    // createTables returns, before replaceFile goes on.
    replaceFile(line.database, [&](const Path& temporary) { createTables(line, *openSqlite(temporary, true)); });
}

void playScript(const CommandLine& line, const Connect& connect) {
    // Parsed first, so a malformed script fails before the database is opened.
    const Script script = parseScript(line.script.string(), readFile(line.script));
    const Text user = checkedUser(line, connect);
    QtApplication qt{QtApplication::Mode::Headless};
    Player player{std::cout};
    Module module{line, connect, user, player, qt.printer(), madeFolder(line.out)};
    try {
        player.play(script, module.start());
    } catch (const Failure&) {
        // When play throws, it has already joined its threads, so none of the script's procedures
        // is still running as the module stops.
        module.stop();
        throw;
    }
    module.stop();
}

void runDesktop(CommandLine line) {
    if (!hasDisplay()) throw Failure{"no hay pantalla en la que abrir el programa; plov play funciona sin ella"};
    if (line.database.empty()) {
        line.database = madeFolder(dataFolder()) / "muestra.db";
        if (!fs::exists(line.database)) initDatabase({.database = line.database, .sample = firstSampleSize});
    }
    // Made only now because connectorFor copies the database path, which may just have been filled
    // in.
    const Connect connect = connectorFor(line);
    const Text user = checkedUser(line, connect);
    QtApplication qt{QtApplication::Mode::Windows};
    Module module{line, connect, user, qt.desktop(), qt.printer(), documentsFolder()};
    qt.run([&] { showLauncher(module.start()); });
    module.stop();
}

} // namespace plov
