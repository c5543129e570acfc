/*
 * Fits the columns of a table into the width of the sheet and turns bands of cells into texts and
 * lines with positions. The constructor numbers the columns from 1 across all rows, lets fit()
 * settle their extents, the gap and the type size, and builds the detail band; from then on the
 * object is only read. A band goes through placed(), which ties cells to columns, and then set(),
 * which gathers cells into runs with addToRow, settles their room in setRow and emits marks in
 * setRuns. headings() and columnEdges() work from the same extents, so everything lines up.
 */
#include "runtime/grid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plov {
namespace {

/// A text may be narrowed to this share of its width before it is given a second line.
constexpr double narrowest = 0.8;

// Points to thousandths of an inch, at 72 points to the inch: 10 points give about 138.9.
double emOf(float size) {
    return size * 1000.0 / 72;
}

int heightOf(float size) {
    return static_cast<int>(emOf(size) * 1.4);
}

/// The width that a column would like and the least that it can do with, in thousandths of an inch.
struct Need {
    double natural = 0, least = 0;
};

// Widths are reckoned in ems and turned into thousandths of an inch at the end. A picture without
// a width counts as 20 characters.
Need needOf(const Column& column, float size) {
    const double characters = column.picture.width() == 0 ? 20 : static_cast<double>(column.picture.width());
    Need need;
    switch (column.picture.kind()) {
    // A number of 10 characters wants 5.5 em and can do with 5; one of 15 wants 8.25 and can do
    // with 6.3.
    case Picture::Kind::Number: need = {characters * 0.55, characters * (characters > 12 ? 0.42 : 0.5)}; break;
    case Picture::Kind::Day: need = {5.2, 5.1}; break;
    default:
        // Short texts do not give way at all. Longer ones count up to 40 characters: 20 want 11.6
        // em and can shrink to about 7.9, but no text of more than 8 goes below 5.2.
        need.natural = characters <= 8 ? characters * 0.65 : std::min(characters, 40.0) * 0.58;
        need.least = characters <= 8 ? need.natural : std::max(5.2, need.natural * 0.68);
    }
    double heading = 0;
    for (const Text& line : split(column.heading, '|'))
        heading = std::max<double>(heading, textWidth(trim(line), size, true));
    // A heading may be squeezed to nine tenths of its bold width. The column's own least is
    // already in thousandths of an inch, so it is not multiplied by the em.
    const double least = std::max({need.least * emOf(size), heading * 0.9, static_cast<double>(column.least)});
    // The natural width is never below the least, which fit() needs when it shares out the
    // difference between them.
    return {std::max({need.natural * emOf(size), heading, least}), least};
}

/// A line under the text of a mark, as long as the text.
RuleMark underlineOf(const TextMark& mark) {
    // Blanks at the end are not underlined; those at the start are, when the text stands to the
    // left, because there they shift the visible letters.
    const int width =
        std::min(textWidth(mark.align == Align::Left ? trimRight(mark.text) : trim(mark.text), mark.size, mark.bold),
                 mark.box.width);
    const int spare = mark.box.width - width;
    const int x = mark.box.x + (mark.align == Align::Left ? 0 : mark.align == Align::Center ? spare / 2 : spare);
    return {{x, mark.box.y + mark.box.height / 2 + static_cast<int>(emOf(mark.size) * 0.45), width, 0}};
}

std::vector<Text> wrapped(Text text, int width, float size, bool bold) {
    std::vector<Text> lines;
    // Stops as soon as the rest fits when narrowed: a width of 800 takes a rest of 1000. A single
    // character is never split, however small the width.
    while (textWidth(text, size, bold) * narrowest > width && length(text) > 1) {
        // At least one character is taken on each pass, so the loop moves on. The search ends
        // before the end of the text, since a text too wide at 0.8 of its width is also too wide
        // at 0.95.
        std::size_t fitting = 1;
        while (textWidth(slice(text, 1, fitting + 1), size, bold) * 0.95 <= width) ++fitting;
        Text head = slice(text, 1, fitting);
        // Goes back to the last blank so as not to cut a word; a word longer than the line is cut
        // where the room ends. A blank at the very start is no use, as it would leave an empty
        // line.
        if (const std::size_t blank = head.rfind(' '); blank != Text::npos && blank > 0) head.resize(blank);
        text = trim(text.substr(head.size()));
        lines.push_back(trimRight(head));
    }
    lines.push_back(std::move(text));
    return lines;
}

} // namespace

/// Cells of one row that are set as one text.
struct Grid::Run {
    // Free stands after what precedes it, InSlot keeps to a column's extent, and Center and Right
    // are placed across the whole area.
    enum class Place { Free, InSlot, Center, Right };

    Place place;
    Extent extent;
    Align align;
    Text text;
    float size;
    bool bold;
    bool isFigure = false; ///< stays on one line, and nothing runs on after it
    bool ruleAbove = false;
    bool underlined = false;
    bool isBeside = false;  ///< follows the run before it
    Text withoutSeparators; ///< the text with its numbers' thousands separators left out; empty when it has none

    int measure() const { return textWidth(text, size, bold); }
    int blank() const { return textWidth(" ", size, bold); }
};

Align Grid::Slot::align() const {
    return column.picture.kind() == Picture::Kind::Number ? Align::Right : Align::Left;
}

Grid::Grid(const Table& table, Extent area, Font font)
    : spans_{table.spans}, ruled_{table.ruled},
      underlinedHeadings_{table.underlinedHeadings}, area_{area}, font_{std::move(font)} {
    // The first row's columns come before those of the further rows, so slots_ is ordered by row
    // and its last element tells the number of the last row.
    for (const Column& column : table.columns) slots_.push_back({column});
    for (int row = 1; const auto& columns : table.moreRows) {
        for (const Column& column : columns) slots_.push_back({column, row});
        ++row;
    }
    fit();
    for (int number = 1; const Slot& each : slots_) {
        if (number > 1 && slot(number - 1).row != each.row) detail_.push_back(newRow());
        // A column without a source prints nothing here but still uses up its number.
        if (each.column.source) detail_.push_back(field(each.column.picture, each.column.source).under(number));
        ++number;
    }
}

void Grid::fit() {
    if (slots_.empty()) {
        gap_ = static_cast<int>(emOf(font_.size));
        return;
    }
    const double gap = emOf(font_.size) * 0.7;
    const double indent = emOf(font_.size) * 3;
    // Rows after the first are set in by 3 em, which counts as width that cannot give way.
    std::vector<Need> rows(static_cast<std::size_t>(slots_.back().row) + 1, {indent, indent});
    rows.front() = {};
    for (const Slot& each : slots_) {
        const Need need = needOf(each.column, font_.size);
        rows[static_cast<std::size_t>(each.row)].natural += need.natural + gap;
        rows[static_cast<std::size_t>(each.row)].least += need.least + gap;
    }
    // The row with the greatest least width decides for the whole table. With 7500 of room and a
    // least of 10000 the scale is 0.75; starting from 1, it never enlarges.
    for (const Need& row : rows) scale_ = std::min(scale_, area_.width() / row.least);

    // The columns are laid out at full size in a room widened to match, and scaled only when the
    // extents are stored: 7500 at 0.75 is worked out as 10000.
    const double room = area_.width() / scale_;
    double x = 0;
    for (int lastRow = 0; Slot & each : slots_) {
        // Each further row starts again at the indent; the first starts at 0.
        if (std::exchange(lastRow, each.row) != each.row) x = indent;
        const Need& row = rows[static_cast<std::size_t>(each.row)];
        const Need need = needOf(each.column, font_.size);
        const double before = each.row == 0 ? 0 : indent;
        // With room to spare, the columns grow in proportion to their natural widths. Otherwise
        // each gets its least and the same share of what it would like beyond that: a row with a
        // natural width of 12000 and a least of 8000 in a room of 10000 gives each column half of
        // the difference.
        const double width = row.natural <= room ? (need.natural + gap) * (room - before) / (row.natural - before)
                                                 : gap + need.least +
                                                       (need.natural - need.least) * (room - row.least) /
                                                           std::max(row.natural - row.least, 1.0);
        // Half a gap is left free on each side, so texts in neighbouring columns stand a whole gap
        // apart.
        each.extent = {area_.left + static_cast<int>((x + gap / 2) * scale_),
                       area_.left + static_cast<int>((x + width - gap / 2) * scale_)};
        x += width;
    }
    gap_ = static_cast<int>(gap * scale_);
    // Last, because the needs, the gap and the indent above are all reckoned from the unshrunk
    // size.
    font_.size *= static_cast<float>(scale_);
}

int Grid::lineHeight() const {
    return heightOf(font_.size);
}

// The number of the first column with this source, counted from 1, or 0 when there is none.
int Grid::numberOf(const Source& source) const {
    const auto found = std::ranges::find_if(slots_, [&](const Slot& each) { return each.column.source == source; });
    return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()) + 1;
}

Band Grid::placed(const Band& band) const {
    Band result;
    const auto place = [&](Cell cell) {
        const bool followsColumn = cell.kind == Cell::Kind::Sum || cell.kind == Cell::Kind::OfColumn;
        // A column given with under() wins; otherwise the source finds it. A sum that finds none
        // keeps 0 and is set as free text, while a value that was asked for in its column is an
        // error.
        if (followsColumn && cell.column == 0) cell.column = numberOf(cell.source);
        if (cell.kind == Cell::Kind::OfColumn && cell.column == 0) throw std::logic_error{"El valor no tiene columna"};
        if (followsColumn && cell.column != 0 && cell.picture.source().empty())
            cell.picture = slot(cell.column).column.picture;
        result.push_back(std::move(cell));
    };
    for (const Cell& cell : band) {
        if (cell.kind != Cell::Kind::Totals) {
            place(cell);
            continue;
        }
        for (int number = 1; const Slot& each : slots_) {
            // Goes through the same steps as a written sum, so a total without a picture of its
            // own takes the column's.
            if (each.column.total == Total::Summed) place(sum(each.column.source, cell.picture).under(number));
            ++number;
        }
    }
    return result;
}

Block Grid::set(const Band& band, const CellText& textOf, Style style) const {
    Block block;
    block.texts.reserve(band.size());
    std::vector<Run> row;
    row.reserve(band.size());
    for (const Cell& cell : band) {
        // Both end the row in progress. An empty row adds no height, so two row ends in succession
        // leave no blank line.
        if (cell.kind == Cell::Kind::NewRow || cell.kind == Cell::Kind::Rule) setRow(row, block);
        if (cell.kind == Cell::Kind::NewRow) continue;
        if (cell.kind == Cell::Kind::Rule && cell.box) {
            block.rules.push_back({*cell.box});
        } else if (cell.kind == Cell::Kind::Rule) {
            // A rule in the flow takes a third of a line and is drawn in the middle of it; one
            // with a box, above, takes no height.
            block.rules.push_back({{area_.left, block.height + lineHeight() / 6, area_.width(), 0}});
            block.height += lineHeight() / 3;
        } else if (cell.box) {
            // A text with a box is placed on its own: it joins no row and does not move the height
            // on.
            block.fillsPage = true;
            const float size = font_.size * cell.scale;
            PaperText shown = textOf(cell);
            block.texts.push_back({{cell.box->x, cell.box->y, cell.box->width, heightOf(size)},
                                   std::move(shown.text),
                                   size,
                                   cell.align.value_or(Align::Left),
                                   font_.bold || cell.isBold,
                                   std::move(shown.withoutSeparators)});
            if (cell.isUnderlined) block.rules.push_back(underlineOf(block.texts.back()));
        } else {
            // A cell under a column that the row has passed already starts the next row.
            if (cell.column != 0 && !row.empty() && row.back().place == Run::Place::InSlot &&
                slot(cell.column).extent.left < row.back().extent.right)
                setRow(row, block);
            addToRow(row, cell, textOf(cell), style);
        }
    }
    // The last row has no cell after it that would end it.
    setRow(row, block);
    return block;
}

void Grid::addToRow(std::vector<Run>& row, const Cell& cell, PaperText shown, Style style) const {
    Text& text = shown.text;
    const float size = font_.size * cell.scale;
    const bool bold = font_.bold || style.bold || cell.isBold;
    // A plain text to the left joins the run before it, so label parts read as one text and are
    // wrapped together. After a figure it starts a run of its own.
    const bool runsOn =
        !row.empty() && cell.column == 0 && cell.align.value_or(Align::Left) == Align::Left && !row.back().isFigure;
    // A line under only part of a text makes the rest a text of its own.
    if (!row.empty() && (cell.isBeside || (runsOn && (cell.isUnderlined || row.back().underlined)))) {
        if (text.empty()) return;
        const Run& last = row.back();
        // The new run takes its place and extent from the one before; setRow later shares that
        // room among them. `last` must not be used after this, since the vector may have moved its
        // elements.
        row.push_back({last.place, last.extent, Align::Left, std::move(text), size, bold});
        row.back().isBeside = true;
    } else if (runsOn) {
        Run& run = row.back();
        if (!run.withoutSeparators.empty() || !shown.withoutSeparators.empty()) {
            // The copy without separators must cover the whole run, so it starts from the text
            // gathered so far, before the new part is added: "Total" and "1,234" give "Total
            // 1,234" and "Total 1234".
            if (run.withoutSeparators.empty()) run.withoutSeparators = run.text;
            appendTo(run.withoutSeparators, " ", shown.withoutSeparators.empty() ? text : shown.withoutSeparators);
        }
        appendTo(run.text, " ", text);
        return;
    } else if (cell.column != 0) {
        const Slot& under = slot(cell.column);
        const Picture::Kind kind = cell.picture.kind();
        const bool isSum = cell.kind == Cell::Kind::Sum || cell.kind == Cell::Kind::Ratio;
        // The cell's own alignment comes first, then that of a number, then the column's; a number
        // under a text column thus still stands to the right.
        const Align align = cell.align.value_or(kind == Picture::Kind::Number ? Align::Right : under.align());
        const bool ruleAbove = isSum && style.ruleOverSums && !ruled_ && !text.empty();
        row.push_back({Run::Place::InSlot, under.extent, align, std::move(text), size, bold,
                       kind == Picture::Kind::Number || kind == Picture::Kind::Day, ruleAbove});
    } else if (cell.align.value_or(Align::Left) != Align::Left) {
        const auto place = cell.align == Align::Center ? Run::Place::Center : Run::Place::Right;
        // The whole area is only provisional: setRow narrows it once the other texts of the row
        // are known.
        row.push_back({place, area_, *cell.align, std::move(text), size, bold});
    } else {
        // Half a gap in is where the text of the first column starts, so free texts line up with
        // it.
        const int left =
            row.empty() ? area_.left + style.indent + (slots_.empty() ? 0 : gap_ / 2) : row.back().extent.right + gap_;
        row.push_back({Run::Place::Free, {left, area_.right}, Align::Left, std::move(text), size, bold});
    }
    row.back().underlined = cell.isUnderlined;
    row.back().withoutSeparators = std::move(shown.withoutSeparators);
}

void Grid::setRow(std::vector<Run>& row, Block& block) const {
    // A text beside one that shows nothing takes that one's place.
    for (std::size_t at = 0; at + 1 < row.size(); ++at)
        if (row[at].text.empty() && row[at + 1].isBeside) {
            row[at + 1].isBeside = false;
            row[at + 1].align = row[at].align;
        }
    // Empty texts are kept until here so that one beside them can take over their alignment; a row
    // of nothing but empty texts then takes no height.
    std::erase_if(row, [](const Run& run) { return run.text.empty(); });

    // A run and those beside it form a group, which takes the room that the first would take alone.
    const auto groupEnd = [&row](std::size_t first) {
        std::size_t end = first + 1;
        while (end < row.size() && row[end].isBeside) ++end;
        return end;
    };
    const auto widthOf = [&row](std::size_t first, std::size_t end) {
        int width = 0;
        for (std::size_t at = first; at < end; ++at) width += row[at].measure() + (at > first ? row[at].blank() : 0);
        return width;
    };

    int side = 0; // what a centred text must leave free on both sides
    for (std::size_t at = 0; at < row.size(); at = groupEnd(at)) {
        Run& run = row[at];
        if (run.place != Run::Place::Free && run.place != Run::Place::Right) continue;
        const int indent = run.place == Run::Place::Free ? run.extent.left - area_.left : 0;
        // A tenth more than the text needs, but at most a third of the area: a text of 1000 asks
        // for 1100, and in an area of 7500 none gets more than 2500.
        const int wanted = std::min(indent + widthOf(at, groupEnd(at)) * 11 / 10, area_.width() / 3);
        if (run.place == Run::Place::Right) run.extent.left = area_.right - wanted;
        // The larger demand is kept free on both sides, so a centred text stays in the middle of
        // the sheet even when only one side is taken.
        side = std::max(side, wanted + gap_);
    }
    for (Run& run : row)
        if (run.place == Run::Place::Center) run.extent = {area_.left + side, area_.right - side};

    // A text to the left may use all the room up to its neighbour.
    for (std::size_t at = 0, next = 0; at < row.size(); at = next) {
        next = groupEnd(at);
        // Needs the extents of right and centred texts settled above, as it runs up to their left
        // edge. In a ruled table a text in a column stays there, so as not to cross the lines.
        if (row[at].align == Align::Left && !row[at].isFigure && (!ruled_ || row[at].place != Run::Place::InSlot))
            row[at].extent.right = next < row.size() ? row[next].extent.left - gap_ : area_.right;
    }

    // The texts of a group stand side by side, each in its own type, aligned as one; narrowed together if need be.
    for (std::size_t at = 0, end = 0; at < row.size(); at = end) {
        end = groupEnd(at);
        if (end == at + 1) continue;
        // Room and alignment are copied before the loop, which overwrites both in the first run of
        // the group.
        const Extent room = row[at].extent;
        const int width = widthOf(at, end);
        // A group 1200 wide in a room of 900 is narrowed to 0.75, its blanks included; one that
        // fits keeps its size.
        const double narrowing = std::min(1.0, 1.0 * room.width() / std::max(width, 1));
        const int spare = std::max(room.width() - width, 0);
        const Align align = row[at].align;
        double x = room.left + (align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare);
        for (std::size_t each = at; each < end; ++each) {
            Run& run = row[each];
            if (each > at) x += run.blank() * narrowing;
            const double right = x + run.measure() * narrowing;
            run.extent = {static_cast<int>(x), static_cast<int>(right)};
            run.align = Align::Left;
            run.isFigure = true; // now placed: it keeps to one line
            x = right;
        }
    }

    // A label that does not fit before its figures, or a text after them with no room left, gets a line of its own.
    std::span<Run> rest{row};
    // At most one text of the row is taken out this way. A row of a single text has nothing to
    // make way for and simply wraps.
    for (std::size_t at = 0; rest.size() > 1 && at < rest.size(); ++at) {
        Run& run = rest[at];
        if (run.place != Run::Place::Free || run.isFigure || run.measure() * narrowest <= run.extent.width()) continue;
        // A text after others keeps its place and wraps there as long as it has more than a fifth
        // of the area.
        if (at > 0 && run.extent.width() > area_.width() / 5) continue;
        run.extent = {at == 0 ? run.extent.left : area_.left + gap_ / 2, area_.right};
        // Up to three lines, one under another: what stands before the text, the text itself, and
        // what follows. An empty part adds no height.
        setRuns(rest.first(at), block);
        setRuns(rest.subspan(at, 1), block);
        rest = rest.subspan(at + 1);
        break;
    }
    setRuns(rest, block);
    row.clear();
}

void Grid::setRuns(std::span<Run> runs, Block& block) const {
    int height = 0;
    // All runs share the height of the largest type, so their boxes agree on one line.
    for (const Run& run : runs) height = std::max(height, heightOf(run.size));
    std::vector<TextMark> continued;
    int lineCount = 1;
    for (Run& run : runs) {
        const Box box{run.extent.left, block.height, run.extent.width(), height};
        if (run.ruleAbove) block.rules.push_back({{box.x, box.y, box.width, 0}});
        // Figures are never wrapped; they keep to one line whatever their width.
        if (!run.isFigure && run.measure() * narrowest > box.width) {
            std::vector<Text> lines = wrapped(std::move(run.text), box.width, run.size, run.bold);
            lineCount = std::max(lineCount, static_cast<int>(lines.size()));
            for (int at = 1; at < static_cast<int>(lines.size()); ++at) {
                continued.push_back({{box.x, box.y + at * height, box.width, height},
                                     lines[static_cast<std::size_t>(at)],
                                     run.size,
                                     run.align,
                                     run.bold});
                if (run.underlined) block.rules.push_back(underlineOf(continued.back()));
            }
            run.text = lines.front();
            // It held the whole text and would no longer agree with the first line.
            run.withoutSeparators.clear();
        }
        block.texts.push_back(
            {box, std::move(run.text), run.size, run.align, run.bold, std::move(run.withoutSeparators)});
        if (run.underlined) block.rules.push_back(underlineOf(block.texts.back()));
    }
    // Further lines come after the first lines of all runs, so the row's own texts stay together
    // and in order.
    block.texts.insert(block.texts.end(), continued.begin(), continued.end());
    block.height += lineCount * height;
}

Block Grid::headings() const {
    Block block{.ruled = ruled_};
    // Also true of a table without columns, which protects the slots_.back() below.
    if (std::ranges::all_of(slots_, [](const Slot& each) { return isBlank(each.column.heading); })) return block;
    const int height = lineHeight();
    const auto put = [&](Extent extent, int y, const Text& text, Align align, bool underlined) {
        if (isBlank(text)) return;
        block.texts.push_back({{extent.left, y, extent.width(), height}, trim(text), font_.size, align, true});
        if (underlined) block.rules.push_back(underlineOf(block.texts.back()));
    };

    block.rules.push_back({{area_.left, 0, area_.width(), 0}});
    block.height = height / 6;
    for (int row = 0; row <= slots_.back().row; ++row) {
        int spanHeight = 0;
        for (const Span& span : spans_) {
            // A span belongs to the row of its first column.
            if (slot(span.first).row != row) continue;
            const Extent extent{slot(span.first).extent.left, slot(span.last).extent.right};
            // A title over several columns has a line under all of them, and over one, that column's own.
            if (span.first == span.last) {
                put(extent, block.height, span.heading, slot(span.first).align(), underlinedHeadings_);
            } else {
                put(extent, block.height, span.heading, Align::Center, false);
                block.rules.push_back({{extent.left, block.height + height, extent.width(), 0}});
            }
            spanHeight = height;
        }
        block.height += spanHeight;

        std::size_t lineCount = 0;
        for (const Slot& each : slots_)
            if (each.row == row) lineCount = std::max(lineCount, split(each.column.heading, '|').size());
        // Counts the lines from the top down to 1, the lowest, so shorter headings stand at the
        // bottom: beside one of two lines, "Saldo" is passed over at 2 and set at 1.
        for (; lineCount > 0; --lineCount, block.height += height)
            for (const Slot& each : slots_)
                if (const auto lines = split(each.column.heading, '|'); each.row == row && lines.size() >= lineCount)
                    put(each.extent, block.height, lines[lines.size() - lineCount], each.align(), underlinedHeadings_);
    }
    block.height += height / 6;
    block.rules.push_back({{area_.left, block.height, area_.width(), 0}});
    // In a ruled table the rows follow the line directly, with no room between.
    block.height += ruled_ ? 0 : height / 6;
    return block;
}

std::vector<int> Grid::columnEdges() const {
    if (!ruled_) return {};
    std::vector<int> edges;
    // Only the first row sets the edges, each in the middle of a gap. Three columns give four
    // edges, the outer two being those of the area.
    for (const Slot& each : slots_)
        if (each.row == 0) edges.push_back(edges.empty() ? area_.left : each.extent.left - gap_ / 2);
    edges.push_back(area_.right);
    return edges;
}

} // namespace plov
