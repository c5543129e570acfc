// A report's lines as a table of typed cells, for the export dialog.
#pragma once

#include "runtime/files.h"
#include "runtime/page.h"
#include "runtime/picture.h"

#include <functional>

namespace plov {

struct ExportColumn {
    int ID = 0; ///< from 1
    Text NOMBRE;
    int LONGITUD = 100;
    Picture PICT;

    /// This column's cell of a row. The picture tells whether a number is really a date or a time of day; a text
    /// stays a text. No date, like a cell that the row lacks, is the empty text.
    Value cell(const std::vector<Value>& row) const;

    /// A cell in writing. The picture may add decimals, and never takes a digit or a character away.
    Text text(const Value& cell) const;
};

/// The rows, kept in a file so that a report of any length fits.
class ExportRows {
public:
    using Row = std::vector<Value>;

    explicit ExportRows(const Path& spoolFile) : file_{spoolFile} {}

    void add(const Row& row);
    std::size_t size() const { return size_; }

    /// Visits the rows in the order added; may be called any number of times.
    void forEach(const std::function<void(const Row&)>& visit);

private:
    OutputFile file_;
    std::size_t size_ = 0;
};

struct ExportTable {
    Text title;
    std::vector<ExportColumn> columns; ///< `ID` tells which cell of a row
    ExportRows& rows;
    Paper paper = {}; ///< the report's sheet, as its pages have it, on which a format with pages sets the table

    /// The characters of each column's longest text, its title included.
    std::vector<std::size_t> widths() const;
};

class Workbook;

/// Writes the formats that need a third-party library. Safe across threads; every fault throws a Failure.
class Office {
public:
    virtual ~Office() = default;

    virtual void writeWorkbook(const ExportTable& table, const Path& file) = 0;
    virtual void writeDocument(const ExportTable& table, const Path& file) = 0;
    virtual std::unique_ptr<Workbook> openWorkbook(const Path& file) = 0;
};

} // namespace plov
