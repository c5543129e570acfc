/*
 * Sets lines as blocks, stacks the blocks on pages and hands over each page when it ends. A detail
 * first closes and opens groups, then counts in the totals, and is then placed; headers wait in
 * `waiting_` until a block follows them. `place` decides on page breaks, `putAcrossPages` divides
 * what is too tall and `put` moves the marks to their place on the page. Amounts pass from
 * `unplaced_` to `placed_` once a block is down, so page footers show running totals of what has
 * been printed. `finish` must come last, or the last page is not delivered.
 */
#include "runtime/band_engine.h"

#include <algorithm>
#include <utility>

namespace plov {
namespace {

constexpr Box logoBox{pageMargin, pageMargin, 700, 480};

/// Rather than shrink its type below this, an upright sheet is turned.
constexpr double leastUprightScale = 0.85;

Table tableOf(const Body& body) {
    return {body.columns, body.moreRows, body.spans, body.ruled, body.underlinedHeadings};
}

Layout turnedIfNeeded(Layout layout) {
    layout.paper = sheetFor(tableOf(layout.body), layout.paper, layout.landscape, layout.font);
    return layout;
}

// A block that fills the page counts as content even with height 0.
bool isEmpty(const Block& block) {
    return block.height == 0 && !block.fillsPage;
}

/// Takes from the block the lines of text that fit into `room`.
Block takeTop(Block& block, int room) {
    // The cut falls at the start of the last line that begins within `room`, so the lines above it
    // are whole. With lines at 0, 100 and 200, a height of 300 and room for 250, the top takes the
    // first two and 200 of height; the third stays, moved to 0.
    Block top{.ruled = block.ruled};
    for (const TextMark& mark : block.texts)
        if (mark.box.y <= room) top.height = std::max(top.height, mark.box.y);
    const auto divide = [&top](auto& marks, auto& taken) {
        for (auto& mark : std::exchange(marks, {})) {
            const bool stays = mark.box.y >= top.height;
            if (stays) mark.box.y -= top.height;
            (stays ? marks : taken).push_back(std::move(mark));
        }
    };
    divide(block.texts, top.texts);
    divide(block.rules, top.rules);
    block.height -= top.height;
    return top;
}

} // namespace

Extent areaOf(Paper paper) {
    return {pageMargin, paper.width - pageMargin};
}

Paper sheetFor(const Table& table, Paper paper, bool landscape, const Font& font) {
    // The sheet is turned only from upright to wide; one that is already wide stays, whatever
    // `landscape` says. A scale of 0.80 turns it, 0.85 does not.
    if (paper.width < paper.height && (landscape || Grid{table, areaOf(paper), font}.scale() < leastUprightScale))
        std::swap(paper.width, paper.height);
    return paper;
}

// The initializers depend on the order of the members: the paper is settled first, then the area
// is taken from it, then the grid from both.
BandEngine::BandEngine(Layout layout, std::function<void(const Page&)> deliver)
    : layout_{turnedIfNeeded(std::move(layout))}, deliver_{std::move(deliver)}, area_{areaOf(layout_.paper)},
      grid_{tableOf(layout_.body), area_, layout_.font} {
    Body& body = layout_.body;
    body.detail = body.detail.empty() ? grid_.detail() : grid_.placed(body.detail);
    collectSums(body.pageFooter = grid_.placed(body.pageFooter));
    for (const Group& group : body.groups) {
        levels_.push_back({{group.on, grid_.placed(group.header), grid_.placed(group.footer), group.pageAfter}});
        collectSums(levels_.back().group.footer);
    }
    // Sized after the footers have been searched, because an amount's index in `summed_` is its
    // index in these too.
    placed_ = unplaced_ = Sums(summed_.size());
}

void BandEngine::collectSums(const Band& band) {
    // A ratio needs the sums of both its sources. A source used in several footers is kept once.
    for (const Cell& cell : band)
        if (cell.kind == Cell::Kind::Sum || cell.kind == Cell::Kind::Ratio)
            for (const Source& source : {cell.source, cell.divisor})
                if (source && std::ranges::find(summed_, source) == summed_.end()) summed_.push_back(source);
}

void BandEngine::print(Line line) {
    // Groups change before the line is counted, so a closing footer does not include the line that
    // closed it.
    enterGroups(line);
    addToTotals(*line);
    // A hidden detail has already been counted; its amounts wait in `unplaced_` until the next
    // block is placed.
    if (layout_.body.hiddenDetail) return;
    Block block = set(grid_, layout_.body.detail, *line, {});
    block.ruled = layout_.body.ruled;
    placeDetail(std::move(block));
}

void BandEngine::print(Line line, const Band& band) {
    enterGroups(line);
    addToTotals(*line);
    placeDetail(set(grid_, grid_.placed(band), *line, {}));
}

void BandEngine::caption(Line line, const Band& band) {
    enterGroups(line);
    waiting_.push_back(set(grid_, grid_.placed(band), *line, {}, {.bold = true}));
}

void BandEngine::printAfterGroups(const PrintLine& line, const Band& band) {
    closeGroups(0);
    place(set(grid_, grid_.placed(band), line, {}));
}

void BandEngine::beginTable(const Band& title, const Table& table) {
    closeGroups(0);
    // Must precede the new table: `endRules` takes the column edges from `table_`, and the rules
    // still open belong to the old columns.
    endRules();
    table_.emplace(table, area_, layout_.font);
    // The headings are waiting as a block, so a page started before the first row must not print
    // them as well.
    tableStarted_ = false;
    waiting_.push_back({.height = grid_.lineHeight()});
    waiting_.push_back(set(*table_, table_->placed(title), *last_, placed_, {.bold = true}));
    waiting_.push_back(table_->headings());
}

void BandEngine::printInTable(const PrintLine& line) {
    Block block = set(table_.value(), table_->detail(), line, {});
    block.ruled = true;
    place(std::move(block));
    tableStarted_ = true;
}

void BandEngine::finish() {
    closeGroups(0);
    // The heading of an empty table still prints, unless it would be all that the report has.
    if (page_ || !table_) placeWaiting();
    if (page_) endPage();
}

void BandEngine::enterGroups(const Line& line) {
    std::size_t level = 0;
    const auto keyOf = [&](const Level& each) { return each.group.on ? each.group.on(*line) : Value{}; };
    while (groupsOpen_ && level < levels_.size() && levels_[level].key == keyOf(levels_[level])) ++level;
    closeGroups(level);

    // Set after the closing, whose footers still show the last line of the old groups.
    last_ = line;
    groupsOpen_ = true;
    for (; level < levels_.size(); ++level) {
        Level& each = levels_[level];
        each.key = keyOf(each);
        each.sums.assign(summed_.size(), 0);
        Block header = set(grid_, each.group.header, *line, {}, {.bold = true});
        if (!isEmpty(header)) waiting_.push_back(std::move(header));
    }
}

void BandEngine::closeGroups(std::size_t fromLevel) {
    if (!groupsOpen_) return;
    // A page break waits for all the footers that close together, so that an outer total stays with its group.
    bool breakAfter = false;
    for (std::size_t level = levels_.size(); level-- > fromLevel;) {
        // Runs from the innermost level outwards: with three levels and `fromLevel` 1, level 2
        // closes, then level 1.
        const Level& each = levels_[level];
        // With hidden details, the innermost footers stand in for the detail lines, so they get no
        // bold type, rule or gap.
        const bool isDetail = layout_.body.hiddenDetail && level + 1 == levels_.size();
        Block footer = set(grid_, each.group.footer, *last_, each.sums, {!isDetail, !isDetail});
        footer.ruled = layout_.body.ruled;
        if (!isDetail && !isEmpty(footer) && footer.ruled) footer.rules.push_back({{area_.left, 0, area_.width(), 0}});
        const bool spaced = !isDetail && !isEmpty(footer);
        if (isDetail)
            placeDetail(std::move(footer));
        else
            place(std::move(footer));
        placeWaiting(); // a caption may be all that its group has
        if (spaced) {
            // The vertical rules end here, before the gap, so that they do not run through it.
            endRules();
            y_ += grid_.lineHeight() / 2;
        }
        breakAfter = breakAfter || each.group.pageAfter;
    }
    // The break is only noted; `place` makes it when another block comes, so none follows the last
    // group.
    pageBreak_ = pageBreak_ || breakAfter;
    // Keeps a later `closeGroups(0)`, such as the one in `finish`, from printing the footers
    // again.
    if (fromLevel == 0 && !levels_.empty()) groupsOpen_ = false;
}

void BandEngine::addToTotals(const PrintLine& line) {
    for (std::size_t at = 0; at < summed_.size(); ++at) {
        const Decimal amount = summed_[at](line).number();
        unplaced_[at] += amount;
        for (Level& level : levels_) level.sums[at] += amount;
    }
}

Block BandEngine::set(const Grid& grid, const Band& band, const PrintLine& line, const Sums& sums,
                      Grid::Style style) const {
    const auto sumOf = [&](const Source& source) {
        // `summed_` holds the sources in the page footer and the group footers. For another
        // source, or in a band set with empty sums, `at` throws.
        return sums.at(static_cast<std::size_t>(std::ranges::find(summed_, source) - summed_.begin()));
    };
    const auto textOf = [&](const Cell& cell) -> PaperText {
        switch (cell.kind) {
        case Cell::Kind::Field:
        case Cell::Kind::OfColumn: return cell.picture.showOnPaper(cell.source(line));
        case Cell::Kind::Sum: return cell.picture.showOnPaper(sumOf(cell.source));
        case Cell::Kind::Ratio: return cell.picture.showOnPaper(sumOf(cell.source) / sumOf(cell.divisor));
        case Cell::Kind::PageNumber: return cell.picture.showOnPaper(pageNumber_);
        default: return {trimRight(cell.text)};
        }
    };
    return grid.set(band, textOf, style);
}

// Any detail may turn out to be the last of its group, whose total, alone on a page, would pass for the report's.
void BandEngine::placeDetail(Block block) {
    place(std::move(block), summed_.empty() ? 0 : 2 * grid_.lineHeight());
}

void BandEngine::place(Block block, int roomAfter) {
    if (isEmpty(block)) return;
    // `roomAfter` counts in the test for overflow but does not move `y_`. The waiting headers
    // count too, so that they go to the new page together with the block.
    int height = block.height + roomAfter;
    for (const Block& header : waiting_) height += header.height;
    // A bare rule may reach into the margin: it is not worth a page.
    const bool overflows = y_ + height > bottom_ && !(block.texts.empty() && waiting_.empty());
    if (page_ && (pageBreak_ || block.fillsPage || overflows)) endPage();
    if (!page_) startPage();

    // Clears a break that has been made, and asks for one after a block that fills its page.
    pageBreak_ = block.fillsPage;
    // Set after a possible `endPage`, whose footer must show the last line of the page being
    // ended.
    lastOnPage_ = last_;
    for (Block& header : std::exchange(waiting_, {})) putAcrossPages(std::move(header));
    putAcrossPages(std::move(block));
    // Done last, so that the footer of a page ended above, and the masthead of the new one, leave
    // out this block's amounts.
    for (std::size_t at = 0; at < placed_.size(); ++at) placed_[at] += std::exchange(unplaced_[at], 0);
}

void BandEngine::placeWaiting() {
    // A block of height 1 without marks is enough to make `place` bring out the waiting headers.
    if (!waiting_.empty()) place({.height = 1});
}

// Only what is taller than a whole page gets here without room.
void BandEngine::putAcrossPages(Block block) {
    while (!block.fillsPage && !block.texts.empty() && y_ + block.height > bottom_) {
        const bool atTop = y_ == top_;
        Block fitting = takeTop(block, bottom_ - y_);
        // Without this, a line taller than the page would start new pages forever; instead the
        // block is put as it is and runs over.
        if (atTop && isEmpty(fitting)) break; // no page would have more room
        put(std::move(fitting));
        endPage();
        startPage();
    }
    put(std::move(block));
}

void BandEngine::put(Block block) {
    // A run of ruled blocks shares one set of vertical rules, from the top of the first block to
    // the point where an unruled one or the page's end stops it.
    if (!block.ruled)
        endRules();
    else if (!rulesFrom_)
        rulesFrom_ = y_;
    // Marks are relative to their block, except that a block filling the page is placed from the
    // sheet's top edge.
    const int top = block.fillsPage ? 0 : y_;
    for (TextMark& mark : block.texts) page_->texts.emplace_back(std::move(mark)).box.y += top;
    for (const RuleMark& mark : block.rules) page_->rules.emplace_back(mark).box.y += top;
    y_ += block.height;
}

void BandEngine::endRules() {
    if (!rulesFrom_) return;
    const std::vector<int> edges = (table_ ? *table_ : grid_).columnEdges();
    for (const int x : edges) page_->rules.push_back({{x, *rulesFrom_, 0, y_ - *rulesFrom_}});
    if (!edges.empty()) page_->rules.push_back({{area_.left, y_, area_.width(), 0}});
    rulesFrom_.reset();
}

void BandEngine::startPage() {
    const Font& font = layout_.font;
    page_ = Page{layout_.paper, font.typeface, font.colour, font.italic};
    // Counted before the masthead is set, so that a page number in it is the new page's.
    ++pageNumber_;
    y_ = pageMargin;

    const Text logo = layout_.logo ? layout_.logo(*last_).text() : Text{};
    if (!logo.empty()) page_->images.push_back({logoBox, logo});
    const Grid whole{{}, area_, font};
    put(set(whole, layout_.masthead, *last_, placed_, {.indent = logo.empty() ? 0 : logoBox.width + 100}));
    // The notes start below the logo even when the masthead is shorter: at least at 350 + 480 =
    // 830, plus a third of a line.
    if (!logo.empty()) y_ = std::max(y_, logoBox.y + logoBox.height);
    y_ += grid_.lineHeight() / 3;
    put(set(whole, layout_.notes, *last_, placed_));
    y_ += grid_.lineHeight() / 3;
    if (!table_ || tableStarted_) put((table_ ? *table_ : grid_).headings());
    // Taken below the headings: `putAcrossPages` compares `y_` with it to tell whether a page is
    // still bare.
    top_ = y_;

    // One spare line, in case the footer's label needs it once the totals are known.
    const int footer = set(grid_, layout_.body.pageFooter, *last_, placed_, {.bold = true}).height;
    bottom_ =
        layout_.paper.height - pageMargin - (layout_.body.pageFooter.empty() ? 0 : footer + 2 * grid_.lineHeight());
}

void BandEngine::endPage() {
    endRules();
    // `last_` may already be the line that opens the next page, so the footer uses `lastOnPage_`.
    Block footer = set(grid_, layout_.body.pageFooter, *lastOnPage_, placed_, {.bold = true});
    if (!isEmpty(footer)) {
        // The footer stands on the bottom margin, however little the page holds. The open rules
        // were ended first, so they stop at the last row.
        y_ = layout_.paper.height - pageMargin - footer.height;
        footer.rules.push_back({{area_.left, -grid_.lineHeight() / 6, area_.width(), 0}});
        put(std::move(footer));
    }
    // The page is passed by reference and discarded right after, so `deliver` must copy what it
    // keeps.
    deliver_(*page_);
    page_.reset();
}

} // namespace plov
