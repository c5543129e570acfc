#pragma once

#include "runtime/date.h"
#include "runtime/files.h"

namespace plov {

struct CommandLine {
    enum class Command { Desktop, Init, Play, Help };

    Command command = Command::Desktop;
    Text database; ///< an SQLite file or a PostgreSQL address; blank for the user's sample company
    Text user;
    std::optional<int> sample;
    Path script;
    Path out = ".";
    std::optional<Date> today;

    bool onPostgres() const { return database.starts_with("postgresql://") || database.starts_with("postgres://"); }
};

/// Throws a Failure that says what is wrong with the arguments.
CommandLine parseCommandLine(const std::vector<Text>& arguments);

TextView helpText();

} // namespace plov
