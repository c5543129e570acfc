#pragma once

#include "dictionary/context.h"

namespace plov {

/// What an answer of `Desktop::launch` means; blank for a success and for a code that has no text.
Text launchFailure(int code);

/// Opens a file with its associated program, and explains a failure.
void ShellOpen(Context& run, const Path& file);

/// "Para el proceso de <name><today>", the first line of most process logs.
Text processLine(const Context& run, const Text& name);

/// Starts the process log anew with `firstLine` and the user's line, runs `work`, and opens the log if that added to
/// it.
void withProcessLog(Context& run, const Text& firstLine, const std::function<void()>& work);

} // namespace plov
