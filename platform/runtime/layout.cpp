/*
 * Makes the cells that a band consists of and the sources they read from. The free functions
 * choose a cell's kind, picture and source; the members of Cell each return a changed copy, so
 * calls can be chained and a cell used again as it was. Nothing is measured or placed here.
 */
#include "runtime/layout.h"

namespace plov {

bool Source::operator==(const Source& other) const {
    // Unless both sources know their member, read_ decides. Otherwise offset, index and the owner
    // itself must agree, the owner being compared by value and not by address. Grid uses this to
    // find a source's column.
    if (member_.owner == nullptr || other.member_.owner == nullptr) return read_ == other.read_;
    return member_.offset == other.member_.offset && member_.index == other.member_.index &&
           *member_.owner == *other.member_.owner;
}

Source constant(Value value) {
    return [value = std::move(value)](const PrintLine& /*line*/) { return value; };
}

Cell Cell::under(int number) const {
    Cell cell = *this;
    cell.column = number;
    return cell;
}

Cell Cell::centered() const {
    Cell cell = *this;
    cell.align = Align::Center;
    return cell;
}

Cell Cell::right() const {
    Cell cell = *this;
    cell.align = Align::Right;
    return cell;
}

Cell Cell::bold(float timesLarger) const {
    Cell cell = *this;
    cell.isBold = true;
    cell.scale = timesLarger;
    return cell;
}

Cell Cell::underlined() const {
    Cell cell = *this;
    cell.isUnderlined = true;
    return cell;
}

Cell Cell::beside() const {
    Cell cell = *this;
    cell.isBeside = true;
    return cell;
}

Cell Cell::at(int x, int y, int width) const {
    Cell cell = *this;
    // No height is given: Grid::set takes that of a text from its type size.
    cell.box = Box{x, y, width};
    return cell;
}

Cell field(Picture picture, Source source) {
    return {Cell::Kind::Field, std::move(picture), std::move(source)};
}

Cell inColumn(Source source) {
    return {Cell::Kind::OfColumn, {}, std::move(source)};
}

Cell sum(Source source, Picture picture) {
    return {Cell::Kind::Sum, std::move(picture), std::move(source)};
}

Cell totals(Picture picture) {
    return {Cell::Kind::Totals, std::move(picture)};
}

Cell count(Picture picture) {
    // Adding 1 each time makes the sum a count.
    return sum(constant(1), std::move(picture));
}

Cell ratio(Source dividend, Source divisor, Picture picture) {
    Cell cell{Cell::Kind::Ratio, std::move(picture), std::move(dividend)};
    cell.divisor = std::move(divisor);
    return cell;
}

Cell pageNumber(Picture picture) {
    return {Cell::Kind::PageNumber, std::move(picture)};
}

Cell newRow() {
    return Cell::Kind::NewRow;
}

Cell rule() {
    return Cell::Kind::Rule;
}

} // namespace plov
