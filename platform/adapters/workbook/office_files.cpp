/*
 * Puts the .xlsx and .docx writers and the .xlsx reader behind the one Office interface;
 * replaceFile hands each writer a temporary path, so neither is given the target itself.
 */
#include "workbook/office_files.h"

#include "workbook/table_files.h"
#include "workbook/xlsx_workbook.h"

namespace plov {
namespace {

class OfficeFiles : public Office {
public:
    void writeWorkbook(const ExportTable& table, const Path& file) override {
        replaceFile(file, [&](const Path& temporary) { writeXlsx(table, temporary); });
    }

    void writeDocument(const ExportTable& table, const Path& file) override {
        replaceFile(file, [&](const Path& temporary) { writeDocx(table, temporary); });
    }

    std::unique_ptr<Workbook> openWorkbook(const Path& file) override { return openXlsx(file); }
};

} // namespace

std::unique_ptr<Office> makeOffice() {
    return std::make_unique<OfficeFiles>();
}

} // namespace plov
