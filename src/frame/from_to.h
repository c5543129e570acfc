#pragma once

#include "common/periods.h"
#include "runtime/window.h"

namespace plov {

/// The two ends of a range, on one row.
inline Row fromTo(Text label, const Row& from, const Row& to) {
    return prompt(std::move(label)) + Row{prompt("Desde")} + from + prompt("Hasta") + to;
}

// For the first end of a range: a second end that is still blank takes its value.

inline Handler fillsBlank(const Text& first, Text& second) {
    return [&first, &second] {
        if (isBlank(second)) second = first;
    };
}

inline Handler fillsBlank(const Date& first, Date& second) {
    return [&first, &second] {
        if (!second) second = first;
    };
}

inline Handler fillsBlankLastPeriod(GlobalFields& GLO) {
    return [&GLO] {
        if (isBlank(GLO.ANO_H)) setPeriod(GLO, WhichPeriod::To, periodOf(GLO, WhichPeriod::From));
    };
}

} // namespace plov
