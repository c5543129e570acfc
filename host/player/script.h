// A script is what a person would do, one step a line.
#pragma once

#include "runtime/desktop.h"

namespace plov {

struct Step {
    enum class Verb { Open, Set, Press, Pick, Key, Close };

    Verb verb = Verb::Close;
    Text argument; ///< the rest of the line, without the quotes around it unless the verb is Set
    Text place;    ///< "script:line"
};

using Script = std::vector<Step>;

/// Throws a Failure that names the first line that is no step.
Script parseScript(const Text& name, TextView text);

/// What a step other than Open does in that window; none when the window has no such control. Throws a Failure when
/// it has, but a person could not do it.
std::optional<Event> eventFor(const Step& step, const WindowView& window);

} // namespace plov
