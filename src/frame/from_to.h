#pragma once

#include "runtime/window.h"

namespace plov {

/// The two ends of a range, on one row.
inline Row fromTo(Text label, const Row& from, const Row& to) {
    return prompt(std::move(label)) + Row{prompt("Desde")} + from + prompt("Hasta") + to;
}

} // namespace plov
