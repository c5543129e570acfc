/*
 * Turns values into the fixed-width fields of a text export and puts them into the line.
 * exportField picks the number, date or plain text path by the definition row's format, and
 * placeField writes the result at its position. Neither keeps any state, so the caller holds the
 * line.
 */
#include "distribution/export_field.h"

#include "runtime/picture.h"

#include <algorithm>

namespace plov::distribution {
namespace {

constexpr int lineWidth = 5000;

/// Only some widths are filled, and those lose their decimals. In any other a number stands as it is, at the left.
bool isFilled(std::size_t width, bool left) {
    return width >= 9 && width <= (left ? 14U : 15U);
}

// REAL2D drops the decimal point: 12.5 becomes 1250, and right-aligned in width 10 "0000001250".
// REAL2DP gives 12.50 before any filling.
std::optional<Text> numberField(const Text& kind, const Text& value, std::size_t width, bool left) {
    const Decimal number = Value{value}.number();
    Text text = kind == "REAL2D" ? (number * 100).fixed(0) : kind == "REAL2DP" ? number.fixed(2) : value;
    const auto fits = [&] { return length(text.substr(0, text.find('.'))) <= width; };
    if (!fits()) return std::nullopt;
    if (!isFilled(width, left)) return cut(text, width);

    if (kind == "REAL") text = cut(text, width);
    // Cutting can end on the point: "123456789.5" in width 10 leaves "123456789.".
    if (text.ends_with('.')) text.pop_back();
    text = format(Value{text}.number(), concat(left ? "@n_" : "@n0", width));
    return fits() ? std::optional{text} : std::nullopt;
}

// For 5 March 2024 the results are 20240305, 05032024 and, for the remaining kind, 03052024. No
// date gives an empty text.
Text dateField(const Text& kind, Date date) {
    if (!date) return {};
    const Text day = format(date.day(), "@n02"), month = format(date.month(), "@n02"), year = concat(date.year());
    return kind == "FECHAAMD" ? year + month + day : kind == "FECHADMA" ? day + month + year : month + day + year;
}

} // namespace

std::optional<Text> exportField(const KAVEL::CRG& CRG, const Text& value) {
    if (isBlank(value) || CRG.LONGITUD <= 0) return Text{};
    const auto width = static_cast<std::size_t>(std::min(CRG.LONGITUD, lineWidth));
    const Text kind = upper(trim(CRG.FORMATO));
    const bool left = sameIgnoringCase(trim(CRG.ALINEACION), "Izquierda");
    if (kind == "REAL" || kind == "REAL2D" || kind == "REAL2DP") return numberField(kind, trim(value), width, left);

    const bool isDate = kind == "FECHAAMD" || kind == "FECHADMA" || kind == "FECHAMDA";
    const Text text = cut(isDate ? dateField(kind, Value{value}.date()) : trim(value), width);
    return left ? text : padLeft(text, width);
}

void placeField(Text& line, int position, const Text& field) {
    // Position 0 or below counts as 1. Beyond 5000 the field falls outside the line and is cut
    // off.
    const auto before = static_cast<std::size_t>(std::clamp(position, 1, lineWidth + 1) - 1);
    line = cut(fixedWidth(line, before) + field, lineWidth);
}

} // namespace plov::distribution
