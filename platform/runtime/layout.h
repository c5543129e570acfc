// How a report looks: columns, bands and groups. Places follow from the pictures; nothing here is a coordinate but
// the fields of a pre-printed form.
#pragma once

#include "runtime/page.h"
#include "runtime/picture.h"

#include <bit>
#include <functional>
#include <memory>
#include <typeinfo>

namespace plov {

/// The base of every report's `Line`: the values of one detail.
struct PrintLine {
    PrintLine() = default;
    PrintLine(const PrintLine&) = default;
    PrintLine& operator=(const PrintLine&) = default;
    virtual ~PrintLine() = default;
};

/// Where a value comes from: `&Line::name`, `[](const Line& line) { ... }` or `element(&Line::values, 3)`.
class Source {
public:
    Source() = default;

    template <class T, std::derived_from<PrintLine> Line>
    requires(!std::is_function_v<T>) Source(T Line::*member)
        : Source{std::function<Value(const Line&)>{[member](const Line& line) { return Value{line.*member}; }},
                 {&typeid(Line), std::bit_cast<std::ptrdiff_t>(member)}} {}

    template <class F>
    requires requires(F function) { std::function{function}; }
    Source(F function) : Source{std::function{function}, {}} {}

    template <class Array, std::derived_from<PrintLine> Line>
    friend Source element(Array Line::*member, std::size_t index);

    explicit operator bool() const { return read_ != nullptr; }
    Value operator()(const PrintLine& line) const { return (*read_)(line); }

    /// The same member, or copies of one Source.
    bool operator==(const Source& other) const;

private:
    struct Member {
        const std::type_info* owner = nullptr;
        std::ptrdiff_t offset = 0;
        std::size_t index = 0;
    };

    using Reader = std::function<Value(const PrintLine&)>;

    template <class Result, class Line>
    Source(std::function<Result(const Line&)> read, Member member)
        : read_{std::make_shared<const Reader>([read = std::move(read)](const PrintLine& line) -> Value {
              if (const auto* own = dynamic_cast<const Line*>(&line)) return read(*own);
              // A band may print before there is any line. A line of another report is a mistake in the layout.
              if (typeid(line) != typeid(PrintLine)) throw std::bad_cast{};
              return {};
          })},
          member_{member} {}

    std::shared_ptr<const Reader> read_;
    Member member_;
};

template <class Array, std::derived_from<PrintLine> Line>
Source element(Array Line::*member, std::size_t index) {
    return {std::function<Value(const Line&)>{[=](const Line& line) { return Value{(line.*member).at(index)}; }},
            {&typeid(Line), std::bit_cast<std::ptrdiff_t>(member), index}};
}

Source constant(Value value);

enum class Total { None, Summed };

struct Column {
    Text heading; ///< "|" breaks its lines
    Picture picture;
    Source source;
    Total total = Total::None; ///< whether `totals()` adds it up
    int least = 0;             ///< the room, at the layout's type, below which it does not go
};

/// A heading over the columns `first` to `last`, counted from 1.
struct Span {
    Text heading;
    int first, last;
};

/// One item of a band. Items run on from the left, a blank between them, until one is given a place of its own.
struct Cell {
    enum class Kind { Fixed, Field, OfColumn, Sum, Ratio, Totals, PageNumber, NewRow, Rule };

    Cell(const char* fixed) : text{fixed} {}
    Cell(Text fixed) : text{std::move(fixed)} {}
    Cell(Kind ofKind, Picture shownAs = {}, Source from = {})
        : kind{ofKind}, picture{std::move(shownAs)}, source{std::move(from)} {}

    /// Under a column, counted from 1 through all rows of columns.
    Cell under(int number) const;
    Cell centered() const;
    Cell right() const;
    Cell bold(float timesLarger = 1) const;
    Cell underlined() const;

    /// Right after the item before it, a blank between, though that one stands centred, to the right or in a column.
    /// It keeps its own type.
    Cell beside() const;

    /// On a pre-printed form: from the sheet's top left corner, in thousandths of an inch. Such a band fills a page.
    Cell at(int x, int y, int width) const;

    Kind kind = Kind::Fixed;
    Text text;
    Picture picture;
    Source source, divisor;
    int column = 0;
    std::optional<Align> align;
    std::optional<Box> box;
    bool isBold = false;
    bool isUnderlined = false;
    bool isBeside = false;
    float scale = 1;
};

/// A value of the line: the first of its group in a header, the last in a footer.
Cell field(Picture picture, Source source);

/// The value of the column that shows `source`, in that column.
Cell inColumn(Source source);

/// The sum over the group, or in the page footer over all lines placed so far. It stands under the column that shows
/// `source`, in that column's picture unless another is given.
Cell sum(Source source, Picture picture = {});

/// `sum` of every column marked Total::Summed.
Cell totals(Picture picture = {});

/// The number of lines.
Cell count(Picture picture);

/// One sum divided by another, for an average; 0 when the divisor is.
Cell ratio(Source dividend, Source divisor, Picture picture);

Cell pageNumber(Picture picture);
Cell newRow();

/// A line across the page, on a row of its own.
Cell rule();

/// Rows of cells. A row in which nothing shows takes no room.
using Band = std::vector<Cell>;

struct Group {
    Source on; ///< a new group starts when this, or that of an outer group, changes; none for the whole report
    Band header, footer;
    bool pageAfter = false;
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<Column>> moreRows; ///< further rows of a detail, indented under the first
    std::vector<Span> spans;
    bool ruled = false;              ///< lines between the columns
    bool underlinedHeadings = false; ///< a line under each column's title, as long as the title
};

/// What lies between the page header and the foot of the sheet.
struct Body {
    std::vector<Column> columns;
    std::vector<std::vector<Column>> moreRows;
    std::vector<Span> spans;
    bool ruled = false;
    bool underlinedHeadings = false;
    Band detail;               ///< in place of the plain row of columns
    bool hiddenDetail = false; ///< lines only feed the totals, and the innermost footer shows them
    std::vector<Group> groups; ///< outermost first
    Band pageFooter;
};

struct Font {
    Text typeface = "Arial";
    float size = 8;
    std::uint32_t colour = 0;
    bool bold = false, italic = false;
};

struct Layout {
    Paper paper;
    bool landscape = false; ///< a body too wide for an upright sheet is turned anyway
    Font font;
    Source logo;   ///< a picture file, or blank
    Band masthead; ///< beside the logo; reads the first line of the page
    Band notes;    ///< under the masthead
    Body body;
};

} // namespace plov
