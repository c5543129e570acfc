#pragma once

#include "runtime/date.h"

#include <cstdint>
#include <iterator>

namespace plov::sample {

/// Numbers that look random and are the same on every machine. Roll once in an expression: the order in which
/// arguments and operands are evaluated differs between compilers.
class Dice {
public:
    /// Each subject, such as a table, gives an employee rolls of its own.
    Dice(TextView subject, int employee) : state_{static_cast<std::uint64_t>(employee)} {
        for (const char letter : subject) state_ = next() + static_cast<unsigned char>(letter);
    }

    /// Both bounds can come up.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(highest - lowest + 1));
    }

    Date between(Date first, Date last) { return first + between(0, last - first); }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[next() % std::size(choices)];
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

} // namespace plov::sample
