/*
 * Replaces characters code point by code point and writes the result back as UTF-8. Escaping runs
 * on that result byte by byte, since a markup character is one ASCII byte and never part of a
 * longer sequence.
 */
#include "runtime/markup.h"

namespace plov {
namespace {

void appendUtf8(Text& text, char32_t code) {
    if (code < 0x80) return text.push_back(static_cast<char>(code));
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shift leaves `following` + 1 high ones in the low byte: for U+00E9, 0xFF80 >> 1 is
    // 0x7FC0, so the bytes are 0xC3 and then 0xA9.
    text += static_cast<char>(0xFF80U >> following | code >> 6 * following);
    for (int left = following; left-- > 0;) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
}

char32_t allowed(char32_t code) {
    if (code < ' ') return code == '\t' || code == '\n' ? code : ' ';
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return surrogate || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF ? 0xFFFD : code;
}

} // namespace

Text xmlCharacters(TextView text) {
    Text result;
    for (const char32_t code : codePoints(text)) appendUtf8(result, allowed(code));
    return result;
}

Text xmlEscaped(TextView text) {
    Text result;
    for (const char byte : xmlCharacters(text)) {
        switch (byte) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result += byte;
        }
    }
    return result;
}

} // namespace plov
