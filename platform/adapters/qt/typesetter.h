// Where each character and picture of a page falls. The screen and the PDF both draw from this, so they agree.
#pragma once

#include "runtime/page.h"

#include <QImage>
#include <QRawFont>

#include <map>
#include <tuple>

namespace plov {

constexpr double pagePerPoint = 1000.0 / 72; ///< a page's thousandths of an inch in one point
constexpr double ruleThickness = 7;

/// One style of a typeface. Its measures are thousandths of the type size.
class Face {
public:
    static constexpr int unitsPerEm = 1000;

    struct Glyph {
        quint32 index = 0;
        int advance = -1; ///< negative until the character is first used
    };

    Face(const Text& typeface, bool bold, bool italic);

    const QRawFont& font() const { return font_; }
    Glyph glyph(char16_t character);

    /// By character.
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

    /// How far the baseline lies below the middle of a line.
    double baseline() const { return baseline_; }

private:
    QRawFont font_;
    double baseline_;
    std::vector<Glyph> glyphs_;
};

struct SetText {
    Face* face = nullptr;
    std::u16string characters;
    QPointF origin;       ///< the left end of the baseline
    double narrowing = 1; ///< the share of its natural width that the text takes
};

/// For the thread that made it.
class Typesetter {
public:
    /// Valid until the next call.
    const SetText& set(const Page& page, const TextMark& mark);

private:
    std::map<std::tuple<Text, bool, bool>, Face, std::less<>> faces_;
    SetText text_;
};

/// A picture file on white, at most `maxSide` pixels a side; null when it cannot be read.
QImage readPicture(const Path& file, int maxSide = 1600);

QRectF pictureArea(QSize picture, const Box& box);

} // namespace plov
