/*
 * Converts between a cell's written reference and its column and row, with letters counting in
 * base 26 from A as 1, so there is no zero digit.
 */
#include "runtime/workbook.h"

#include <charconv>

namespace plov {

std::optional<CellPosition> CellPosition::parse(TextView reference) {
    CellPosition cell{0, 0};
    for (; !reference.empty() && cell.column <= lastColumn; reference.remove_prefix(1)) {
        const char letter = reference.front();
        const int number = letter >= 'a' ? letter - 'a' + 1 : letter - 'A' + 1;
        if (number < 1 || number > 26) break;
        cell.column = cell.column * 26 + number;
    }
    const char* end = reference.data() + reference.size();
    // Missing or overflowing digits leave the row at 0, which isOnSheet refuses.
    if (std::from_chars(reference.data(), end, cell.row).ptr != end || !cell.isOnSheet()) return std::nullopt;
    return cell;
}

Text CellPosition::letters() const {
    Text text;
    // Column 28 gives B first (27 % 26 = 1), then A from the remaining 1: "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        text.insert(0, 1, static_cast<char>('A' + (rest - 1) % 26));
    return text;
}

} // namespace plov
