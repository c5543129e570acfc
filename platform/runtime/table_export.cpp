#include "runtime/table_export.h"

#include "runtime/bytes.h"

#include <cerrno>
#include <fstream>

namespace plov {
namespace {

enum class Tag : char { Characters, Number, Day };

} // namespace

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
    putBytes(record, cells);
    file_.write(record);
    ++size_;
}

void ExportRows::forEach(const std::function<void(const Row&)>& visit) {
    file_.flush();
    std::ifstream in{file_.path(), std::ios::binary};
    std::string cells;
    Row row;
    for (std::size_t done = 0; done < size_; ++done) {
        std::uint32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size);
        cells.resize(size);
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
        visit(row);
    }
}

} // namespace plov
