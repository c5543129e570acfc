// The program's three commands. Each throws a Failure, in words for the user, when it cannot do its work.
#pragma once

#include "host/command_line.h"
#include "runtime/database.h"

namespace plov {

using Connect = std::function<std::unique_ptr<Database>()>;

/// Makes connections to the command line's database, which must exist.
Connect connectorFor(const CommandLine& line);

void initDatabase(const CommandLine& line);
void playScript(const CommandLine& line, const Connect& connect);
void runDesktop(CommandLine line);

} // namespace plov
