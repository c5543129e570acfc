/*
 * Reads the table that belongs to GLO.TIP_DAT and hands out, in one common form, the rows that
 * pass the date and state tests. The statement is built in the constructor but run by the first
 * `next`. Each row then fills its table's buffer and, if needed, `run.EMP` before the tests,
 * because they read those buffers.
 */
#include "frame/movement_source.h"

#include <algorithm>

namespace plov {
namespace {

template <auto buffer, auto date>
void take(const Context& run, Movement& row) {
    const auto& record = run.*buffer;
    // Assigning the whole aggregate also resets `isUnvalued` to false, so nothing carries over
    // from the row before.
    row = {record.EMPLEADO, record.CONCEPTO, record.VALOR, record.HORAS, record.*date};
}

auto readerOf(const Text& table) {
    if (table == "PTLQ") return take<&Context::PTLQ, &KAVEL::PTLQ::F_NOVEDAD>;
    if (table == "MLQ") return take<&Context::MLQ, &KAVEL::MLQ::F_LIQ>;
    if (table == "ACU") return take<&Context::ACU, &KAVEL::ACU::F_P>;
    return take<&Context::NVN, &KAVEL::NVN::F_P_LIQ>;
}

} // namespace

Text movementTable(const Text& TIP_DAT) {
    if (TIP_DAT == "Tiempos") return "PTLQ";
    if (TIP_DAT == "Liquidacion" || TIP_DAT == "Flexible") return "MLQ";
    return TIP_DAT == "Acumulados" ? "ACU" : "NVN";
}

MovementSource::MovementSource(Context& run, MovementRules rules)
    : run_{run}, rules_{std::move(rules)}, table_{*KAVEL::findTable(movementTable(run.GLO.TIP_DAT))}, take_{readerOf(
                                                                                                          table_.name)},
      statement_{sqlOf(run, table_.name,
                       {.from = joinedToEmployee(table_.name), .where = {run.GLO.FILTRADO}, .order = run.GLO.ORDEN})} {
    // Keeps an employee left by earlier work from being taken for the employee of the first
    // movement.
    run.EMP = {};
}

const Movement* MovementSource::next() {
    if (!result_) {
        result_.emplace(run_.read({.sql = statement_, .stop = rules_.stop}, table_.name));
        if (rules_.accepted) rules_.accepted();
    }
    while (result_->next()) {
        result_->fill(table_, run_.bufferOf(table_));
        take_(run_, row_);
        // Must precede the tests and the valuing, which use the employee's dates and salary.
        // Consecutive rows of one employee cost a single fetch.
        if (run_.EMP.EMPLEADO != row_.employee) run_.fetch(run_.EMP, row_.employee);
        if (!isInDateRange() || !hasCountedState()) continue;
        // Decided before `valueEvent`, which may replace the value that shows it.
        row_.isUnvalued = table_.name == "NVN" && row_.value <= 0;
        if (row_.isUnvalued && run_.GLO.VALORIZA) valueEvent();
        return &row_;
    }
    return nullptr;
}

bool MovementSource::isInDateRange() const {
    const GlobalFields& GLO = run_.GLO;
    if (!GLO.FECHAS) return true;
    // With GLO.F_D on 1 January and seniority from 10 March, movements before 10 March are
    // dropped; a seniority date before 1 January changes nothing. Both ends of the range count.
    const Date from = GLO.FANTG ? std::max(GLO.F_D, run_.EMP.F_ANTIGUEDAD) : GLO.F_D;
    if (rules_.traceDateTest) rules_.traceDateTest(row_, from);
    return from <= row_.date && row_.date <= GLO.F_H;
}

bool MovementSource::hasCountedState() const {
    // A blank state counts under every rule, so the cases below decide only about posted rows that
    // carry a state.
    if (table_.name != "MLQ" || isBlank(run_.MLQ.ESTADO)) return true;
    const bool flexible = run_.GLO.TIP_DAT == "Flexible";
    switch (rules_.states) {
    case RowStates::Ordinary: return false;
    case RowStates::InKindOfSource: return isPaidInKind(run_, run_.MLQ, flexible ? "Rpt:Especie" : "Rpt:EspecieNormal");
    case RowStates::InKindOrAnyIfFlexible: return flexible || isPaidInKind(run_, run_.MLQ);
    case RowStates::Any: break;
    }
    return true;
}

void MovementSource::valueEvent() {
    const Text answer = BRISO::VARCPTGEN(run_, row_.conceptCode, "ValorizaCpt");
    const bool anyCase = rules_.valuedWhen == ValuedWhen::IsSInAnyCase;
    // The two rules differ both ways: "Si" passes only the capital S test, "s" only the other. Any
    // other answer leaves the value as entered.
    if (!(anyCase ? sameIgnoringCase(answer, "S") : answer.starts_with('S'))) return;
    const double factor = run_.find<KAVEL::CPT>(row_.conceptCode).FACTOR;
    // A factor of 0 or less counts as 1: at a rate of 10000, 4 hours give 50000 with factor 1.25
    // and 40000 with factor 0.
    row_.value = hourlyRate(run_, rules_.integral) * (factor > 0 ? factor : 1) * row_.hours;
}

double hourlyRate(Context& run, IntegralRule rule) {
    // Has to come first, since the next line computes from the `run.HSL` row that this leaves;
    // `run.EMP` must already hold the employee.
    BRISO::O_CNSHSL(run);
    return integralSalary(hourlySalary(run.HSL, run.find<KAVEL::TNM>(run.EMP.TIPO_NOM)), run.HSL.FACT_PREST, rule);
}

} // namespace plov
