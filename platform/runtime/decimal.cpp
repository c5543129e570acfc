/*
 * Does decimal arithmetic on 128-bit integers that count billionths. Doubles come in through a
 * constructor that drops their binary noise, and texts through `parse`. Products, quotients and
 * roundings share `divideRounding`, which gives them one rule for halves. Where an exact
 * intermediate result might not fit in 128 bits, multiplication and division go through doubles
 * and keep about 15 digits.
 */
#include "runtime/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace plov {
namespace {

__extension__ using Wide = __int128;

// With nine places this makes at most 37 digits, which fit in 128 bits.
constexpr int maxWholeDigits = 28;
constexpr double largest = 9.99999999999999e27;
constexpr std::array<long long, 10> powersOfTen{1,       10,        100,        1000,        10'000,
                                                100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// The exponent is clamped to the table, so asking `rounded` for more than nine places changes
// nothing, and for fewer than none rounds to a whole number.
long long powerOfTen(int exponent) {
    return powersOfTen[static_cast<std::size_t>(std::clamp(exponent, 0, Decimal::places))];
}

Wide magnitude(Wide value) {
    return value < 0 ? -value : value;
}

// Adds half the divisor to the magnitude before the truncating division, then restores the sign:
// -25 by 10 is (25 + 5) / 10 = 3, so -3. The divisor must not be 0.
Wide divideRounding(Wide dividend, Wide divisor) {
    const Wide result = (magnitude(dividend) + magnitude(divisor) / 2) / magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -result : result;
}

// Takes no negative value. std::to_string has no 128-bit form, so 18 digits are split off at a
// time; the padding keeps the zeros inside the number.
Text digitsOf(Wide value) {
    constexpr long long chunk = 1'000'000'000'000'000'000;
    if (value < chunk) return std::to_string(static_cast<long long>(value));
    return digitsOf(value / chunk) + padLeft(digitsOf(value % chunk), 18, '0');
}

} // namespace

Decimal::Decimal(double value) {
    // Infinity and NaN become 0.
    if (!std::isfinite(value)) return;
    const double size = std::min(std::abs(value), largest);
    const double whole = std::floor(size);
    int kept = places;
    // Six whole digits leave room for all nine places; each further one costs a place, to stay
    // within 15 digits. 1234567.x keeps eight.
    for (double limit = 1e6; kept > 0 && whole >= limit; limit *= 10) --kept;
    const long long fraction = std::llround((size - whole) * static_cast<double>(powerOfTen(kept)));
    // A fraction that rounded up to a full unit carries into the whole part by this addition.
    units_ = static_cast<Units>(whole) * one + Units{fraction} * powerOfTen(places - kept);
    if (value < 0) units_ = -units_;
}

std::optional<Decimal> Decimal::parse(TextView text) {
    const Text trimmed = trim(text);
    text = trimmed;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::size_t point = std::min(text.find('.'), text.size());
    const TextView whole = text.substr(0, point);
    const TextView fraction = text.substr(std::min(point + 1, text.size()));
    const auto allDigits = [](TextView part) { return part.find_first_not_of("0123456789") == TextView::npos; };
    // "5." and ".5" pass, "." alone does not. Leading zeros count towards the 28 digits.
    if (whole.size() + fraction.size() == 0 || whole.size() > maxWholeDigits) return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;

    Units units = 0;
    for (const char digit : whole) units = units * 10 + (digit - '0');
    for (std::size_t at = 0; at < places; ++at) units = units * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
    // The tenth place alone decides the rounding; this may carry into the whole part.
    if (fraction.size() > places && fraction[places] >= '5') ++units;
    return fromUnits(negative ? -units : units);
}

Decimal Decimal::rounded(int toPlaces) const {
    // For 2.675 to two places the step is 10,000,000 units: 267.5 steps round to 268, which is
    // 2.68.
    const long long step = powerOfTen(places - toPlaces);
    return fromUnits(divideRounding(units_, step) * step);
}

Decimal Decimal::truncated() const {
    return fromUnits(units_ / one * one);
}

double Decimal::toDouble() const {
    // One division of two exact doubles gives the nearest double, the one that a database reads from the same digits.
    int dropped = 0;
    while (magnitude(units_) >> 53 >= powerOfTen(dropped) && dropped < places) ++dropped;
    // Below 2^53 the units are exact in a double. Otherwise the loop has counted how many final
    // digits must go, nine at most.
    if (dropped == 0) return static_cast<double>(static_cast<long long>(units_)) / one;
    // Digits other than zero cannot be dropped without changing the value, so the division is done
    // in long double.
    if (units_ % powerOfTen(dropped) != 0) return static_cast<double>(static_cast<long double>(units_) / one);
    const Units shortened = units_ / powerOfTen(dropped);
    return static_cast<double>(shortened) / static_cast<double>(powerOfTen(places - dropped));
}

int Decimal::toInt() const {
    return static_cast<int>(std::clamp<Units>(units_ / one, INT_MIN, INT_MAX));
}

Text Decimal::fixed(int toPlaces) const {
    toPlaces = std::clamp(toPlaces, 0, places);
    const Units scaled = divideRounding(units_, powerOfTen(places - toPlaces));
    const auto decimals = static_cast<std::size_t>(toPlaces);
    // The padding guarantees a digit before the point: 5 hundredths become "005", then "0.05".
    Text text = padLeft(digitsOf(magnitude(scaled)), decimals + 1, '0');
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    // The sign is that of the rounded figure, so -0.001 to two places is "0.00", not "-0.00".
    return scaled < 0 ? '-' + text : text;
}

Text Decimal::plain() const {
    Text text = fixed(places);
    // `fixed(places)` always writes a point, which stops the trimming: 100 goes through "100." and
    // keeps its own zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

Decimal operator*(Decimal a, Decimal b) {
    Wide product = 0;
    // The raw product counts units of 10^-18. The bound below the full range leaves room for the
    // half that `divideRounding` adds.
    if (__builtin_mul_overflow(a.units_, b.units_, &product) || magnitude(product) > (Wide{1} << 126))
        return Decimal{a.toDouble() * b.toDouble()};
    return Decimal::fromUnits(divideRounding(product, Decimal::one));
}

Decimal operator/(Decimal a, Decimal b) {
    if (b == 0) return 0;
    // Up to 2^95, multiplying by `one`, which is below 2^30, still fits.
    if (magnitude(a.units_) > (Wide{1} << 95)) return Decimal{a.toDouble() / b.toDouble()};
    return Decimal::fromUnits(divideRounding(a.units_ * Decimal::one, b.units_));
}

Decimal rounded(double value, int places) {
    return Decimal{value}.rounded(places);
}

double quotient(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

int roundUp(double value) {
    const Decimal exact{value};
    // A negative figure is never above its truncated value, so -2.5 goes to -2 without the added
    // 1.
    return (exact > exact.truncated() ? exact + 1 : exact).toInt();
}

} // namespace plov
