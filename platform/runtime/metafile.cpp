/*
 * Turns a page into a byte string of metafile records. The constructor emits the set-up:
 * coordinate range, text state, white sheet and the pen for rules. The draw overloads then append
 * the records of one mark each, and finish() closes the list and puts the headers in front, which
 * need the total length and the longest record. Pictures go in first, so that rules and texts lie
 * on top of them.
 */
#include "runtime/metafile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plov {
namespace {

enum class Function : std::uint16_t {
    End = 0x0000,
    SetBkMode = 0x0102,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    PatBlt = 0x061D,
    ExtTextOut = 0x0A32,
    StretchDib = 0x0F43,
};

using Pixels = std::vector<std::vector<std::uint32_t>>;

/// 16-bit numbers, low byte first. A 32-bit number is its low word and then its high word.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

std::string doubleWord(std::size_t value) {
    return words({static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)});
}

/// Fills with zeros up to a multiple of `unit` bytes.
std::string padded(std::string bytes, std::size_t unit) {
    bytes.resize((bytes.size() + unit - 1) / unit * unit);
    return bytes;
}

/// A 24-bit bitmap: its header, then its rows from the bottom up.
std::string bitmapOf(const Pixels& pixels) {
    std::string rows;
    for (auto row = pixels.rbegin(); row != pixels.rend(); ++row) {
        std::string line;
        // The low three bytes of 0xRRGGBB come out as blue, green, red, the order a 24-bit bitmap
        // wants. Each row is then filled to 4 bytes: 3 pixels make 9 bytes, stored as 12.
        for (const std::uint32_t pixel : *row) line.append(doubleWord(pixel), 0, 3);
        rows += padded(line, 4);
    }
    return doubleWord(40) + doubleWord(pixels.front().size()) + doubleWord(pixels.size()) + words({1, 24}) +
           doubleWord(0) + doubleWord(rows.size()) + std::string(16, '\0') + rows;
}

class Metafile {
public:
    // Up to 32000 thousandths a side, one unit is a thousandth of an inch. A side of 44000 gives
    // 727 units an inch, so its far edge is at 31988 and still fits a signed 16-bit number. The 1
    // keeps an empty paper from dividing by zero.
    explicit Metafile(const Page& page)
        : page_{page}, perInch_{std::min(1000, 32'000'000 / std::max({page.paper.width, page.paper.height, 1}))} {
        constexpr int solid = 0, transparent = 1, onBaseline = 24, ruleWidth = 7;
        constexpr std::size_t white = 0xFFFFFF, copyBrush = 0x00F00021;
        // Metafile records hold their parameters last one first, so height comes before width and
        // y before x, here and in the drawing records.
        const std::string size = words({units(page.paper.height), units(page.paper.width)});
        const std::uint32_t rgb = page.colour;
        record(Function::SetWindowOrg, words({0, 0}));
        record(Function::SetWindowExt, size);
        record(Function::SetBkMode, words({transparent, 0}));
        // The record wants red in the lowest byte, so 0x112233 is written as 0x332211.
        record(Function::SetTextColor, doubleWord((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF)));
        record(Function::SetTextAlign, words({onBaseline, 0}));
        // A white sheet, or readers would crop the page to its marks.
        record(Function::CreateBrush, words({solid}) + doubleWord(white) + words({0}));
        // Objects are selected by slot number, in order of creation: the brush is 0 and the pen
        // below is 1. Creating anything before them would shift both.
        record(Function::SelectObject, words({0}));
        record(Function::PatBlt, doubleWord(copyBrush) + size + words({0, 0}));
        record(Function::CreatePen, words({solid, units(ruleWidth), 0, 0, 0}));
        record(Function::SelectObject, words({1}));
    }

    void draw(const RuleMark& rule) {
        const Box& box = rule.box;
        record(Function::MoveTo, words({units(box.y), units(box.x)}));
        record(Function::LineTo, words({units(box.y + box.height), units(box.x + box.width)}));
    }

    void draw(const Box& box, const Pixels& pixels) {
        // An unreadable picture arrives empty. Leaving here also protects the divisions below and
        // bitmapOf, which takes the width from the first row.
        if (pixels.empty() || pixels.front().empty()) return;
        constexpr std::size_t copySource = 0x00CC0020;
        const auto height = static_cast<int>(pixels.size());
        const auto width = static_cast<int>(pixels.front().size());
        // The smaller ratio fits both sides: 300 by 150 pixels in a box of 900 by 900 give 3, so
        // the picture covers 900 by 450 from the top left corner.
        const double scale = std::min(1.0 * box.width / width, 1.0 * box.height / height);
        record(Function::StretchDib, doubleWord(copySource) + words({0, height, width, 0, 0}) +
                                         words({units(height * scale), units(width * scale)}) +
                                         words({units(box.y), units(box.x)}) + bitmapOf(pixels));
    }

    /// Readers disagree on a font's width and on aligning to the right. So a long text gets smaller type, and every
    /// text is placed by its left end.
    void draw(const TextMark& mark) {
        if (mark.text.empty()) return;
        const Box& box = mark.box;
        const Text& shown = dropsSeparators(mark, widthOf(mark, mark.text)) ? mark.withoutSeparators : mark.text;
        const int natural = widthOf(mark, shown);
        // The type size in thousandths of an inch, shrunk by as much as the text is too wide. 9
        // points are 125; a text 800 wide in a box of 600 gets 0.75 of that, 93.75.
        const double em = mark.size * 1000.0 / 72 * std::min(1.0, 1.0 * box.width / std::max(natural, 1));
        // At least 1, because a font height of 0 asks the reader for its default size.
        useFont(std::max(units(std::floor(em)), 1), mark.bold);

        const int room = std::max(box.width - natural, 0);
        const int x = box.x + (mark.align == Align::Left ? 0 : mark.align == Align::Right ? room : room / 2);
        const double baseline = box.y + box.height / 2.0 + 0.35 * em;
        const std::string text = toWindows1252(shown);
        // The count is that of the text's own bytes; the zero that may fill the last word is not
        // part of the text.
        record(Function::ExtTextOut,
               words({units(baseline), units(x), static_cast<int>(text.size()), 0}) + padded(text, 2));
    }

    std::string finish() {
        // The closing record has to be in place before the sizes below are taken, as it counts
        // towards them.
        record(Function::End, {});
        constexpr int keyLow = 0xCDD7, keyHigh = 0x9AC6, headerWords = 9, version = 0x300, objects = 4;
        const int right = units(page_.paper.width);
        const int bottom = units(page_.paper.height);
        // The exclusive or of the ten words before it in the first header. Those that are 0 would
        // change nothing and are left out.
        const int checksum = keyLow ^ keyHigh ^ right ^ bottom ^ perInch_;
        return words({keyLow, keyHigh, 0, 0, 0, right, bottom, perInch_, 0, 0, checksum}) +
               words({1, headerWords, version}) + doubleWord(headerWords + records_.size() / 2) + words({objects}) +
               doubleWord(longestRecord_) + words({0}) + records_;
    }

private:
    int units(double thousandths) const { return static_cast<int>(std::lround(thousandths * perInch_ / 1000)); }

    /// Courier is the one typeface on offer that runs wider than Arial.
    int widthOf(const TextMark& mark, const Text& text) const {
        if (page_.typeface.starts_with("Courier"))
            return static_cast<int>(static_cast<double>(length(text)) * 600 * mark.size / 72);
        return textWidth(text, mark.size, mark.bold);
    }

    void record(Function function, const std::string& parameters) {
        // Sizes count 16-bit words: two for the size itself, one for the function, then the
        // parameters. These must have an even number of bytes, or every later record would be
        // misread.
        const std::size_t size = 3 + parameters.size() / 2;
        longestRecord_ = std::max(longestRecord_, size);
        records_ += doubleWord(size) + words({static_cast<int>(function)}) + parameters;
    }

    /// A new object takes the lowest free slot. After the brush and the pen, the fonts take turns in 2 and 3.
    void useFont(int height, bool bold) {
        // A negative height sets the size of the letters rather than of the whole line. The name
        // takes 32 bytes with its closing zero, hence the cut at 31.
        const std::string font = words({-height, 0, 0, 0, bold ? 700 : 400, page_.italic ? 1 : 0, 0, 0, 0}) +
                                 padded(toWindows1252(cut(page_.typeface, 31)) + '\0', 32);
        if (std::exchange(font_, font) == font) return;
        // The first font goes to slot 2 with nothing to delete. The second takes 3, and only once
        // it is selected is 2 deleted, which makes 2 the lowest free slot for the third. A font in
        // use is thus never deleted.
        const int earlier = std::exchange(fontSlot_, fontSlot_ == 2 ? 3 : 2);
        record(Function::CreateFont, font);
        record(Function::SelectObject, words({fontSlot_}));
        if (earlier != 0) record(Function::DeleteObject, words({earlier}));
    }

    const Page& page_;
    int perInch_; ///< coordinates have 16 bits, so a very large sheet gets coarser units
    std::string records_;
    std::size_t longestRecord_ = 0;
    std::string font_;
    int fontSlot_ = 0;
};

} // namespace

std::string metafileOf(const Page& page, Printer& printer) {
    constexpr int largestPicture = 300;
    Metafile metafile{page};
    for (const ImageMark& image : page.images) metafile.draw(image.box, printer.pixels(image.file, largestPicture));
    for (const RuleMark& rule : page.rules) metafile.draw(rule);
    for (const TextMark& text : page.texts) metafile.draw(text);
    return metafile.finish();
}

} // namespace plov
