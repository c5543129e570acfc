/*
 * Turns a text mark into characters, a baseline origin and a narrowing factor, and loads pictures
 * for drawing. Typesetter::set picks the face for the typeface and style, loading it on first use,
 * then decodes and trims the text, sums the advances and places the result in its box. Each face
 * caches its advances, so later texts reuse them.
 */
#include "qt/typesetter.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace plov {
namespace {

QRawFont loadFont(const QString& family, bool bold, bool italic) {
    QFont font{family, -1, bold ? QFont::Bold : QFont::Normal, italic};
    // One pixel per thousandth of the type size makes ascent, descent and advances come out in
    // thousandths; without hinting they are not fitted to a pixel grid.
    font.setPixelSize(Face::unitsPerEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

// A PDF takes TrueType outlines as they are, so a style that the screen would only imitate is of no use.
bool canEmbed(const QRawFont& font, bool bold, bool italic) {
    constexpr int styleByte = 45;
    const QByteArray header = font.fontTable("head");
    // Bold is bit 0 and italic bit 1, so bold italic asks for 3; a face marked only bold gives 1 &
    // 3 = 1 and is refused.
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    return header.size() > styleByte && (header[styleByte] & style) == style && !font.fontTable("glyf").isEmpty();
}

QRawFont chooseFont(const Text& typeface, bool bold, bool italic) {
    if (!isBlank(typeface) && !sameIgnoringCase(typeface, "Arial")) {
        QRawFont chosen = loadFont(QString::fromStdString(typeface), bold, italic);
        if (canEmbed(chosen, bold, italic)) return chosen;
    }
    QRawFont standard = loadFont("Liberation Sans", bold, italic); // has the measures of Arial
    // Asks for no style: a missing bold or italic is accepted, as there is no further font to fall
    // back on.
    if (!canEmbed(standard, false, false)) throw Failure{"No está instalada la fuente Liberation Sans"};
    return standard;
}

void decode(TextView text, std::u16string& characters) {
    characters.clear();
    const auto add = [&](char32_t code) {
        // Each code becomes exactly one UTF-16 unit, which set measures as one glyph: control
        // characters turn into blanks, and codes beyond 0xFFFF into the replacement character.
        characters += code < ' ' ? u' ' : code > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(code);
    };
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; }))
        std::ranges::for_each(text, add);
    else
        std::ranges::for_each(codePoints(text), add);
}

} // namespace

Face::Face(const Text& typeface, bool bold, bool italic)
    : font_{chooseFont(typeface, bold, italic)}, baseline_{(font_.ascent() - font_.descent()) / 2} {}

Face::Glyph Face::glyph(char16_t character) {
    if (character >= glyphs_.size()) glyphs_.resize(character + 1U);
    Glyph& glyph = glyphs_[character];
    if (glyph.advance < 0) {
        glyph.index = font_.glyphIndexesForString(QChar{character}).value(0);
        glyph.advance = qRound(font_.advancesForGlyphIndexes({glyph.index}, QRawFont::UseDesignMetrics).value(0).x());
    }
    return glyph;
}

const SetText& Typesetter::set(const Page& page, const TextMark& mark) {
    auto known = faces_.find(std::tie(page.typeface, mark.bold, page.italic));
    if (known == faces_.end())
        known =
            faces_.try_emplace({page.typeface, mark.bold, page.italic}, page.typeface, mark.bold, page.italic).first;
    Face& face = known->second;

    const double scale = mark.size * pagePerPoint / Face::unitsPerEm;
    std::u16string& characters = text_.characters;
    const auto setCharacters = [&](TextView text) {
        decode(mark.box.width > 0 ? text : TextView{}, characters);
        // For a text of blanks alone the search gives npos, and npos + 1 is 0, so all of it is
        // erased.
        characters.erase(characters.find_last_not_of(u' ') + 1);
        if (mark.align != Align::Left) characters.erase(0, characters.find_first_not_of(u' '));
        double width = 0;
        for (const char16_t character : characters) width += face.glyph(character).advance * scale;
        return width;
    };
    double width = setCharacters(mark.text);
    if (dropsSeparators(mark, width)) width = setCharacters(mark.withoutSeparators);

    const double spare = std::max(mark.box.width - width, 0.0);
    const double indent = mark.align == Align::Left ? 0 : mark.align == Align::Center ? spare / 2 : spare;

    text_.face = &face;
    text_.origin = {mark.box.x + indent, mark.box.y + mark.box.height / 2.0 + face.baseline() * scale};
    // A width of 125 in a box of 100 gives 0.8. A box without width has a text width of 0, which
    // is not greater, so nothing is divided by zero.
    text_.narrowing = width > std::max(mark.box.width, 0) ? mark.box.width / width : 1;
    return text_;
}

QImage readPicture(const Path& file, int maxSide) {
    QImageReader reader{QString::fromStdString(file)};
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) return {};
    if (picture.width() > maxSide || picture.height() > maxSide) {
        // A 4000 by 1 picture held to 1600 would end with height 0; expandedTo keeps one pixel.
        const QSize size = picture.size().scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage onWhite{picture.size(), QImage::Format_RGB32};
    onWhite.fill(Qt::white);
    QPainter{&onWhite}.drawImage(onWhite.rect(), picture);
    return onWhite;
}

QRectF pictureArea(QSize picture, const Box& box) {
    return {QPointF(box.x, box.y), QSizeF{picture}.scaled(box.width, box.height, Qt::KeepAspectRatio)};
}

} // namespace plov
