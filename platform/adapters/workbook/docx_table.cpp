#include "workbook/table_files.h"

#include "runtime/markup.h"
#include "workbook/zip_archive.h"

#include <algorithm>

namespace plov {
namespace {

// Lengths are in twentieths of a point.
constexpr int margin = 720;
constexpr int pageHeight = 12240;
constexpr int narrowestPage = 15840;
constexpr int widestPage = 31680;       // Word takes no more,
constexpr std::size_t mostColumns = 63; // nor a table with more

const Text declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const Text schemas = "http://schemas.openxmlformats.org/";
const Text wordNamespace = " xmlns:w=\"" + schemas + "wordprocessingml/2006/main\"";

Text contentTypes() {
    const Text word = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    return declaration + "<Types xmlns=\"" + schemas + "package/2006/content-types\">" +
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)" +
           R"(<Override PartName="/word/document.xml" ContentType=")" + word + "document.main+xml\"/>" +
           R"(<Override PartName="/word/styles.xml" ContentType=")" + word + "styles+xml\"/></Types>";
}

Text relationship(const Text& type, const Text& target) {
    return declaration + "<Relationships xmlns=\"" + schemas + "package/2006/relationships\">" +
           R"(<Relationship Id="rId1" Type=")" + schemas + "officeDocument/2006/relationships/" + type +
           "\" Target=\"" + target + "\"/></Relationships>";
}

Text styles() {
    return declaration + "<w:styles" + wordNamespace + "><w:docDefaults><w:rPrDefault><w:rPr>" +
           R"(<w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:sz w:val="16"/><w:lang w:val="es-CO"/>)" +
           "</w:rPr></w:rPrDefault></w:docDefaults></w:styles>";
}

Text paragraph(TextView text, const Text& paragraphStyle, const Text& textStyle) {
    return "<w:p>" + paragraphStyle + "<w:r>" + textStyle + R"(<w:t xml:space="preserve">)" + xmlEscaped(text) +
           "</w:t></w:r></w:p>";
}

/// As many neighbouring columns as fit across a page.
struct Part {
    std::vector<const ExportColumn*> columns;
    Text grid;
    int width = 0;
};

std::vector<Part> partsOf(const ExportTable& table) {
    std::vector<Part> parts;
    const std::vector<std::size_t> widths = table.widths();
    for (std::size_t at = 0; at < widths.size(); ++at) {
        const int width = static_cast<int>(std::min<std::size_t>(widths[at], 40)) * 110 + 240;
        if (parts.empty() || parts.back().columns.size() == mostColumns ||
            parts.back().width + width > widestPage - 2 * margin)
            parts.emplace_back();
        parts.back().columns.push_back(&table.columns[at]);
        parts.back().grid += concat("<w:gridCol w:w=\"", width, "\"/>");
        parts.back().width += width;
    }
    return parts;
}

void writePart(OutputFile& out, const Part& part, ExportRows& rows) {
    out.write("<w:tbl><w:tblPr><w:tblBorders>");
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        out.write(concat("<w:", side, R"( w:val="single" w:sz="4" w:color="999999"/>)"));
    out.write(R"(</w:tblBorders><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w="60" w:type="dxa"/>)"
              R"(<w:right w:w="60" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)" +
              part.grid + "</w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>");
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

void writeBody(const ExportTable& table, const Path& file) {
    OutputFile out{file};
    out.write(declaration + "<w:document" + wordNamespace + "><w:body>" +
              paragraph(table.title, "", R"(<w:rPr><w:b/><w:sz w:val="28"/></w:rPr>)"));
    int pageWidth = narrowestPage;
    for (const Part& part : partsOf(table)) {
        writePart(out, part, table.rows);
        pageWidth = std::max(pageWidth, part.width + 2 * margin);
    }
    out.write(concat("<w:sectPr><w:pgSz w:w=\"", pageWidth, "\" w:h=\"", pageHeight, R"(" w:orient="landscape"/>)"));
    out.write(R"(<w:pgMar w:header="0" w:footer="0" w:gutter="0")");
    for (const char* side : {"top", "right", "bottom", "left"}) out.write(concat(" w:", side, "=\"", margin, "\""));
    out.write("/></w:sectPr></w:body></w:document>");
    out.close();
}

} // namespace

void writeDocx(const ExportTable& table, const Path& file) {
    const TemporaryFolder scratch;
    const Path body = scratch.path() / "document.xml";
    writeBody(table, body);

    ZipArchive archive{file, ZipArchive::Mode::New};
    archive.put("[Content_Types].xml", contentTypes());
    archive.put("_rels/.rels", relationship("officeDocument", "word/document.xml"));
    archive.put("word/_rels/document.xml.rels", relationship("styles", "styles.xml"));
    archive.put("word/styles.xml", styles());
    archive.putFile("word/document.xml", body);
    archive.commit();
}

} // namespace plov
