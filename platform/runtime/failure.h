// The two ways in which work stops early. Both are caught where a procedure starts, never by a report's own code.
#pragma once

#include "runtime/text.h"

#include <optional>
#include <stdexcept>

namespace plov {

/// Something went wrong that the user must know about. `what()` is the Spanish text of the stop message.
class Failure : public std::runtime_error {
public:
    explicit Failure(const Text& message, Text forClipboard = {})
        : std::runtime_error{message}, clipboard{std::move(forClipboard)} {}

    /// One whose stop message has that caption (blank too) in place of the failed procedure's name.
    static Failure captioned(const Text& message, Text caption) {
        Failure failure{message};
        failure.caption = std::move(caption);
        return failure;
    }

    Text clipboard; ///< put on the clipboard unless empty: the statement that failed
    std::optional<Text> caption;
};

/// The user cancelled the run.
class Cancelled : public std::exception {};

} // namespace plov
