// The least that an application does to use the installed module. It plays a script in place of showing windows.
//
//     embedding DATABASE USER SCRIPT
#include "dictionary/context.h"
#include "icu/spanish_names.h"
#include "mail/smtp_mailer.h"
#include "player/player.h"
#include "qt/qt_front_end.h"
#include "runtime/settings.h"
#include "siblings/tornis.h"
#include "sqlite/sqlite_database.h"
#include "workbook/office_files.h"

#include <iostream>

extern "C" {
void PLOV_INIT(plov::ErrorClass* errors, plov::INIClass* settings);
void PLOV_WINPLANILLA(plov::Context* run);
void PLOV_KILL();
}

// The handler of this function-level try runs after the locals of the body have been destroyed, so
// it uses nothing but the exception.
int main(int argc, char** argv) try {
    using namespace plov;
    if (argc != 4) throw Failure{"uso: embedding BASE USUARIO GUION"};

    QtApplication qt{QtApplication::Mode::Headless};
    Player player{std::cout};
    const auto office = makeOffice();
    const auto mailer = makeMailer();
    const Path here = std::filesystem::current_path();
    // What is lent here is declared before the session and so destroyed after it. `connect` opens
    // the database anew at each call.
    Session session{{.desktop = player,
                     .printer = qt.printer(),
                     .office = *office,
                     .mailer = *mailer,
                     .connect = [&] { return openSqlite(argv[1], false); },
                     .nameOrder = spanishNames,
                     .workFolder = here,
                     .documentsFolder = here,
                     .dataFolder = here}};

    INIClass settings{"aplicacion.ini"};
    // The order matters: initialise, sign the user in, then open procedures, as the host's own
    // Module::start does.
    PLOV_INIT(nullptr, &settings);
    session.call([&](Context& run) { TORNIS::signIn(run, argv[2]); });
    // The window is passed as the first procedure, so it starts before the script's first step and
    // the script needs no `open` for it.
    player.play(parseScript(argv[3], readFile(argv[3])), session, [](Context& run) { PLOV_WINPLANILLA(&run); });
    PLOV_KILL();
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
