// Turns a stream of lines into pages.
#pragma once

#include "runtime/grid.h"

namespace plov {

/// The room left free on each side of a sheet.
inline constexpr int pageMargin = 350;

/// Where the columns stand across a sheet: between its margins.
Extent areaOf(Paper paper);

/// The sheet on which a table is set: `paper`, turned when `landscape` asks for it or when, upright, the table's
/// type would have to shrink too far. Across the sheet that results the type shrinks as far as it must (`Grid`).
Paper sheetFor(const Table& table, Paper paper, bool landscape, const Font& font);

/// There is never an empty page, nor a header alone at the foot of one. What is taller than a page goes on in the next.
class BandEngine {
public:
    using Line = std::shared_ptr<const PrintLine>;

    /// `deliver` takes each page as it fills.
    BandEngine(Layout layout, std::function<void(const Page&)> deliver);

    /// A detail: closes and opens groups as its values say, and counts in the totals.
    void print(Line line);

    /// The same, shown by another band.
    void print(Line line, const Band& band);

    /// A band within the groups of `line` that counts in no total, and stays with what follows it.
    void caption(Line line, const Band& band);

    /// Closes all groups and prints a band along the body's columns that counts in no total, such as a report's
    /// closing figures. It prints even when no detail came before it.
    void printAfterGroups(const PrintLine& line, const Band& band);

    /// Closes all groups and starts a table with columns of its own, such as a summary.
    void beginTable(const Band& title, const Table& table);
    void printInTable(const PrintLine& line);

    void finish();

    /// The sheet of every page, turned if it had to be.
    const Paper& paper() const { return layout_.paper; }

private:
    using Sums = std::vector<Decimal>;

    struct Level {
        Group group;
        Value key;
        Sums sums;
    };

    void collectSums(const Band& band);
    void enterGroups(const Line& line);
    void closeGroups(std::size_t fromLevel);
    void addToTotals(const PrintLine& line);
    Block set(const Grid& grid, const Band& band, const PrintLine& line, const Sums& sums,
              Grid::Style style = {}) const;
    void placeDetail(Block block);
    void place(Block block, int roomAfter = 0);
    void placeWaiting();
    void putAcrossPages(Block block);
    void put(Block block);
    void startPage();
    void endPage();
    void endRules();

    Layout layout_;
    std::function<void(const Page&)> deliver_;
    Extent area_;
    Grid grid_;
    std::optional<Grid> table_;
    bool tableStarted_ = false;

    std::vector<Source> summed_;
    std::vector<Level> levels_;
    Sums placed_;   // of the lines on the pages so far
    Sums unplaced_; // of hidden lines whose footer has not been placed yet
    Line last_ = std::make_shared<PrintLine>();
    bool groupsOpen_ = false;

    std::vector<Block> waiting_; // headers, held back until something follows them
    std::optional<Page> page_;
    Line lastOnPage_;
    int pageNumber_ = 0;
    int y_ = 0, top_ = 0, bottom_ = 0;
    std::optional<int> rulesFrom_;
    bool pageBreak_ = false;
};

} // namespace plov
