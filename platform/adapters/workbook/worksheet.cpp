/*
 * Edits the cells of one sheet of an existing workbook directly in its XML tree. The constructor
 * checks that rows and cells come in rising order and indexes the rows, the shared formulas and
 * the array ranges. set then finds or inserts the cell at its place, gives the cells that depend
 * on its formula their own text, and replaces its content. putInto comes last: it drops stored
 * results, updates the sheet's dimension and hands the part to an archive.
 */
#include "workbook/worksheet.h"

#include "runtime/markup.h"
#include "workbook/formula.h"

#include <algorithm>

namespace plov {
namespace {

/// Of a cell that has been indexed; column 0 for any other node.
CellPosition positionOf(pugi::xml_node cell) {
    return CellPosition::parse(cell.attribute("r").value()).value_or(CellPosition{0, 0});
}

/// In a workbook "_x0041_" stands for a character, unless its first underscore is written that way too.
Text storedText(TextView text) {
    Text stored = xmlCharacters(text);
    for (std::size_t at = 0; (at = stored.find("_x", at)) != Text::npos; ++at) {
        const std::size_t end = stored.find_first_not_of("0123456789ABCDEFabcdef", at + 2);
        if (end == at + 6 && stored[end] == '_') stored.insert(at + 1, "x005F_");
    }
    return stored;
}

// The cell keeps its style, as just its children and three attributes go. A formula goes with the
// children, so whatever others need from it must be taken first. An empty text leaves the cell
// without content.
void fill(pugi::xml_node cell, const Value& value) {
    cell.remove_children();
    for (const char* ofTheOldValue : {"t", "cm", "vm"}) cell.remove_attribute(ofTheOldValue);
    const Text text = value.text();
    if (value.isNumber()) {
        addChild(cell, "v").text().set(text.c_str());
    } else if (!text.empty()) {
        // An inline string lives in the cell itself, so the workbook's table of shared strings
        // needs no change.
        setAttribute(cell, "t", "inlineStr");
        const pugi::xml_node holder = addChild(addChild(cell, "is"), "t");
        if (trim(text) != text) setAttribute(holder, "xml:space", "preserve");
        holder.text().set(storedText(text).c_str());
    }
}

} // namespace

Worksheet::Worksheet(ZipArchive& archive, const Text& entry)
    : file_{archive.path()}, part_{archive, entry}, data_{childNamed(part_.root(), "sheetData")},
      columns_{childrenNamed(childNamed(part_.root(), "cols"), "col")} {
    if (data_.empty() || columns_.size() > CellPosition::lastColumn) throw damagedWorkbook(file_);
    int previous = 0;
    for (const pugi::xml_node row : childrenNamed(data_, "row")) {
        // A row without a number follows its predecessor. Numbers must rise strictly, so 5
        // followed by 5 or 4 is refused; rowAt relies on this order when it inserts.
        const int number = row.attribute("r").as_int(previous + 1);
        if (number <= previous || number > CellPosition::lastRow) throw damagedWorkbook(file_);
        indexRow(row, previous = number);
    }
}

// A row or cell may leave its place unsaid and follow the one before, which would move it when one is inserted.
void Worksheet::indexRow(pugi::xml_node row, int number) {
    setAttribute(row, "r", concat(number));
    // This optional hint names the columns the row covers, and would be wrong once a cell is added
    // outside them.
    row.remove_attribute("spans");
    rows_.emplace(number, row);
    int previous = 0;
    for (const pugi::xml_node cell : childrenNamed(row, "c")) {
        if (cell.attribute("r").empty()) setAttribute(cell, "r", CellPosition{previous + 1, number}.reference());
        const CellPosition position = positionOf(cell);
        if (position.column <= previous || position.row != number) throw damagedWorkbook(file_);
        lastColumn_ = std::max(lastColumn_, previous = position.column);

        const pugi::xml_node formula = childNamed(cell, "f");
        const TextView kind = formula.attribute("t").value(), range = formula.attribute("ref").value();
        if (kind == "shared") sharingCells_.emplace(formula.attribute("si").value(), cell);
        // "B2:D5" yields D5; without a colon npos + 1 is 0 and the whole text is parsed. An array
        // formula that fills just its own cell is not recorded, so set may replace it.
        if (const auto last = CellPosition::parse(range.substr(range.find(':') + 1)); last && kind == "array")
            if (last->reference() != position.reference()) arrays_.push_back({position, *last});
    }
}

// lower_bound gives the row itself or the first one after it, and a new row goes before that: with
// rows 2 and 9, row 5 is inserted before 9. Past the end, the empty node makes addChild append.
pugi::xml_node Worksheet::rowAt(int number) {
    const auto next = rows_.lower_bound(number);
    if (next != rows_.end() && next->first == number) return next->second;
    const pugi::xml_node row = addChild(data_, "row", next == rows_.end() ? pugi::xml_node{} : next->second);
    setAttribute(row, "r", concat(number));
    return rows_.emplace_hint(next, number, row)->second;
}

pugi::xml_node Worksheet::cellAt(CellPosition position) {
    const pugi::xml_node row = rowAt(position.row);
    pugi::xml_node next;
    // Going backwards finds the place at once when a row is filled from left to right. Nodes that
    // are not cells count as lying beyond the last column, so a new cell goes before those that
    // close the row.
    for (pugi::xml_node node = row.last_child(); !node.empty(); node = node.previous_sibling()) {
        const int column = localName(node.name()) == "c" ? positionOf(node).column : CellPosition::lastColumn + 1;
        if (column == position.column) return node;
        if (column < position.column) break;
        next = node;
    }
    const pugi::xml_node cell = addChild(row, "c", next);
    setAttribute(cell, "r", position.reference());
    lastColumn_ = std::max(lastColumn_, position.column);

    // An empty place shows the style of its row or its column, and the new cell must too.
    pugi::xml_attribute style;
    for (const pugi::xml_node span : columns_)
        if (span.attribute("min").as_int() <= position.column && position.column <= span.attribute("max").as_int())
            style = span.attribute("style");
    // A row with a format of its own wins over the column.
    if (row.attribute("customFormat").as_bool()) style = row.attribute("s");
    if (!style.empty()) setAttribute(cell, "s", style.value());
    return cell;
}

// A formula that was filled down is stored once, in its first cell. The others get their own before that one goes.
void Worksheet::unshareFormula(pugi::xml_node formula, CellPosition home) {
    const Text text = formula.text().get();
    // A cell that merely uses a shared formula has no text here, and overwriting it affects no
    // other cell.
    if (text.empty() || formula.attribute("si").empty()) return;
    const auto [first, last] = sharingCells_.equal_range(formula.attribute("si").value());
    constexpr std::size_t mostBytes = 256 << 20;
    // The size is estimated before anything is copied: 1,000 bytes shared by 300,000 cells would
    // make 300,000,000, above the limit of 268,435,456.
    if (text.size() * static_cast<std::size_t>(std::distance(first, last)) > mostBytes) throw tooLarge(file_);
    for (auto each = first; each != last; ++each) {
        const CellPosition position = positionOf(each->second);
        // A cell overwritten earlier is still listed but has no formula element; pugixml ignores
        // changes to the resulting null node.
        pugi::xml_node own = childNamed(each->second, "f");
        own.remove_attributes();
        // If B2 holds "C2*2", B5 lies 0 columns and 3 rows away and gets "C5*2".
        own.text().set(movedFormula(text, position.column - home.column, position.row - home.row).c_str());
    }
    sharingCells_.erase(first, last);
}

void Worksheet::set(CellPosition position, const Value& value) {
    // Checked before cellAt can add a row or a cell, so a refused write leaves the tree as it was.
    for (const auto& [first, last] : arrays_)
        if (first.row <= position.row && position.row <= last.row && first.column <= position.column &&
            position.column <= last.column)
            throw Failure{"No se pudo escribir el archivo " + file_.string() + ": la celda " + position.reference() +
                          " es parte de una fórmula matricial"};
    const pugi::xml_node cell = cellAt(position);
    if (const pugi::xml_node formula = childNamed(cell, "f")) {
        // Has to run before fill, which deletes the formula and its text.
        unshareFormula(formula, position);
        lostAFormula_ = true;
    }
    fill(cell, value);
}

void Worksheet::putInto(ZipArchive& archive) {
    forgetResults(part_);
    const CellPosition last{lastColumn_, rows_.empty() ? 1 : rows_.rbegin()->first};
    // A sheet without rows gets "A1:A1". One without a dimension element stays that way, as
    // pugixml ignores the null node.
    setAttribute(childNamed(part_.root(), "dimension"), "ref", "A1:" + last.reference());
    part_.putInto(archive);
}

// A formula without a stored result does not count, so a sheet holding just such formulas gives
// false and need not be rewritten.
bool forgetResults(const XmlPart& sheet) {
    bool any = false;
    for (const pugi::xml_node row : childNamed(sheet.root(), "sheetData"))
        for (pugi::xml_node cell : row)
            if (!childNamed(cell, "f").empty() && cell.remove_child(childNamed(cell, "v"))) {
                // The type described the result and goes with it.
                cell.remove_attribute("t");
                any = true;
            }
    return any;
}

} // namespace plov
