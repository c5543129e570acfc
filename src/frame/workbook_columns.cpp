/*
 * Adds up the rows of one group in the value columns of a workbook line. The caller resets the
 * sums with the group's break value, passes the rows in turn, and reads V_COL when the group ends.
 * A column without a marker sums concept amounts row by row; a marked one is set from figureOf
 * whenever the employee changes. Much is read from the records in `run` rather than from the row
 * passed, so the two must belong together.
 */
#include "frame/workbook_columns.h"

namespace plov::workbook {
namespace {

using Source = GroupValues::Source;

struct Marker {
    TextView code, name;
    Source source;
};

constexpr Marker markers[]{
    {"%ESE", "ESE", Source::ESE},     {"%HSL", "HSL", Source::HSL},     {"%CNT", "CNT", Source::CNT},
    {"%NRO", "NRO", Source::NRO},     {"%MLQ", "MLQ", Source::MLQ},     {"%MCN", "MCN", Source::MCN},
    {"%PET", "AMAPT", Source::AMAPT}, {"%PEE", "AMAPE", Source::AMAPE}, {"%SAT", "AMAST", Source::AMAST},
    {"%SAE", "AMASE", Source::AMASE},
};

Marker markerOf(const ValueColumn& column) {
    for (const Marker& marker : markers)
        if (column.isMarked(marker.code)) return marker;
    return {"", "", Source::Concepts};
}

} // namespace

bool isValueColumn(const KAVEL::CRG& CRG) {
    return sameIgnoringCase(trim(CRG.CLASE), "Agrupacion");
}

bool readsEmployees(const GlobalFields& GLO) {
    return sameIgnoringCase(GLO.TIP_DAT, "Empleados");
}

std::vector<ValueColumn> LoadGroupingColumns(Context& run, const std::vector<KAVEL::CRG>& definition) {
    return loadValueColumns(run, definition, {.isColumn = isValueColumn, .limit = 200, .limitCaption = "Revise"});
}

GroupValues::GroupValues(Context& run, const std::vector<ValueColumn>& columns, const Traces& trace)
    : run_{run}, trace_{trace}, ofEmployees_{readsEmployees(run.GLO)}, sources_{run, trace} {
    // Slots keep the order of `columns`, as the export finds a cell's sum by its position. `trace`
    // is held by reference and must outlive this object.
    for (const ValueColumn& column : columns) {
        const Marker marker = markerOf(column);
        slots_.push_back({column, marker.source});
        trace.either(" tipo[LOC:IX] ", fixedWidth(marker.name, 15), " AgrCpt[LOC:IX] ", fixedWidth(column.AGRCPT, 4),
                     " LOC:IX ", slots_.size(), " Reglon[LOC:IX] ", fixedWidth(column.REGLON, 20));
    }
}

void GroupValues::ResetColumnValues(const Text& breakValue) {
    for (Slot& slot : slots_) slot.VLRAGR = 0;
    breakValue_ = breakValue;
    // Without this, a group that starts with the employee who ended the last one would leave its
    // marked columns at zero.
    lastEmployee_.reset();
    months_.clear();
}

void GroupValues::AccumulateRow(const Movement& row) {
    // For rows of employees A, A, B the marked columns are set at the first and third row, the
    // second figure replacing the first. The comparison must come before lastEmployee_ is
    // overwritten.
    const bool isAnotherEmployee = lastEmployee_ != row.employee;
    lastEmployee_ = row.employee;
    for (std::size_t at = 0; at < slots_.size(); ++at) {
        if (slots_[at].AGRCPT.empty()) continue;
        if (slots_[at].TIPO == Source::Concepts)
            AccumulateNormalColumn(at, row);
        else if (isAnotherEmployee)
            slots_[at].VLRAGR = figureOf(at);
    }
}

void GroupValues::AccumulateNormalColumn(std::size_t at, const Movement& row) {
    Slot& slot = slots_[at];
    const auto state = [&](const Movement& shown) {
        return concat(" concepto ", row.conceptCode, " Ix# ", at + 1, " RENGLON ", slot.REGLON, " clip(Rompmto1) ",
                      breakValue_, " VlrAgr[Ix#] ", slot.VLRAGR, " valor$ ", shown.value, " horas$ ", shown.hours);
    };
    const Trace& trace = trace_.either;
    if (trace) trace(" 1. NORMAL EMPLEADO ", row.employee, " AgrCpt[Ix#] ", fixedWidth(slot.AGRCPT, 4), state(row));

    const KAVEL::EMP& EMP = run_.EMP;
    // An employee row stands for the whole period, so the total from F_D to F_H is fetched and
    // rounded to two decimals before it is added. A movement row adds its own weighted amount, or
    // nothing when weightedBy gives none.
    if (ofEmployees_) {
        const auto measure = slot.isHours() ? BRISO::Measure::Hours : BRISO::Measure::Money;
        const double total = BRISO::O_SALPRO(run_, slot.AGRCPT, EMP.EMPLEADO, EMP.TIPO_NOM, EMP.CLASE_NOM, run_.GLO.F_D,
                                             run_.GLO.F_H, measure);
        slot.VLRAGR += rounded(total, 2);
    } else if (const auto weighted = weightedBy(slot, row)) {
        slot.VLRAGR += amountOf(slot, *weighted);
        if (trace)
            trace(" 2. NORMAL EMPLEADO ", row.employee, " Agrupacion  ", slot.AGRCPT, state(*weighted), " AgrCpt[Ix#] ",
                  fixedWidth(slot.AGRCPT, 4), " EMP:CCOSTO ", EMP.CCOSTO, " MLQ:CCOSTO ", run_.MLQ.CCOSTO);
    }
}

Decimal GroupValues::figureOf(std::size_t at) {
    using enum ValueSources::Share;
    const Slot& slot = slots_[at];
    switch (slot.TIPO) {
    case Source::ESE: return enrolments(run_).empty() ? slot.VLRAGR : Decimal{enrolmentAmount(run_)};
    case Source::HSL: return Decimal{salaryValue(run_, IntegralRule::None)};
    // The result replaces VLRAGR, so adding one to the old value counts the employees: 1, 2, 3.
    case Source::CNT: return ofEmployees_ ? slot.VLRAGR + 1 : sources_.countEmployees(at);
    case Source::NRO:
        if (!ofEmployees_) return sources_.countMonths();
        // Months gather over the group's employees, and a month they share counts once: three
        // months, then the same three with two more, give 5. More than 12 show as 12.
        months_.merge(std::set{sources_.postedMonths()});
        return std::min<std::size_t>(months_.size(), 12);
    case Source::MLQ: return sources_.posted(slot);
    case Source::MCN: return sources_.monthlyTotals(slot);
    case Source::AMAPT: return sources_.contributions("P", Worker);
    case Source::AMAPE: return sources_.contributions("P", Employer);
    case Source::AMAST: return sources_.contributions("S", Worker);
    case Source::AMASE: return sources_.contributions("S", Employer);
    case Source::Concepts: break;
    }
    return slot.VLRAGR;
}

} // namespace plov::workbook
