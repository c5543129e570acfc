/*
 * Reads the counted movement of one period with a single query and keeps it in memory, grouped by
 * posting, so that later sums need no further reading. The constructor fills the map, and the
 * other methods only read it through one summing routine. Postings are matched on their full set
 * of fields, so a caller must build them from the same columns that it gave the constructor.
 */
#include "registers/posted_pay.h"

#include "common/periods.h"

namespace plov::registers {

using BRISO::Measure;

// The values go in by position, so their order must follow the declaration of the members.
Posting Posting::of(const KAVEL::MLQ& MLQ) {
    return {MLQ.EMPLEADO, MLQ.CONVENIO, MLQ.CNSEMPZ, MLQ.CCOSTO, MLQ.DPTO, MLQ.DIVISION, MLQ.PROYECTO};
}

Query periodMovement(const GlobalFields& GLO, const Text& condition) {
    return {.where = {inPayroll("MLQ", GLO), inPeriod("MLQ", periodOf(GLO, WhichPeriod::Single)), condition},
            .restriction = Restriction::EmployeesOnly};
}

PostedPay::PostedPay(const Register& sheet, const Text& postingColumns) : sheet_{sheet} {
    Context& run = sheet.run;
    Query movement = periodMovement(sheet.GLO);
    movement.columns = postingColumns + ",MLQ.CONCEPTO,MLQ.VALOR,MLQ.HORAS,MLQ.ESTADO";
    movement.order = "MLQ.EMPLEADO,MLQ.CONCEPTO";
    movement.stop = {"{code} {driver}", false};
    if (sheet.kind.byAgreement) sheet.trace("--FILTRADO ", sqlOf(run, "MLQ", movement));
    // Amounts are stored unweighted, because percentage and sign belong to a concept's place in a
    // grouping: the same row can count differently in two columns.
    for (const auto& MLQ : select(run, run.MLQ, movement))
        if (BRISO::countsInBase(MLQ)) rows_[Posting::of(MLQ)].push_back({MLQ.CONCEPTO, MLQ.VALOR, MLQ.HORAS});
}

// A posting without counted rows is worth 0.
double PostedPay::base(const Posting& posting, const Text& grouping, Measure measure) const {
    const auto found = rows_.find(posting);
    const bool traced = sheet_.trace && sheet_.kind.byAgreement;
    return found == rows_.end() ? 0 : sum(found->second, grouping, measure, traced).toDouble();
}

void PostedPay::value(Line& line, const Posting& posting) const {
    sheet_.value(line, [&](const Text& grouping) { return base(posting, grouping, Measure::Money); });
}

Decimal PostedPay::wholeTotal(const Posting& posting) const {
    const Posting payee = posting.payee();
    Decimal total;
    // Members compare in declared order, employee, agreement and contract first, so a payee's
    // postings lie side by side. The payee's blank place sorts ahead of them, and the walk stops
    // at the next payee. Places with 100 and -30 give 70 for both.
    for (auto each = rows_.lower_bound(payee); each != rows_.end() && each->first.payee() == payee; ++each)
        for (const ValueColumn& column : sheet_.columns)
            if (!isBlank(column.AGRCPT)) total += sum(each->second, column.AGRCPT, Measure::Money, false);
    return total;
}

// A concept in two columns' groupings counts in both.
Decimal PostedPay::sum(const std::vector<Row>& rows, const Text& grouping, Measure measure, bool traced) const {
    const BRISO::Grouping& members = BRISO::groupingOf(sheet_.run, grouping);
    Decimal value, hours;
    for (const Row& row : rows) {
        const auto member = members.find(row.CONCEPTO);
        if (member == members.end()) continue;
        const KAVEL::CAD& CAD = member->second;
        value += Decimal{BRISO::weighted(CAD, row.VALOR)};
        if (measure == Measure::Hours) hours += Decimal{BRISO::weighted(CAD, row.HORAS)};
        if (traced)
            sheet_.trace(" AGREGANDO BASE w_Base_V$ ", value, " mlq:valor ", row.VALOR, " QLCAD:PORCENT ", CAD.PORCENT,
                         " QLCAD:SIGNO ", CAD.SIGNO);
    }
    return measure == Measure::Hours ? hours : value;
}

} // namespace plov::registers
