// Where the columns of a table stand, and bands set in type along them.
#pragma once

#include "runtime/layout.h"

#include <span>

namespace plov {

/// A band set in type, measured from its own top.
struct Block {
    std::vector<TextMark> texts;
    std::vector<RuleMark> rules;
    int height = 0;
    bool fillsPage = false; ///< a form: measured from the top of the sheet
    bool ruled = false;     ///< the lines between the columns run through it
};

/// The room that something takes across the sheet.
struct Extent {
    int left = 0, right = 0;
    int width() const { return right - left; }
};

class Grid {
public:
    /// Fits the columns into `area`: long texts give way first, then the type shrinks.
    Grid(const Table& table, Extent area, Font font);

    /// How much the type had to shrink; 1 when it did not.
    double scale() const { return scale_; }

    /// Gives each cell of a band its column and picture, and turns `totals()` into sums.
    Band placed(const Band& band) const;

    /// The columns' values, as a placed band.
    const Band& detail() const { return detail_; }

    struct Style {
        bool bold = false;
        bool ruleOverSums = false;
        int indent = 0; ///< of the texts to the left; what is centred stays in the middle of the sheet
    };

    using CellText = std::function<PaperText(const Cell&)>;

    /// Sets a placed band. A text too long for its place goes on in further lines; nothing is cut.
    Block set(const Band& band, const CellText& textOf, Style style) const;

    Block headings() const;

    /// Where the lines of a ruled table run.
    std::vector<int> columnEdges() const;

    int lineHeight() const;

    /// The room between the texts of two columns, half of it on each side of a line between them.
    int gap() const { return gap_; }

private:
    struct Slot {
        Column column;
        int row = 0;
        Extent extent;
        Align align() const;
    };

    struct Run;

    void fit();
    const Slot& slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
    int numberOf(const Source& source) const;
    void addToRow(std::vector<Run>& row, const Cell& cell, PaperText shown, Style style) const;
    void setRow(std::vector<Run>& row, Block& block) const;
    void setRuns(std::span<Run> runs, Block& block) const;

    std::vector<Slot> slots_;
    std::vector<Span> spans_;
    bool ruled_;
    bool underlinedHeadings_;
    Extent area_;
    Font font_;
    double scale_ = 1;
    int gap_ = 0;
    Band detail_;
};

} // namespace plov
