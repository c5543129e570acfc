/*
 * Turns report rows into typed cells and text for export, and spools the rows to a file. Each row
 * is written as a sized record of tagged cells, which a later pass reads back one at a time, so
 * that only one row is in memory. A column picks its cell from such a row and then words it;
 * measuring the widths does this for the whole table and so costs a full pass over the file.
 */
#include "runtime/table_export.h"

#include "runtime/bytes.h"

#include <cerrno>
#include <fstream>

namespace plov {
namespace {

enum class Tag : char { Characters, Number, Day };

} // namespace

Value ExportColumn::cell(const std::vector<Value>& row) const {
    if (ID < 1 || ID > std::ssize(row)) return {};
    const Value& value = row[static_cast<std::size_t>(ID - 1)];
    if (value.isText()) return trimRight(value.text());
    // A number outside the range of dates gives a false date here and so becomes the empty text,
    // not a stray day.
    if (value.isDate() || PICT.kind() == Picture::Kind::Day) return value.date() ? value.date() : Value{};
    if (PICT.kind() == Picture::Kind::Time || PICT.kind() == Picture::Kind::Pattern) return PICT.show(value);
    return value;
}

Text ExportColumn::text(const Value& cell) const {
    if (cell.isText()) return cell.text();
    if (cell.isDate()) return PICT.kind() == Picture::Kind::Day ? PICT.show(cell) : dateText(cell.date());
    const Decimal number = cell.number();
    // With two decimals 3.5 becomes "3.50", but 3.456 would change when rounded and stays "3.456".
    return number == number.rounded(PICT.decimals()) ? number.fixed(PICT.decimals()) : number.plain();
}

std::vector<std::size_t> ExportTable::widths() const {
    std::vector<std::size_t> widest;
    for (const ExportColumn& column : columns) widest.push_back(length(column.NOMBRE));
    rows.forEach([&](const ExportRows::Row& row) {
        for (std::size_t at = 0; at < columns.size(); ++at)
            widest[at] = std::max(widest[at], length(columns[at].text(columns[at].cell(row))));
    });
    return widest;
}

void ExportRows::add(const Row& row) {
    std::string cells;
    putBytes(cells, static_cast<std::uint32_t>(row.size()));
    for (const Value& cell : row) {
        putBytes(cells, cell.isText() ? Tag::Characters : cell.isDate() ? Tag::Day : Tag::Number);
        if (cell.isText())
            putBytes(cells, cell.text());
        else
            putBytes(cells, cell.number());
    }
    std::string record;
    // The cells are built first because their byte count goes in front of them; `forEach` reads
    // that size to know how much to load.
    putBytes(record, cells);
    file_.write(record);
    ++size_;
}

void ExportRows::forEach(const std::function<void(const Row&)>& visit) {
    // Reading uses a second stream on the same file, which would miss rows still in the write
    // buffer.
    file_.flush();
    std::ifstream in{file_.path(), std::ios::binary};
    std::string cells;
    Row row;
    for (std::size_t done = 0; done < size_; ++done) {
        std::uint32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size);
        cells.resize(size);
        // A failed read of the size leaves the stream failed, so this one check covers both reads.
        if (!in.read(cells.data(), size)) throw fileFailure("leer", file_.path(), EIO);
        ByteReader reader{cells};
        row.resize(reader.take<std::uint32_t>());
        for (Value& cell : row) {
            switch (reader.take<Tag>()) {
            case Tag::Characters: cell = reader.take<Text>(); break;
            case Tag::Number: cell = reader.take<Decimal>(); break;
            case Tag::Day: cell = Date{reader.take<Decimal>().toInt()}; break;
            }
        }
        // The same row object is refilled for the next record, so a visitor that keeps a row must
        // copy it.
        visit(row);
    }
}

} // namespace plov
