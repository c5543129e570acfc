#include "qt/pdf_font.h"

#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>
#include <QtEndian>

#include <bit>

namespace plov {
namespace {

using std::to_string;

quint32 checksum(const QByteArray& table) {
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) sum += qFromBigEndian<quint32>(table.constData() + at);
    return sum;
}

// Qt does not tell which file a font came from, so one is put together from the tables that drawing needs.
QByteArray trueTypeFile(const QRawFont& font) {
    std::map<QByteArray, QByteArray> tables;
    for (const char* tag :
         {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "prep"})
        if (const QByteArray table = font.fontTable(tag); !table.isEmpty()) tables[tag] = table;

    QByteArray directory;
    QDataStream out{&directory, QIODevice::WriteOnly};
    const auto count = static_cast<quint16>(tables.size());
    const quint16 searched = std::bit_floor(count);
    out << quint32{0x10000} << count << quint16(searched * 16) << quint16(std::countr_zero(searched))
        << quint16((count - searched) * 16);

    QByteArray contents;
    for (const auto& [tag, table] : tables) {
        const QByteArray padded = table + QByteArray(-table.size() & 3, '\0');
        out.writeRawData(tag.constData(), 4);
        out << checksum(padded) << quint32(12 + 16 * count + contents.size()) << quint32(table.size());
        contents += padded;
    }
    return directory + contents;
}

int addDescriptor(PdfFile& file, const QRawFont& font, const std::string& name) {
    const QByteArray outlines = trueTypeFile(font);
    const std::string top = to_string(qRound(font.ascent()));
    const std::string bottom = to_string(-qRound(font.descent()));
    return file.add("<</Type/FontDescriptor/FontName" + name + "/Flags 4/ItalicAngle 0/StemV 80/FontBBox[-1000 " +
                    bottom + " 2000 " + top + "]/Ascent " + top + "/Descent " + bottom + "/CapHeight " +
                    to_string(qRound(font.capHeight())) + "/FontFile2 " +
                    reference(file.addStream(outlines, "/Length1 " + to_string(outlines.size()))) + ">>");
}

// What lets a reader search and copy the text.
int addUnicodeMap(PdfFile& file, const std::string& characters) {
    return file.addStream("/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                          "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
                          "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                          "1 begincodespacerange <0000> <FFFF> endcodespacerange\n" +
                          characters + "endcmap CMapName currentdict /CMap defineresource pop end end");
}

} // namespace

int embedFont(PdfFile& file, const Face& face) {
    std::string indexes;
    std::string widths;
    std::string characters;
    for (std::size_t code = 0; code < face.glyphs().size(); ++code) {
        const auto [index, advance] = face.glyphs()[code];
        indexes += {static_cast<char>(index >> 8), static_cast<char>(index)};
        if (advance < 0) continue;
        widths += to_string(code) + '[' + to_string(advance) + ']';
        const std::string character = hexString(QString{QChar{static_cast<char16_t>(code)}});
        characters += "1 beginbfchar " + character + character + " endbfchar\n";
    }

    const QRawFont& font = face.font();
    QString fullName = font.familyName() + '-' + font.styleName();
    const std::string name = '/' + fullName.remove(QRegularExpression{"[^A-Za-z0-9-]"}).toStdString();
    const int descriptor = addDescriptor(file, font, name);
    const int glyphs =
        file.add("<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
                 "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                 reference(descriptor) + "/W[" + widths + "]/CIDToGIDMap " + reference(file.addStream(indexes)) + ">>");
    return file.add("<</Type/Font/Subtype/Type0/Encoding/Identity-H/BaseFont" + name + "/DescendantFonts[" +
                    reference(glyphs) + "]/ToUnicode " + reference(addUnicodeMap(file, characters)) + ">>");
}

std::string hexString(QStringView text) {
    QString digits;
    for (const QChar unit : text) digits += QString::number(unit.unicode(), 16).rightJustified(4, '0');
    return '<' + digits.toStdString() + '>';
}

} // namespace plov
