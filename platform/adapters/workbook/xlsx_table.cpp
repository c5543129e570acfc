/*
 * Writes an export table to a new .xlsx file row by row through libxlsxwriter. Constructing
 * NewWorkbook opens the book, makes the formats its sheets share and starts the first sheet; add
 * then takes each record and starts a further sheet when one is full. close must follow the last
 * row: it finishes the file and checks that its sheets are complete. Without it the book's deleter
 * still closes the book, but errors go unreported.
 */
#include "workbook/table_files.h"

#include "runtime/markup.h"
#include "workbook/zip_archive.h"

#include <array>
#include <cerrno>
#include <clocale>

#include <xlsxwriter.h>

namespace plov {
namespace {

/// libxlsxwriter prints numbers with printf, and a Spanish locale's decimal comma would spoil the file.
class PlainLocale {
public:
    PlainLocale() = default;
    // Restoring the earlier locale returns the one in force until now, which is the one to free.
    ~PlainLocale() { freelocale(uselocale(earlier_)); }
    PlainLocale(const PlainLocale&) = delete;
    PlainLocale& operator=(const PlainLocale&) = delete;

private:
    // uselocale affects the calling thread alone, so the object must be made, used and destroyed
    // on the same thread.
    locale_t earlier_ = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

Text numberFormat(const Picture& picture) {
    if (picture.kind() != Picture::Kind::Number) return "General";
    const auto decimals = static_cast<std::size_t>(picture.decimals());
    const Text fraction = decimals > 0 ? '.' + Text(decimals, '0') : "";
    // The decimal point counts towards the width: width 8 with 2 decimals gives "00000.00". Zero
    // filling takes precedence over thousands separators.
    if (picture.zeroFilled()) return padLeft('0' + fraction, picture.width(), '0');
    return (picture.groupsThousands() ? "#,##0" : "0") + fraction;
}

class NewWorkbook {
public:
    NewWorkbook(const ExportTable& table, Path file) : table_{table}, file_{std::move(file)}, widths_{table.widths()} {
        // In this mode the library moves each finished row to a scratch file, so rows must be
        // written in order and cannot be revisited.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = const_cast<char*>(scratch_.path().c_str())};
        book_.reset(workbook_new_opt(file_.c_str(), &options));
        if (!book_) throw fileFailure("crear", file_, ENOMEM);
        Text title = xmlCharacters(table.title);
        lxw_doc_properties properties{.title = title.data()};
        check(workbook_set_properties(book_.get(), &properties));

        heading_ = newFormat("@");
        format_set_bold(heading_);
        text_ = newFormat("@");
        date_ = newFormat("dd/mm/yyyy");
        // One format for each column, whatever it holds, so that writeCell can index them by
        // column number.
        for (const ExportColumn& column : table.columns) numbers_.push_back(newFormat(numberFormat(column.PICT)));
        startSheet();
    }

    void add(const ExportRows::Row& row) {
        // Row 0 holds the headings, so records start at 1. Rows count from 0, which makes
        // LXW_ROW_MAX the first index that does not fit; that record goes to row 1 of a new sheet.
        if (++row_ == LXW_ROW_MAX) {
            startSheet();
            ++row_;
        }
        for (lxw_col_t at = 0; at < columnCount(); ++at) writeCell(at, table_.columns[at].cell(row));
    }

    void close() {
        // workbook_close frees the book, so the pointer gives it up first; otherwise the deleter
        // would close it a second time.
        check(workbook_close(book_.release()));
        // The library does not notice when its scratch files run out of room, and packs the sheets cut short.
        ZipArchive written{file_, ZipArchive::Mode::Existing};
        constexpr TextView closingTag = "</worksheet>";
        for (int sheet = 1; sheet <= sheets_; ++sheet) {
            Text tail;
            written.read(concat("xl/worksheets/sheet", sheet, ".xml"), [&](std::string_view bytes) {
                tail += bytes;
                // Keeps the last 12 bytes, the length of the tag, so a tag split between two
                // pieces is still recognised and the sheet is not held in memory.
                tail.erase(0, tail.size() - std::min(tail.size(), closingTag.size()));
            });
            if (tail != closingTag) throw fileFailure("escribir", file_, ENOSPC);
        }
    }

private:
    lxw_col_t columnCount() const { return static_cast<lxw_col_t>(table_.columns.size()); }

    void check(lxw_error error) const {
        if (error != LXW_NO_ERROR)
            throw Failure{"No se pudo escribir el archivo " + file_.string() + ": " + lxw_strerror(error)};
    }

    lxw_format* newFormat(const Text& code) {
        lxw_format* format = workbook_add_format(book_.get());
        format_set_num_format(format, code.c_str());
        return format;
    }

    void startSheet() {
        const Text name = ++sheets_ == 1 ? "Informe" : concat("Informe ", sheets_);
        sheet_ = workbook_add_worksheet(book_.get(), name.c_str());
        if (sheet_ == nullptr) throw fileFailure("escribir", file_, errno);
        row_ = 0;
        worksheet_freeze_panes(sheet_, 1, 0);
        // An expected width of 10 becomes 15, and the limit of 80 is reached from 60 on.
        for (lxw_col_t at = 0; at < columnCount(); ++at) {
            // With room for the thousands separators: a number that does not fit shows as "####".
            const double width = std::min(static_cast<double>(widths_[at]) * 1.3 + 2, 80.0);
            check(worksheet_set_column(sheet_, at, at, width, nullptr));
            writeText(at, table_.columns[at].NOMBRE, heading_);
        }
    }

    void writeCell(lxw_col_t column, const Value& cell) {
        // Spreadsheets count days from here, and agree with each other only from March 1900 on.
        static const Date dayZero = Date::of(1899, 12, 30);
        // This day is number 61 counted from day zero. Earlier dates fall through to the last
        // branch and are written as text.
        static const Date firstDay = Date::of(1900, 3, 1);
        if (cell.isNumber())
            check(worksheet_write_number(sheet_, row_, column, cell.number().toDouble(), numbers_[column]));
        else if (cell.isDate() && cell.date() >= firstDay)
            check(worksheet_write_number(sheet_, row_, column, cell.date() - dayZero, date_));
        else
            writeText(column, table_.columns[column].text(cell), text_);
    }

    void writeText(lxw_col_t column, TextView raw, lxw_format* format) {
        Text text = xmlCharacters(raw);
        if (!text.starts_with("<r>")) return check(worksheet_write_string(sheet_, row_, column, text.c_str(), format));
        // The library would take this for markup of its own and leave it unescaped, so it goes in two pieces.
        Text first = "<";
        lxw_rich_string_tuple head{.string = first.data()};
        lxw_rich_string_tuple rest{.string = text.data() + 1};
        // The null pointer ends the list. "<r>5" goes in as "<" and "r>5", which read together as
        // the original text.
        std::array<lxw_rich_string_tuple*, 3> pieces{&head, &rest, nullptr};
        check(worksheet_write_rich_string(sheet_, row_, column, pieces.data(), format));
    }

    const ExportTable& table_;
    Path file_;
    std::vector<std::size_t> widths_;
    // The locale and the scratch folder are declared before the book and so destroyed after it:
    // closing the book, even after an exception, still needs both.
    PlainLocale locale_;
    TemporaryFolder scratch_;
    std::unique_ptr<lxw_workbook, lxw_error (*)(lxw_workbook*)> book_{nullptr, workbook_close};
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* text_ = nullptr;
    lxw_format* date_ = nullptr;
    std::vector<lxw_format*> numbers_;
    int sheets_ = 0;
    lxw_row_t row_ = 0;
};

} // namespace

void writeXlsx(const ExportTable& table, const Path& file) {
    NewWorkbook book{table, file};
    table.rows.forEach([&](const ExportRows::Row& row) { book.add(row); });
    book.close();
}

} // namespace plov
