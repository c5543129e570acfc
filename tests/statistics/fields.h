#pragma once

#include "support/scenario.h"

namespace plov {

/// Some fields, counted from 1, of each line of a text file, joined by a blank.
inline Lines fieldsOf(const Lines& lines, const std::vector<std::size_t>& numbers) {
    Lines result;
    for (const Text& line : lines) {
        Text chosen;
        for (const std::size_t number : numbers) appendTo(chosen, " ", split(line, ',').at(number - 1));
        result.push_back(chosen);
    }
    return result;
}

} // namespace plov
