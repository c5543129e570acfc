/*
 * Stores a page as an unlabelled run of binary fields, reads it back, and estimates text widths
 * from fixed tables. writePage and readPage must name the same fields in the same order: apart
 * from the count before each list of marks, nothing in the bytes tells where a field belongs. A
 * change to a mark's fields therefore has to be made in both.
 */
#include "runtime/page.h"

#include "runtime/bytes.h"

#include <array>
#include <cmath>

namespace plov {
namespace {

// Advance widths of the characters from " " to "~", in thousandths of the type size.
constexpr std::array<short, 95> arialWidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};

// The same in bold: not a constant share wider, since "i" grows by a quarter and "e" not at all.
constexpr std::array<short, 95> arialBoldWidths{
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

template <class Mark, class Put>
void putMarks(std::string& bytes, const std::vector<Mark>& marks, Put putRest) {
    // The count goes first and each mark starts with its box, which is how readPage takes them;
    // `putRest` adds what is special to the kind of mark.
    putBytes(bytes, static_cast<std::uint32_t>(marks.size()));
    for (const Mark& mark : marks) {
        putBytes(bytes, mark.box);
        putRest(mark);
    }
}

} // namespace

void writePage(const Page& page, const Path& file) {
    std::string bytes;
    putBytes(bytes, page.paper);
    putBytes(bytes, page.typeface);
    putBytes(bytes, page.colour);
    putBytes(bytes, page.italic);
    putMarks(bytes, page.texts, [&](const TextMark& mark) {
        putBytes(bytes, mark.text);
        putBytes(bytes, mark.size);
        putBytes(bytes, mark.align);
        putBytes(bytes, mark.bold);
        putBytes(bytes, mark.withoutSeparators);
    });
    putMarks(bytes, page.rules, [](const RuleMark&) {});
    putMarks(bytes, page.images, [&](const ImageMark& mark) { putBytes(bytes, mark.file); });
    writeFile(file, bytes);
}

Page readPage(const Path& file) {
    const std::string bytes = readFile(file);
    ByteReader in{bytes};
    // Braces evaluate their items from left to right, so the fields are taken in the order in
    // which they were written. Function arguments in parentheses would not promise that.
    Page page{in.take<Paper>(), in.take<Text>(), in.take<std::uint32_t>(), in.take<bool>()};
    for (auto count = in.take<std::uint32_t>(); count > 0; --count)
        page.texts.push_back(
            {in.take<Box>(), in.take<Text>(), in.take<float>(), in.take<Align>(), in.take<bool>(), in.take<Text>()});
    for (auto count = in.take<std::uint32_t>(); count > 0; --count) page.rules.push_back({in.take<Box>()});
    for (auto count = in.take<std::uint32_t>(); count > 0; --count)
        page.images.push_back({in.take<Box>(), in.take<Text>()});
    return page;
}

bool dropsSeparators(const TextMark& mark, double width) {
    // For a text 1000 wide the limit is 700: a box of 700 keeps the separators and one of 699
    // drops them. Without a second form there is nothing to switch to.
    return !mark.withoutSeparators.empty() && mark.box.width < narrowestWithSeparators * width;
}

int textWidth(TextView text, float size, bool bold) {
    constexpr int otherCharacter = 667;
    const auto& widths = bold ? arialBoldWidths : arialWidths;
    int units = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // A UTF-8 continuation byte adds nothing, so "ñ", two bytes long, counts once, at the
        // width of `otherCharacter`.
        if (code >= ' ' && code <= '~')
            units += widths[code - ' '];
        else if ((code & 0xC0) != 0x80)
            units += otherCharacter;
    }
    // Thousandths of the type size times points over 72 are already thousandths of an inch. "AB"
    // at 8 points is 1334 * 8 / 72 = 148.2, rounded up to 149 so that the box is not too narrow.
    return static_cast<int>(std::ceil(units * size / 72));
}

} // namespace plov
