/*
 * Rewrites the cell references of a formula as if it had been copied to another place, in one pass
 * from left to right and without parsing its grammar. movedFormula cuts the text into quoted or
 * bracketed stretches, words and single characters, and joins them again in order. Words that
 * could be references go through movedWord, which hands back anything else as it came.
 */
#include "workbook/formula.h"

#include "runtime/workbook.h"

#include <algorithm>
#include <cctype>

namespace plov {
namespace {

// Bytes from 0x80 up count as letters, so a name in UTF-8 stays one word and its tail is not taken
// for a cell.
bool isInWord(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 || std::isalnum(code) != 0 || TextView{"$_.\\"}.find(byte) != TextView::npos;
}

/// "B$7" moved; beside a colon also a whole column or row. Any other word stays.
Text movedWord(TextView word, bool inRange, int columns, int rows) {
    const Text bare = replaceAll(word, "$", "");
    const std::size_t firstDigit = bare.find_first_of("0123456789");
    const bool hasColumn = firstDigit != 0, hasRow = firstDigit != Text::npos;
    // The missing half is filled in so that one parser serves all three shapes: "B" is tried as
    // "B1" and "7" as "A7".
    auto cell = CellPosition::parse((hasColumn ? "" : "A") + bare + (hasRow ? "" : "1"));
    if (!cell || !(inRange || (hasColumn && hasRow))) return Text{word};

    const bool fixedColumn = word.starts_with('$');
    // With a column present the search skips the first byte, which may be the column's own dollar:
    // "$B7" has a free row, "$B$7" a fixed one.
    const bool fixedRow = word.find('$', hasColumn ? 1 : 0) != TextView::npos;
    if (hasColumn && !fixedColumn) cell->column += columns;
    if (hasRow && !fixedRow) cell->row += rows;
    if (!cell->isOnSheet()) return "#REF!";
    return (hasColumn ? (fixedColumn ? "$" : "") + cell->letters() : "") +
           (hasRow ? concat(fixedRow ? "$" : "", cell->row) : "");
}

} // namespace

Text movedFormula(TextView formula, int columns, int rows) {
    Text moved;
    for (std::size_t at = 0, end = 0; at < formula.size(); at = end) {
        const char first = formula[at];
        // A quote that is not closed takes the rest of the formula, since the clamp below turns
        // npos into its last byte.
        end = at + 1;
        // Texts, sheet names and the columns of a table are taken whole.
        if (first == '"' || first == '\'' || first == '[')
            end = std::min(formula.find(first == '[' ? ']' : first, end), formula.size() - 1) + 1;
        while (isInWord(first) && end < formula.size() && isInWord(formula[end])) ++end;

        const TextView token = formula.substr(at, end - at);
        const char next = end < formula.size() ? formula[end] : ' ';
        // The next character tells functions, sheets and tables from cells: "LOG10" is a valid
        // cell, but not before "(".
        if (isInWord(first) && next != '(' && next != '!' && next != '[')
            moved += movedWord(token, next == ':' || moved.ends_with(':'), columns, rows);
        else
            moved += token;
    }
    return moved;
}

} // namespace plov
