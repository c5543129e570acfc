#include "workbook/table_files.h"

#include "runtime/band_engine.h"
#include "runtime/markup.h"
#include "workbook/zip_archive.h"

#include <algorithm>
#include <cmath>

namespace plov {
namespace {

constexpr std::size_t mostColumns = 63; // a Word table takes no more

/// The document's type, which the table shrinks as a page's does.
const Font type{};

/// Lengths in a document are in twentieths of a point, those of a sheet in thousandths of an inch.
int twips(int thousandths) {
    return static_cast<int>(std::lround(thousandths * 1.44));
}

const Text declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const Text schemas = "http://schemas.openxmlformats.org/";
const Text wordNamespace = " xmlns:w=\"" + schemas + "wordprocessingml/2006/main\"";

Text contentTypes() {
    const Text word = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    Text types =
        declaration + "<Types xmlns=\"" + schemas + "package/2006/content-types\">" +
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)";
    for (const char* part : {"document.main", "styles", "settings"}) {
        const Text name = part == TextView{"document.main"} ? "document" : part;
        types += R"(<Override PartName="/word/)" + name + R"(.xml" ContentType=")" + word + part + "+xml\"/>";
    }
    return types + "</Types>";
}

Text relationships(std::initializer_list<const char*> types) {
    Text list = declaration + "<Relationships xmlns=\"" + schemas + "package/2006/relationships\">";
    for (int number = 1; const Text type : types) {
        const Text target = type == "officeDocument" ? "word/document.xml" : type + ".xml";
        list += concat(R"(<Relationship Id="rId)", number++, R"(" Type=")", schemas,
                       "officeDocument/2006/relationships/", type, "\" Target=\"", target, "\"/>");
    }
    return list + "</Relationships>";
}

Text styles(int halfPoints) {
    return declaration + "<w:styles" + wordNamespace + "><w:docDefaults><w:rPrDefault><w:rPr>" +
           concat(R"(<w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:sz w:val=")", halfPoints,
                  R"("/><w:lang w:val="es-CO"/>)") +
           "</w:rPr></w:rPrDefault></w:docDefaults></w:styles>";
}

/// A table then stands between the margins, as it does in the word processors of today.
Text settings() {
    return declaration + "<w:settings" + wordNamespace +
           R"(><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word")"
           R"( w:val="15"/></w:compat></w:settings>)";
}

Text paragraph(TextView text, const Text& paragraphStyle, const Text& textStyle) {
    return "<w:p>" + paragraphStyle + "<w:r>" + textStyle + R"(<w:t xml:space="preserve">)" + xmlEscaped(text) +
           "</w:t></w:r></w:p>";
}

/// The room that the widest word of a text takes, and a blank to spare: a word processor measures its type in its
/// own way, and unlike a page it breaks a word that does not fit.
int widestWord(TextView text, bool bold) {
    int widest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        widest = std::max(widest, textWidth(text.substr(at, blank - at), type.size, bold));
        at = blank + 1;
    }
    return widest == 0 ? 0 : widest + textWidth(" ", type.size);
}

/// As many neighbouring columns as a Word table takes, as a table of a page.
struct Part {
    std::vector<const ExportColumn*> columns;
    Table table{.ruled = true};
};

/// What a column holds, for its room: all of its texts are known before the table is laid out, so the picture that
/// sizes it is as wide as the longest of them, and its widest word may not be broken.
struct Content {
    std::size_t longest = 0;
    int unbroken = 0; ///< the room of the widest word

    Column asColumn(const ExportColumn& column) const {
        const std::size_t characters = std::max<std::size_t>(longest, 1);
        const Picture::Kind kind = column.PICT.kind();
        const Picture sizedBy = kind == Picture::Kind::Day      ? column.PICT
                                : kind == Picture::Kind::Number ? Picture{concat("@n", characters)}
                                                                : Picture{concat("@s", characters)};
        // A word processor breaks a title at its blanks, as a page does at "|".
        return {.heading = replaceAll(column.NOMBRE, " ", "|"), .picture = sizedBy, .least = unbroken};
    }
};

std::vector<Part> partsOf(const ExportTable& table) {
    std::vector<Content> contents;
    for (const ExportColumn& column : table.columns) contents.push_back({0, widestWord(column.NOMBRE, true)});
    table.rows.forEach([&](const ExportRows::Row& row) {
        for (std::size_t at = 0; at < table.columns.size(); ++at) {
            const ExportColumn& column = table.columns[at];
            const Text text = column.text(column.cell(row));
            contents[at].longest = std::max(contents[at].longest, length(text));
            contents[at].unbroken = std::max(contents[at].unbroken, widestWord(text, false));
        }
    });
    std::vector<Part> parts;
    for (std::size_t at = 0; at < table.columns.size(); ++at) {
        if (parts.empty() || parts.back().columns.size() == mostColumns) parts.emplace_back();
        parts.back().columns.push_back(&table.columns[at]);
        parts.back().table.columns.push_back(contents[at].asColumn(table.columns[at]));
    }
    return parts;
}

void writePart(OutputFile& out, const Part& part, const Grid& grid, ExportRows& rows) {
    const std::vector<int> edges = grid.columnEdges();
    const int padding = twips(grid.gap()) / 2;
    out.write(concat(R"(<w:tbl><w:tblPr><w:tblW w:w=")", twips(edges.back()) - twips(edges.front()),
                     R"(" w:type="dxa"/><w:tblInd w:w="0" w:type="dxa"/><w:tblBorders>)"));
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        out.write(concat("<w:", side, R"( w:val="single" w:sz="4" w:color="999999"/>)"));
    out.write(concat(R"(</w:tblBorders><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w=")", padding,
                     R"(" w:type="dxa"/><w:right w:w=")", padding, R"(" w:type="dxa"/></w:tblCellMar></w:tblPr>)"));
    out.write("<w:tblGrid>");
    for (std::size_t at = 1; at < edges.size(); ++at)
        out.write(concat("<w:gridCol w:w=\"", twips(edges[at]) - twips(edges[at - 1]), "\"/>"));
    out.write("</w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>");
    for (const ExportColumn* column : part.columns)
        out.write("<w:tc>" + paragraph(column->NOMBRE, "", "<w:rPr><w:b/></w:rPr>") + "</w:tc>");
    out.write("</w:tr>");
    rows.forEach([&](const ExportRows::Row& row) {
        out.write("<w:tr>");
        for (const ExportColumn* column : part.columns) {
            const Value cell = column->cell(row);
            const Text alignment = cell.isNumber() ? R"(<w:pPr><w:jc w:val="right"/></w:pPr>)" : "";
            out.write("<w:tc>" + paragraph(column->text(cell), alignment, "") + "</w:tc>");
        }
        out.write("</w:tr>");
    });
    out.write("</w:tbl><w:p/>");
}

/// Writes the body; answers the size of its type, in half points.
int writeBody(const ExportTable& table, const Path& file) {
    // The sheet of the report's pages, turned as a page would be if a part of the table needs it. The type then
    // shrinks as far as the widest part needs to stand between the margins.
    const std::vector<Part> parts = partsOf(table);
    Paper sheet = table.paper;
    for (const Part& part : parts) sheet = sheetFor(part.table, sheet, false, type);
    std::vector<Grid> grids;
    double scale = 1;
    for (const Part& part : parts) scale = std::min(scale, grids.emplace_back(part.table, areaOf(sheet), type).scale());

    OutputFile out{file};
    out.write(declaration + "<w:document" + wordNamespace + "><w:body>" +
              paragraph(table.title, "", R"(<w:rPr><w:b/><w:sz w:val="28"/></w:rPr>)"));
    for (std::size_t at = 0; at < parts.size(); ++at) writePart(out, parts[at], grids[at], table.rows);
    out.write(concat("<w:sectPr><w:pgSz w:w=\"", twips(sheet.width), "\" w:h=\"", twips(sheet.height), "\"",
                     sheet.width > sheet.height ? R"( w:orient="landscape")" : "", "/>"));
    out.write(R"(<w:pgMar w:header="0" w:footer="0" w:gutter="0")");
    for (const char* side : {"top", "right", "bottom", "left"})
        out.write(concat(" w:", side, "=\"", twips(pageMargin), "\""));
    out.write("/></w:sectPr></w:body></w:document>");
    out.close();
    // Never below one point.
    return std::max(2, static_cast<int>(type.size * 2 * scale));
}

} // namespace

void writeDocx(const ExportTable& table, const Path& file) {
    const TemporaryFolder scratch;
    const Path body = scratch.path() / "document.xml";
    const int typeSize = writeBody(table, body);

    ZipArchive archive{file, ZipArchive::Mode::New};
    archive.put("[Content_Types].xml", contentTypes());
    archive.put("_rels/.rels", relationships({"officeDocument"}));
    archive.put("word/_rels/document.xml.rels", relationships({"styles", "settings"}));
    archive.put("word/styles.xml", styles(typeSize));
    archive.put("word/settings.xml", settings());
    archive.putFile("word/document.xml", body);
    archive.commit();
}

} // namespace plov
