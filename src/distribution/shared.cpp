/*
 * Builds the pieces that the distribution reports share: the message for a movement that cannot be
 * read, the heading rows on the selection, and the break groups with their totals. A report puts
 * the bands and groups into its own layout.
 */
#include "distribution/shared.h"

namespace plov::distribution {

// The result refers to a member, so it lasts only as long as the StopMessages object. A table
// other than PTLQ and MLQ gets `others`.
const StopMessage& StopMessages::of(const GlobalFields& GLO) const {
    const Text table = movementTable(GLO.TIP_DAT);
    return table == "PTLQ" ? timeEntries : table == "MLQ" ? posted : others;
}

Band selectionNotes(Context& run, const Notes& notes) {
    const GlobalFields& GLO = run.GLO;
    Band band{payrollNote(run), Cell{"Agrupacion : " + cut(notes.grouping, 4)}.right(), newRow()};
    if (notes.rangeHeading) band.insert(band.end(), {"Seleccion     Desde                Hasta", newRow()});
    band.emplace_back(concat("Periodo :       ", GLO.ANO_D, " ", GLO.MES_D, " ", GLO.PRD_D, "        ", GLO.ANO_H, " ",
                             GLO.MES_H, " ", GLO.PRD_H));
    if (notes.dates) band.push_back(Cell{dateText(GLO.F_D) + "   " + dateText(GLO.F_H)}.right());
    if (notes.currentBreak)
        band.insert(band.end(), {newRow(), field("@s20", &BreakLine::RPMTO), field("@s50", &BreakLine::DESCPMTO)});
    return band;
}

Band operator+(Band left, const Band& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Group breakGroup(Source on, const Band& sums, bool pageAfter) {
    return {.on = std::move(on),
            .header = {field("@s255", &BreakLine::DESCPMTO)},
            .footer = Band{"Total ", field("@s20", &BreakLine::RPMTO)} + sums,
            .pageAfter = pageAfter};
}

// The newline keeps the two parts distinct: "A" with "BC" and "AB" with "C" give different values.
Value descriptionAndValue(const BreakLine& line) {
    return Value{line.DESCPMTO + '\n' + line.RPMTO};
}

} // namespace plov::distribution
