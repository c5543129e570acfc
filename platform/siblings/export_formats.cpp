/*
 * Writes a table as HTML, XML or separated text, one row at a time to a file that the caller opens
 * and closes. All three put out what precedes the rows first and then walk the rows, taking each
 * cell's value from its column and letting the column format it.
 */
#include "siblings/export_formats.h"

#include "runtime/markup.h"

namespace plov {

void writeHtml(const ExportTable& table, OutputFile& out) {
    const Text title = xmlEscaped(table.title);
    out.write("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
              "</title>\n<style>\n"
              "body { font: 10pt Arial, sans-serif }\n"
              "table { border-collapse: collapse }\n"
              "th, td { border: 1px solid #999; padding: 2px 6px; white-space: pre }\n"
              "th { background: #eee }\n"
              ".n { text-align: right }\n"
              "</style>\n</head>\n<body>\n<h1>" +
              title + "</h1>\n<table>\n<thead>\n<tr>");
    for (const ExportColumn& column : table.columns) out.write("<th>" + xmlEscaped(column.NOMBRE) + "</th>");
    out.write("</tr>\n</thead>\n<tbody>\n");
    table.rows.forEach([&](const ExportRows::Row& row) {
        out.write("<tr>");
        for (const ExportColumn& column : table.columns) {
            const Value cell = column.cell(row);
            // Numbers get the class that the style sheet aligns to the right. The text is escaped
            // so that "<" or "&" in the data cannot break the markup.
            out.write((cell.isNumber() ? "<td class=\"n\">" : "<td>") + xmlEscaped(column.text(cell)) + "</td>");
        }
        out.write("</tr>\n");
    });
    out.write("</tbody>\n</table>\n</body>\n</html>\n");
}

void writeXml(const ExportTable& table, OutputFile& out) {
    // Titles may be blank or repeated, so they cannot name the elements.
    std::vector<Text> openingTags;
    // The opening tags are the same for each row, so they are built and escaped once.
    for (const ExportColumn& column : table.columns)
        openingTags.push_back(concat("    <campo id=\"", column.ID, "\" nombre=\"", xmlEscaped(column.NOMBRE), "\">"));
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<informe titulo=\"" + xmlEscaped(table.title) + "\">\n");
    table.rows.forEach([&](const ExportRows::Row& row) {
        out.write("  <fila>\n");
        // `at` must advance once per column, to pair each cell with its tag.
        for (std::size_t at = 0; const ExportColumn& column : table.columns) {
            const Value cell = column.cell(row);
            // Dates are written in ISO form whatever format the column has; other values appear as
            // the column shows them.
            const Text content = cell.isDate() ? cell.date().iso() : xmlEscaped(column.text(cell));
            out.write(openingTags[at++] + content + "</campo>\n");
        }
        out.write("  </fila>\n");
    });
    out.write("</informe>\n");
}

void writeSeparated(const ExportTable& table, TextView separator, OutputFile& out) {
    // Takes a function from column to text, so titles and data follow the same quoting rule.
    const auto writeLine = [&](const auto& textOf) {
        std::vector<Text> cells;
        for (const ExportColumn& column : table.columns) {
            const Text text = textOf(column);
            // With ";" as the separator, the text 5" x; y is written as "5"" x; y", while one with
            // neither character goes out as it is.
            const bool plain = text.find(separator) == Text::npos && text.find('"') == Text::npos;
            cells.push_back(plain ? text : '"' + replaceAll(text, "\"", "\"\"") + '"');
        }
        out.writeLine(join(cells, separator));
    };
    writeLine([](const ExportColumn& column) { return column.NOMBRE; });
    table.rows.forEach([&](const ExportRows::Row& row) {
        writeLine([&](const ExportColumn& column) { return column.text(column.cell(row)); });
    });
}

} // namespace plov
