/*
 * Reads single fields out of a row kept as raw bytes. ImageLayout turns the dictionary's type
 * declarations into sizes and adds them up, so a wrong size for one type would shift all fields
 * after it. ImageField::in cuts out the bytes at the resulting offset, and O_TIPCAMPO decodes them
 * by type. Unknown fields and undecodable values end as empty text, not as errors.
 */
#include "variables/record_image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace plov::variables {
namespace {

// A negative count becomes 0, as the cast would turn it into a huge size.
std::size_t countIn(TextView argument) {
    return static_cast<std::size_t>(std::max(toInt(argument), 0));
}

/// A type is known by the word that it contains, so CSTRING and ULONG count too.
ImageField declaredAs(const Text& declaration) {
    using enum StoredType;
    const Text type = upper(trim(declaration));
    const auto holds = [&](TextView word) { return type.find(word) != Text::npos; };
    const std::vector<Text> arguments = argumentsOf(type, 2);
    if (holds("SHORT")) return {.type = Short, .size = 2};
    if (holds("REAL")) return {.type = Real, .size = 8};
    if (holds("BYTE")) return {.type = Byte, .size = 1};
    if (holds("LONG") || type == "DATE" || type == "TIME") return {.type = Long, .size = 4};
    // DECIMAL(9,2) takes 9 / 2 + 1 = 5 bytes: nine digits and a half-byte for the sign.
    if (holds("DECIMAL"))
        return {.type = Packed, .size = countIn(arguments[0]) / 2 + 1, .places = countIn(arguments[1])};
    if (holds("STRING")) return {.type = String, .size = countIn(arguments[0])};
    // An unknown type has size 0 and so does not move the fields after it.
    return {};
}

// Starts from the last byte, so 34 12 in hexadecimal gives 0x1234 on any machine.
std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

Text realText(double value) {
    constexpr double beyondAnyAmount = 1e27;
    // NaN fails this comparison too, and gives empty text like an infinity.
    return std::abs(value) < beyondAnyAmount ? concat(value) : Text{};
}

/// Two digits to a byte. The sign is the first half-byte, unless the last one is no digit: then it is that one.
Text packedText(std::string_view bytes, std::size_t places) {
    constexpr TextView halves = "0123456789ABCDEF";
    Text digits;
    for (const unsigned char byte : bytes) digits += {halves[byte >> 4], halves[byte & 15]};
    // Also catches empty input, on which back() below would be undefined.
    if (places >= digits.size()) return {};

    const bool signLast = digits.back() > '9';
    // With two places, the bytes 01 23 45 give 123.45 and 12 34 5D give -123.45.
    const bool negative = signLast ? digits.back() == 'B' || digits.back() == 'D' : digits.front() != '0';
    digits.erase(signLast ? digits.size() - 1 : 0, 1);
    digits.insert(digits.size() - places, 1, '.');
    const auto number = Decimal::parse(digits.erase(0, digits.find_first_not_of('0')).insert(0, 1, '0'));
    return number ? (negative ? -*number : *number).plain() : Text{};
}

} // namespace

std::vector<Text> argumentsOf(TextView text, std::size_t count) {
    if (const std::size_t opening = text.find('('); opening != TextView::npos) text.remove_prefix(opening + 1);
    std::vector<Text> arguments = split(text, ',');
    const std::size_t closing = arguments.back().find(')');
    // Only the last part can hold the closing parenthesis: "F(a,b" gives "a" and an empty text.
    arguments.back().resize(closing == Text::npos ? 0 : closing);
    arguments.resize(count);
    for (Text& argument : arguments) argument = cut(argument, 20);
    return arguments;
}

Text O_TIPCAMPO(StoredType type, std::size_t places, std::string_view bytes) {
    switch (type) {
    case StoredType::String: return trimRight(fromWindows1252(bytes.substr(0, bytes.find('\0'))));
    case StoredType::Byte: return concat(littleEndian(bytes));
    case StoredType::Short: return concat(static_cast<std::int16_t>(littleEndian(bytes)));
    case StoredType::Long: return concat(static_cast<std::int32_t>(littleEndian(bytes)));
    case StoredType::Real: return realText(std::bit_cast<double>(littleEndian(bytes)));
    case StoredType::Packed: return packedText(bytes, places);
    case StoredType::None: break;
    }
    return {};
}

Text ImageField::in(std::string_view image) const {
    // substr would throw for an offset beyond the end.
    if (offset >= image.size()) return {};
    const std::string_view bytes = image.substr(offset, size);
    return bytes.size() == size || type == StoredType::String ? O_TIPCAMPO(type, places, bytes) : Text{};
}

ImageLayout::ImageLayout(const std::vector<KAVEL::VRH>& rows) {
    std::size_t end = 0;
    for (const KAVEL::VRH& VRH : rows) {
        ImageField next = declaredAs(VRH.TIPO);
        next.offset = end;
        next.isDate = upper(VRH.PICTURE).find("@D") != Text::npos;
        end += next.size;
        // For a repeated name the first entry stays, yet the repeated field still takes up its
        // bytes.
        fields_.emplace(upper(trimRight(VRH.CAMPO)), next);
    }
}

ImageField ImageLayout::field(TextView name) const {
    const auto found = fields_.find(upper(trimRight(name)));
    return found == fields_.end() ? ImageField{} : found->second;
}

} // namespace plov::variables
