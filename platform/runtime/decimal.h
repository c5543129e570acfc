#pragma once

#include "runtime/text.h"

#include <compare>
#include <concepts>
#include <optional>

namespace plov {

/// An exact decimal with nine places and 28 whole digits. Halves round away from zero.
class Decimal {
public:
    static constexpr int places = 9;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_{Units{whole} * one} {}

    /// The decimal value that a floating-point figure stands for: its first 15 digits. 2.675 is 2.675.
    explicit Decimal(double value);

    /// Reads [sign]digits[.digits] between blanks; anything else is no value.
    static std::optional<Decimal> parse(TextView text);

    Decimal rounded(int toPlaces = 0) const;
    Decimal truncated() const;
    double toDouble() const;

    /// The whole part, held to the range of an int.
    int toInt() const;

    /// No exponent, no separators, no trailing zeros.
    Text plain() const;

    /// Rounded, with exactly that many places and no separators.
    Text fixed(int toPlaces) const;

    constexpr auto operator<=>(const Decimal&) const = default;
    constexpr Decimal operator-() const { return fromUnits(-units_); }
    constexpr Decimal& operator+=(Decimal other) { return *this = *this + other; }
    constexpr Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return fromUnits(a.units_ + b.units_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return fromUnits(a.units_ - b.units_); }
    friend Decimal operator*(Decimal a, Decimal b);

    /// A zero divisor gives 0.
    friend Decimal operator/(Decimal a, Decimal b);

private:
    __extension__ using Units = __int128;
    static constexpr long long one = 1'000'000'000;

    static constexpr Decimal fromUnits(Units units) {
        Decimal result;
        result.units_ = units;
        return result;
    }

    Units units_ = 0;
};

/// What a decimal field with that many places holds after it is given `value`.
Decimal rounded(double value, int places);

/// A zero divisor makes that one figure 0.
double quotient(double dividend, double divisor);

/// The next whole number up. Binary noise does not count: 3.0000000001 is 3.
int roundUp(double value);

} // namespace plov
