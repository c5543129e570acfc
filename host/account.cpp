/*
 * Asks the environment and the password database anew at each call, keeping no state, to tell who
 * the user is and where the folders lie.
 */
#include "host/account.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace plov {
namespace {

Text environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

Path homeFolder() {
    // An empty HOME counts as unset, since environment() gives the same empty text for both.
    if (const Text home = environment("HOME"); !home.empty()) return home;
    if (const passwd* account = getpwuid(geteuid())) return account->pw_dir;
    throw Failure{"no se conoce la carpeta del usuario: defina HOME"};
}

} // namespace

Text loginName() {
    const passwd* account = getpwuid(geteuid());
    return account != nullptr ? account->pw_name : std::to_string(geteuid());
}

Path dataFolder() {
    const Path chosen = environment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over in favour of the home folder; `/srv/d`
    // gives `/srv/d/plov`.
    return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / "plov";
}

Path documentsFolder() {
    std::error_code ignored;
    for (const char* name : {"Documentos", "Documents"})
        if (std::filesystem::is_directory(homeFolder() / name, ignored)) return homeFolder() / name;
    return homeFolder();
}

bool hasDisplay() {
    return !(environment("DISPLAY") + environment("WAYLAND_DISPLAY") + environment("QT_QPA_PLATFORM")).empty();
}

} // namespace plov
