#include "distribution/column_values.h"

#include "runtime/evaluator.h"

#include <algorithm>

namespace plov::distribution {
namespace {

/// A rule may name any table's field, and these of the selection.
std::optional<Value> valueOfName(Context& run, TextView name, const Text& rule) {
    const GlobalFields& GLO = run.GLO;
    const std::map<TextView, Value> selection{{"GLO:TIPO_NOM", GLO.TIPO_NOM},
                                              {"GLO:CLASE_NOM", GLO.CLASE_NOM},
                                              {"GLO:ANO_D", GLO.ANO_D},
                                              {"GLO:MES_D", GLO.MES_D},
                                              {"GLO:PRD_D", GLO.PRD_D},
                                              {"GLO:ANO_H", GLO.ANO_H},
                                              {"GLO:MES_H", GLO.MES_H},
                                              {"GLO:PRD_H", GLO.PRD_H},
                                              {"GLO:F_D", GLO.F_D},
                                              {"GLO:F_H", GLO.F_H},
                                              {"GLO:CCOSTO_D", GLO.CCOSTO_D},
                                              {"GLO:CCOSTO_H", GLO.CCOSTO_H},
                                              {"GLO:REGLA", rule}};
    if (const auto found = selection.find(name); found != selection.end()) return found->second;
    const auto field = KAVEL::findColumn(name);
    if (!field) return std::nullopt;
    return field->column.get(run.bufferOf(field->table));
}

bool isGrouping(const ValueColumn& column) {
    return column.REGLA.empty() && !column.AGRCPT.empty();
}

bool isSalary(const ValueColumn& column) {
    return column.isMarked("%HSL");
}

} // namespace

bool hasColumns(Context& run, const std::vector<ValueColumn>& columns, const Text& caption) {
    if (columns.empty()) run.message("Columnas del Informe no definidas", caption, Icon::Question);
    return !columns.empty();
}

Text lastGrouping(const std::vector<ValueColumn>& columns) {
    const auto last = std::find_if(columns.rbegin(), columns.rend(), isGrouping);
    return last == columns.rend() ? Text{} : last->AGRCPT;
}

std::optional<Amounts> ColumnValues::of(const Movement& row, const Text& RPMTO) {
    if (employees_.empty()) checkRules();
    const bool isEmployeesFirst = employees_.insert(row.employee).second;
    Amounts amounts{};
    bool used = false;
    for (std::size_t at = 0; at < columns_.size(); ++at) {
        const ValueColumn& column = columns_[at];
        if (isGrouping(column)) {
            amounts[at] = groupingAmount(column, row, isEmployeesFirst);
            used = true;
        } else if (!column.countsEmployees()) {
            used = used || (rules_.ruleUsesRow && !column.REGLA.empty());
        } else if (heads_.isNew(RPMTO, row.employee)) { // so a second such column never counts
            amounts[at] = 1;
            used = true;
        }
    }
    return used ? std::optional{amounts} : std::nullopt;
}

Decimal ColumnValues::groupingAmount(const ValueColumn& column, const Movement& row, bool isEmployeesFirst) {
    // These two belong to the employee, not to the row.
    if (isSalary(column)) return Decimal{isEmployeesFirst ? salaryValue(run_, rules_.salary) : 0};
    if (column.isMarked("%ESE")) return Decimal{isEmployeesFirst ? enrolmentAmount(run_) : 0};

    const auto weighted = weightedBy(column, row);
    if (!weighted) return 0;
    if (column.AGRTIPO == "PROMEDIO") return rounded(quotient(weighted->hours, hoursOfPeriod(row)), 2);
    return amountOf(column, *weighted);
}

/// Those of the employee's payroll type where the report goes by the employee's salary, else those of the chosen one.
double ColumnValues::hoursOfPeriod(const Movement& row) {
    const bool bySalary = row.isUnvalued || std::ranges::any_of(columns_, isSalary);
    return run_.find<KAVEL::TNM>(bySalary ? run_.EMP.TIPO_NOM : run_.GLO.TIPO_NOM).HRS_MES;
}

/// A rule gives its column nothing, so it is evaluated for the first row only. The first error is told.
void ColumnValues::checkRules() {
    for (std::size_t at = 0; at < columns_.size(); ++at) {
        const Text& rule = columns_[at].REGLA;
        if (rule.empty() || columns_[at].countsEmployees()) continue;
        const Evaluation result = evaluate(rule, [&](TextView name) { return valueOfName(run_, name, rule); });
        if (result.errorCode == 0) continue;
        return run_.message(
            concat("Error en la regla de la columna ", at + 1, "  ", result.errorCode, " -- ", result.errorText),
            "Atencion");
    }
}

} // namespace plov::distribution
