/*
 * Works out the figures of marker columns from contributions, monthly totals and posted movement,
 * and counts months and employees. Each public method queries the database the first time a
 * service type, grouping or count is asked for, keeps the result in a member, and answers later
 * calls from it. The lookups go by run.EMP or by the break fields of the row in hand, so the
 * caller must have loaded those before each call. What has been kept is not read again: the
 * period, filter and break fields of GLO have to stay as they are while one ValueSources is in
 * use.
 */
#include "frame/workbook_sources.h"

#include "common/periods.h"
#include "frame/breaks.h"
#include "frame/classification.h"

#include <algorithm>

namespace plov::workbook {
namespace {

StopMessage stopOf(const Text& label) {
    return {"{error} " + label + " {driver} {sql}"};
}

} // namespace

// The statement is traced before it runs, so the trace already holds it if the select fails.
Result ValueSources::read(const Text& table, const Query& query, TextView traceLabel) {
    trace_.full(traceLabel, sqlOf(run_, table, query));
    return select(run_, table, query);
}

/// The hours-distribution window may hand over a list of periods instead of a range; the figures then cover the
/// chosen periods alone, whatever its hidden range still holds.
bool ValueSources::overChosenPeriods() const {
    return run_.GLO.TIP_DAT != "Empleados" && run_.GLO.TIP_PROC == "Seleccion";
}

Text ValueSources::inPeriods(const Text& table) const {
    const GlobalFields& GLO = run_.GLO;
    // Each employee's rows are read in the payroll that is now theirs.
    return overChosenPeriods() ? inChosenPeriods(table, GLO, ChosenPayrolls::Any) : inPeriodRange(table, GLO);
}

Text ValueSources::inMonthRange(const Text& table) const {
    const GlobalFields& GLO = run_.GLO;
    // Year and month are given as one pair of keys. With two separate ranges, from month 11 of one
    // year to month 02 of the next, the month range would be empty.
    if (!overChosenPeriods())
        return between(table + ".ANO," + table + ".MES", GLO.ANO_D + GLO.MES_D, GLO.ANO_H + GLO.MES_H);
    // The set merges chosen periods of the same month: two periods of month 03 in one year give
    // one condition.
    std::set<std::pair<Text, Text>> months;
    for (const ChosenPeriod& QCN : GLO.QCN) months.emplace(QCN.ANO, QCN.MES);
    Text condition;
    for (const auto& [year, month] : months)
        appendTo(condition, " OR ", equals(table + ".ANO", year) + " AND " + equals(table + ".MES", month));
    // With no chosen periods the condition matches nothing, instead of vanishing and letting every
    // month through. The brackets keep the ORs together when other conditions are joined on with
    // AND; the year and month pairs need none, as AND binds tighter than OR.
    return condition.empty() ? "1 = 0" : '(' + condition + ')';
}

/// Employee, concept, value and hours of the grouping's rows, each employee's in the payroll that is now theirs.
Query ValueSources::ofGrouping(const Text& table, const ValueColumn& column) const {
    // Puts the table's name in place of each "#", so the same texts serve both MCN and MLQ.
    // Callers read the columns by position: 0 employee, 1 concept, 2 value, 3 hours.
    const auto own = [&](TextView text) { return replaceAll(text, "#", table); };
    return {
        .columns = own("#.EMPLEADO, #.CONCEPTO, #.VALOR, #.HORAS"),
        .from = joinedToEmployee(table),
        .where = {own("#.TIPO_NOM = EMP.TIPO_NOM AND #.CLASE_NOM = EMP.CLASE_NOM"), inGrouping(table, column.AGRCPT)},
        .stop = {"{code} {driver} {sql}"}};
}

Decimal ValueSources::contributions(const Text& serviceType, Share share) {
    const auto [entry, isNew] = contributions_.try_emplace(serviceType);
    SumsByPerson& byDocument = entry->second;
    // This leaves the first service of the type in run.SER. If there is none, the empty entry
    // stays in the map, so the type is not looked up again for the next employee.
    if (isNew && select(run_, run_.SER, {.where = {equals("SER.TIPO", serviceType)}, .stop = stopOf("SER")}).next()) {
        const Query query{
            .columns = "AMA.DOCTO_IDENT, AMA.APORTE_T, AMA.APORTE_E",
            .where = {equals("AMA.SERVICIO", run_.SER.SERVICIO), inMonthRange("AMA"), differs("AMA.DOCTO_IDENT", "")},
            .stop = stopOf("AMA")};
        for (Result rows = read("AMA", query, " FILTRADO AMA "); rows.next();) {
            auto& [worker, employer] = byDocument[rows.text(0)];
            worker += Decimal{rows.number(1)};
            employer += Decimal{rows.number(2)};
        }
    }
    // Sums are kept by identity document, not by employee code, so two employee records with one
    // document get the same sums. Rows with a blank document were filtered out, so an employee
    // without a document finds nothing. Both shares come from the one read.
    const auto& [worker, employer] = byDocument[run_.EMP.DOCTO_IDENT];
    return share == Share::Worker ? worker : employer;
}

Decimal ValueSources::monthlyTotals(const ValueColumn& column) {
    const auto [entry, isNew] = monthlyTotals_.try_emplace(column.AGRCPT);
    if (isNew) {
        Query query = ofGrouping("MCN", column);
        query.where.push_back(inMonthRange("MCN"));
        for (Result rows = read("MCN", query, "--FILTRADO "); rows.next();) {
            auto& [value, hours] = entry->second[rows.text(0)];
            value += Decimal{rows.number(2)};
            // Hours are rounded after each row, not at the end as in posted(), and the two can
            // differ: 1.004 and 1.004 give 1.00 and then 2.00 here, but 2.008 rounded once gives
            // 2.01.
            hours = (hours + Decimal{rows.number(3)}).rounded(2);
        }
    }
    const auto& [value, hours] = entry->second[run_.EMP.EMPLEADO];
    return column.isHours() ? hours : value;
}

Decimal ValueSources::posted(const ValueColumn& column) {
    // The rows are weighted as they are added up, so what is kept for a grouping carries the
    // weights of the first column that asked. Columns with the same AGRCPT must have the same
    // concepts.
    const auto [entry, isNew] = posted_.try_emplace(column.AGRCPT);
    if (isNew) {
        Query query = ofGrouping("MLQ", column);
        query.where.push_back(inPeriods("MLQ") + " AND " + oneOf("MLQ.ESTADO", {"", "2"}));
        for (Result rows = read("MLQ", query, " --FILTRADO MLQ "); rows.next();) {
            const auto member = column.concepts.find(rows.text(1));
            if (member == column.concepts.end()) continue;
            auto& [value, hours] = entry->second[rows.text(0)];
            value += Decimal{BRISO::weighted(member->second, rows.number(2))};
            hours += Decimal{BRISO::weighted(member->second, rows.number(3))};
        }
    }
    const auto& [value, hours] = entry->second[run_.EMP.EMPLEADO];
    return column.isHours() ? hours.rounded(2) : value;
}

const std::set<Text>& ValueSources::postedMonths() {
    // The optional tells "not read yet" from "read, and nothing found", so an empty result is not
    // queried again.
    if (!postedMonths_) {
        const Query query{.columns = "DISTINCT MLQ.EMPLEADO, MLQ.MES",
                          .where = {inPeriodRange("MLQ", run_.GLO)},
                          .stop = stopOf("CNT EMPLEADOS")};
        postedMonths_.emplace();
        for (Result rows = read("MLQ", query, " BUSCARNROMES "); rows.next();)
            (*postedMonths_)[rows.text(0)].insert(rows.text(1));
    }
    // An employee without movement gets an empty set. The reference survives later calls that add
    // employees, because an unordered_map does not move its elements when it grows.
    return (*postedMonths_)[run_.EMP.EMPLEADO];
}

/// The distinct values of `counted`, for each combination of the columns `by` and the break levels.
ValueSources::Counts ValueSources::count(const Text& counted, std::vector<Text> by, const Text& condition) {
    const Text table = movementTable(run_.GLO.TIP_DAT);
    if (const Text levels = classificationOrder(run_.GLO.QCL); !levels.empty())
        std::ranges::move(split(levels, ','), std::back_inserter(by));
    // The join to the employee table is made only when a break level names one of its columns.
    const bool namesEmployee = std::ranges::any_of(by, [](const Text& column) { return column.starts_with("EMP."); });
    // Grouped as they are read, so that a value of blanks alone counts with the blank one.
    std::vector<Text> groups;
    std::ranges::transform(by, std::back_inserter(groups), trimmedColumn);
    Query query{.columns = "COUNT(DISTINCT " + table + '.' + counted + ')',
                .from = namesEmployee ? joinedToEmployee(table) : table,
                .where = {condition, run_.GLO.FILTRADO_EXP},
                .groupBy = join(groups, ","),
                .stop = stopOf("CNT EMPLEADOS")};
    appendTo(query.columns, ",", query.groupBy);

    Counts counts{sqlOf(run_, table, query), std::move(by)};
    for (Result rows = select(run_, table, query); rows.next();) {
        Text values;
        // The line break after each value keeps the keys apart: "1" and "23" would otherwise make
        // the same key as "12" and "3". countInHand must build its key with the same order and
        // ending.
        for (int column = 1; column <= std::ssize(counts.columns); ++column) values += rows.text(column) + '\n';
        counts.byValues[values] = static_cast<int>(rows.number(0));
    }
    return counts;
}

int ValueSources::countInHand(Counts& counts) {
    Text values;
    for (const Text& column : counts.columns) values += valueOfFields(run_, column) + '\n';
    // A combination that the query did not return counts as 0.
    return counts.byValues[values];
}

int ValueSources::countMonths() {
    if (!months_) {
        months_ = count("MES", {movementTable(run_.GLO.TIP_DAT) + ".EMPLEADO"}, {});
        trace_.either(" BUSCARNROMES ", months_->statement);
    }
    // The cap holds the answer to a year's worth of months: a count of 13 gives 12.
    const int months = std::min(countInHand(*months_), 12);
    trace_.either(" EMPLEADO ", run_.EMP.EMPLEADO, " Nromeses ", months, " ttov$ ", months);
    return months;
}

int ValueSources::countEmployees(std::size_t slot) {
    if (!employees_) {
        const Text table = movementTable(run_.GLO.TIP_DAT);
        // In MLQ and PTLQ only rows with a blank ESTADO count; other tables have no such
        // condition. The slot plays no part in the figure and appears only in the trace.
        employees_ = count("EMPLEADO", {}, table == "MLQ" || table == "PTLQ" ? equals(table + ".ESTADO", "") : "");
    }
    const int employees = countInHand(*employees_);
    trace_.either(employees_->statement, " Contar Emp ttov$ ", employees, " Ix# ", slot + 1);
    return employees;
}

} // namespace plov::workbook
