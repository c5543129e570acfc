// A workbook that already exists, open to be filled in.
#pragma once

#include "runtime/value.h"

#include <optional>

namespace plov {

/// A cell's place, counted from 1.
struct CellPosition {
    static constexpr int lastColumn = 16'384, lastRow = 1'048'576;

    int column = 1, row = 1;

    /// Reads "AF12" or "af000012"; none when that is no cell of a sheet.
    static std::optional<CellPosition> parse(TextView reference);

    bool isOnSheet() const { return column >= 1 && column <= lastColumn && row >= 1 && row <= lastRow; }
    Text letters() const;
    Text reference() const { return letters() + std::to_string(row); }
};

/// Changes cells of the sheet that was showing when the workbook was last saved. Every fault throws a Failure.
class Workbook {
public:
    virtual ~Workbook() = default;

    /// A number is stored as a number and all else as text, never as a formula. The cell keeps its style.
    virtual void set(CellPosition cell, const Value& value) = 0;

    /// Only this touches the file, and a failure leaves it as it was. Formulas recalculate when it is next opened.
    virtual void save() = 0;
};

} // namespace plov
