// A workbook template, with the input as its rows, as a formula, in its settings and over its container.
// Sources: platform/runtime/files.cpp platform/runtime/markup.cpp platform/runtime/workbook.cpp -lzip -lpugixml
// Sources: platform/adapters/workbook/formula.cpp platform/adapters/workbook/worksheet.cpp
// Sources: platform/adapters/workbook/xlsx_workbook.cpp platform/adapters/workbook/xml_part.cpp
// Sources: platform/adapters/workbook/zip_archive.cpp
// Options: -max_len=600 -dict=tests/fuzz/workbook.dict
#include "workbook/xlsx_workbook.h"
#include "workbook/zip_archive.h"

#include <cstdint>

using namespace plov;

namespace {

Text link(const Text& kind, const Text& target) {
    return "<Relationships><Relationship Id='r' Type='/" + kind + "' Target='" + target + "'/></Relationships>";
}

void writeWorkbook(const Path& file, const Text& book, const Text& rows) {
    std::filesystem::remove(file);
    ZipArchive archive{file, ZipArchive::Mode::New};
    archive.put("_rels/.rels", link("officeDocument", "xl/book.xml"));
    archive.put("xl/_rels/book.xml.rels", link("worksheet", "sheet.xml"));
    archive.put("xl/book.xml", "<workbook>" + book + "<sheets><sheet r:id='r'/></sheets></workbook>");
    archive.put("xl/sheet.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>");
    archive.commit();
}

void fill(const Path& file) {
    try {
        const auto workbook = openXlsx(file);
        for (const CellPosition cell : {CellPosition{1, 1}, {2, 2}, {1, 2}, {30, 9}}) workbook->set(cell, cell.row);
        workbook->save();
    } catch (const Failure&) {
        // Refused with a message, as it should be.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const Path file = folder.path() / "libro.xlsx";
    const Text bytes(data, data + size);
    writeWorkbook(file, {}, bytes);
    fill(file);
    writeWorkbook(file, {},
                  "<row r='1'><c r='A1'><f t='shared' si='0' ref='A1:A3'>" + bytes +
                      "</f></c></row><row r='3'><c r='A3'><f t='shared' si='0'/></c></row>");
    fill(file);
    writeWorkbook(file, bytes, {});
    fill(file);

    // The container, with the input laid over a stretch of it.
    Text container = readFile(file);
    if (size > 2) container.replace((data[0] * 256U + data[1]) % container.size(), size - 2, bytes, 2);
    writeFile(file, container);
    fill(file);
    return 0;
}
