/*
 * Handles UTF-8 text by characters rather than bytes, and converts it to and from Windows-1252.
 * Cutting, slicing and padding rest on one helper that turns a character count into a byte offset,
 * so they do not split a well-formed character. Comparison and search build on an upper-casing
 * that keeps the byte length. Blanks here are spaces alone; tabs and line breaks count as content.
 */
#include "runtime/text.h"

#include <algorithm>
#include <array>

namespace plov {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> windowsExtras{0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                                 0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t byteOffset(TextView text, std::size_t characters) {
    // A text has no more characters than bytes, so a count this large covers all of it; this also
    // settles `npos` at once.
    if (characters >= text.size()) return text.size();
    // Counts the bytes that start a character. In "Ñu", one character gives offset 2: byte 0 uses
    // up the count, byte 1 is a continuation, and byte 2 starts the next character.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (!isContinuation(text[at]) && characters-- == 0) return at;
    return text.size();
}

TextView withoutTrailingBlanks(TextView text) {
    // When nothing but blanks is found, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Writes at most three bytes, enough for codes up to 0xFFFF; the table and the single bytes of the
// caller stay below that. 0xE9 becomes C3 A9.
void appendUtf8(Text& text, char32_t code) {
    const auto put = [&](char32_t byte) { text += static_cast<char>(byte); };
    if (code < 0x80) return put(code);
    if (code < 0x800) {
        put(0xC0 | code >> 6);
    } else {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
    }
    put(0x80 | (code & 0x3F));
}

} // namespace

std::size_t length(TextView text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuation));
}

Text cut(TextView text, std::size_t width) {
    return trimRight(text.substr(0, byteOffset(text, width)));
}

Text slice(TextView text, std::size_t first, std::size_t count) {
    // Positions 0 and 1 both mean the start. The prefix goes first, so the count then runs from
    // the new beginning.
    text.remove_prefix(byteOffset(text, first > 0 ? first - 1 : 0));
    return Text{text.substr(0, byteOffset(text, count))};
}

Text fixedWidth(TextView text, std::size_t width) {
    Text result = cut(text, width);
    // `cut` leaves at most `width` characters, so the subtraction cannot wrap below zero. Bytes
    // would be the wrong measure, as an accented letter has two.
    result.append(width - length(result), ' ');
    return result;
}

Text padLeft(TextView text, std::size_t width, char fill) {
    // The minimum makes the fill zero for a text that is already wide enough, which is then
    // returned uncut.
    return Text(width - std::min(width, length(text)), fill).append(text);
}

Text trimRight(TextView text) {
    return Text{withoutTrailingBlanks(text)};
}

Text trim(TextView text) {
    // For a blank text the search gives `npos`, which `substr` would reject with an exception; the
    // minimum turns it into the end.
    return trimRight(text.substr(std::min(text.size(), text.find_first_not_of(' '))));
}

bool isBlank(TextView text) {
    return withoutTrailingBlanks(text).empty();
}

Text upper(TextView text) {
    Text result{text};
    unsigned char previous = 0;
    for (char& byte : result) {
        const auto code = static_cast<unsigned char>(byte);
        // After the lead byte C3, small and capital letters lie 0x20 apart: é is C3 A9 and É is C3
        // 89. B7 is left out because C3 B7 is the division sign, and BF because the capital of ÿ
        // lies outside this block.
        const bool smallLatin1 = previous == 0xC3 && code >= 0xA0 && code <= 0xBE && code != 0xB7;
        if ((code >= 'a' && code <= 'z') || smallLatin1) byte = static_cast<char>(code - 0x20);
        previous = code;
    }
    return result;
}

bool sameIgnoringCase(TextView a, TextView b) {
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    // Upper-casing keeps the number of bytes, so texts of different size are told apart without
    // building copies.
    return a.size() == b.size() && (a == b || upper(a) == upper(b));
}

Text searchForm(TextView text) {
    Text result = upper(text);
    if (result.find('\xC3') == Text::npos) return result;
    // Capitals suffice here because the text is already in upper case: "niño" is "NIÑO" by now and
    // leaves as "NINO".
    for (const auto& [accented, bare] :
         {std::pair{"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Ü", "U"}, {"Ñ", "N"}})
        result = replaceAll(result, accented, bare);
    return result;
}

Text replaceAll(TextView text, TextView from, TextView to) {
    Text result;
    // An empty `from` would be found at 0 forever, hence the guard. Inserted text is not searched
    // again, so `to` may contain `from`.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != TextView::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<Text> split(TextView text, char separator) {
    std::vector<Text> parts;
    for (std::size_t at = 0; (at = text.find(separator)) != TextView::npos; text.remove_prefix(at + 1))
        parts.emplace_back(text.substr(0, at));
    // The rest is added even when empty, so there is one part more than there are separators, and
    // an empty text gives one empty part. Callers may rely on `back()`.
    parts.emplace_back(text);
    return parts;
}

Text join(const std::vector<Text>& parts, TextView separator) {
    Text result;
    // The first part is known by its address, not its content, so empty parts keep their
    // separators.
    for (const Text& part : parts) result.append(&part == parts.data() ? "" : separator).append(part);
    return result;
}

void appendTo(Text& list, TextView separator, TextView part) {
    if (isBlank(part)) return;
    if (!list.empty()) list += separator;
    list += part;
}

std::u32string codePoints(TextView text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            codes += lead;
            continue;
        }
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // The smallest code that needs this many bytes; anything lower is an overlong form, such
        // as C0 80 for 0, and is refused below.
        const char32_t least = missing == 3 ? 0x10000 : missing == 2 ? 0x800 : 0x80;
        char32_t code = lead & (0x3F >> missing);
        // Stops at the first byte that does not continue the sequence, so a character cut short
        // does not swallow the one after it.
        for (; missing > 0 && at < text.size() && isContinuation(text[at]); --missing)
            code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
        const bool character = code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        // The lead byte must be valid, no byte may be missing, and the code must be neither
        // overlong, a surrogate nor above 0x10FFFF.
        codes += lead >= 0xC2 && lead <= 0xF4 && missing == 0 && character ? code : replacement;
    }
    return codes;
}

std::string toWindows1252(TextView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t code : codePoints(text)) {
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
            continue;
        }
        const auto* extra = std::ranges::find(windowsExtras, code);
        // The place in the table is the byte less 0x80, the reverse of the lookup in
        // `fromWindows1252`.
        bytes += extra == windowsExtras.end() ? '?' : static_cast<char>(0x80 + (extra - windowsExtras.begin()));
    }
    return bytes;
}

Text fromWindows1252(std::string_view bytes) {
    Text text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        appendUtf8(text, code >= 0x80 && code < 0xA0 ? windowsExtras[code - 0x80U] : code);
    }
    return text;
}

} // namespace plov
