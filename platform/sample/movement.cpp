// The tables that hold pay: as posted, as accumulated, and as it was entered.
#include "sample/concepts.h"
#include "sample/pay.h"
#include "sample/subjects.h"

#include <map>

namespace plov::sample {
namespace {

using namespace KAVEL;

// Fills what the movement tables share, with the person's row taken as of the end of the period.
// Records without a PERIODO field compile as well, because the assignment is dropped for them.
template <Record R>
R movementRow(const Person& person, const CPR& period, const PayLine& line) {
    auto row = person.rowOn<R>(period.F_FIN);
    row.ANO = period.ANO;
    row.MES = period.MES;
    if constexpr (requires { row.PERIODO; }) row.PERIODO = period.PERIODO;
    row.CONCEPTO = line.code;
    row.VALOR = line.value;
    row.HORAS = line.hours;
    return row;
}

// Codes are compared as text, which orders them properly because they all have four digits. The
// range runs from 1100 to 1115 and so takes in the night premium and Sunday work too.
bool isOvertime(const PayLine& line) {
    return line.code >= concepts::dayOvertime && line.code <= concepts::sundayWork;
}

void addPosted(RecordLoader& rows, const Person& person, const CPR& period, const PayLine& line) {
    auto row = movementRow<MLQ>(person, period, line);
    row.F_LIQ = period.F_FIN;
    row.CONVENIO = person.agreement;
    // The first digit separates earnings, "1", from deductions, "2".
    row.TIPO_C = line.code.substr(0, 1);
    // Pay for the second contract goes under the training agreement with number 1, to match the
    // employee's row in EMPZ.
    if (line.code == concepts::additionalContract) {
        row.CONVENIO = trainingAgreement;
        row.CNSEMPZ = 1;
    }
    if (line.code == concepts::vouchers) row.ESTADO = "2";
    // The number is made of concept and employee, such as "2200-17", so it stays the same from
    // period to period and a person has at most one loan of each kind.
    if (line.code == concepts::companyLoan || line.code == concepts::bankLoan)
        row.N_PRESTAMO = concat(line.code, "-", person.number);
    // A few work their Sundays for another cost centre.
    if (line.code == concepts::sundayWork && person.oneIn(40, 9))
        assignCostCentre(row, row.CCOSTO == "2103" ? "3201" : "2103");
    rows.add(row);
}

void addAccumulated(RecordLoader& rows, const Person& person, const CPR& period, const PayLine& line) {
    auto row = movementRow<ACU>(person, period, line);
    row.F_P = row.FECHA = period.F_FIN;
    rows.add(row);
}

/// Overtime is entered as hours without a value, in batch "01"; commissions and the canteen as values, in "02".
void addEntered(RecordLoader& rows, const Person& person, const CPR& period, const PayLine& line) {
    if (!isOvertime(line) && line.code != concepts::commission && line.code != concepts::canteen) return;
    auto row = movementRow<NVN>(person, period, line);
    row.F_P_LIQ = period.F_FIN;
    row.ENVIO = isOvertime(line) ? "01" : "02";
    // `movementRow` has already copied the value, so it is cleared afterwards; the hours stay.
    if (isOvertime(line)) row.VALOR = 0;
    rows.add(row);
}

void addTimeEntry(RecordLoader& rows, const Person& person, const CPR& period, const PayLine& line) {
    if (line.hours == 0 || period.ANO != "2024") return;
    auto row = movementRow<PTLQ>(person, period, line);
    // Someone who left during the period gets the last day worked instead of the end of the
    // period.
    row.F_NOVEDAD = std::min(period.F_FIN, person.lastDay());
    rows.add(row);
}

// Walks the pay lines of `people` and hands each one to `addRow`. R cannot be deduced, as `addRow`
// takes a plain `RecordLoader`, so the caller must name the very table whose rows that function
// adds.
template <Record R, class People>
void addPayLines(Database& database, const Staff& staff, People&& people,
                 void (&addRow)(RecordLoader&, const Person&, const CPR&, const PayLine&)) {
    addForEach<R>(database, people, [&](RecordLoader& rows, const Person& person) {
        forEachPayLine(staff, person,
                       [&](const CPR& period, const PayLine& line) { addRow(rows, person, period, line); });
    });
}

void addMonthlyTotals(Database& database, const Staff& staff) {
    addForEach<MCN>(database, staff.detailed(), [&](RecordLoader& rows, const Person& person) {
        // One map for each person, written out once all periods have been seen. Its order makes
        // the rows come out by year, month and concept.
        std::map<Text, MCN> totals;
        forEachPayLine(staff, person, [&](const CPR& period, const PayLine& line) {
            const auto row = movementRow<MCN>(person, period, line);
            // The first line of a month and concept becomes the total itself, and later ones are
            // added to it. Without the early return below, that first line would count twice. Two
            // half-month salaries of 650000 thus end as one row of 1300000.
            const auto [total, isNew] = totals.try_emplace(row.ANO + row.MES + row.CONCEPTO, row);
            if (isNew) return;
            total->second.VALOR += row.VALOR;
            total->second.HORAS += row.HORAS;
        });
        for (const MCN& total : totals | std::views::values) rows.add(total);
    });
}

} // namespace

void addMovement(Database& database, const Staff& staff) {
    // The batches that `addEntered` refers to by code.
    insert<ENV>(database, {{"01", "Horas extras y recargos"}, {"02", "Comisiones y descuentos"}});
    // Posted pay covers everyone; the other tables cover just the detailed staff. `payOf` gives
    // the same lines on every walk, so the tables agree with one another.
    addPayLines<MLQ>(database, staff, staff.everyone(), addPosted);
    addPayLines<ACU>(database, staff, staff.detailed(), addAccumulated);
    addPayLines<NVN>(database, staff, staff.detailed(), addEntered);
    addPayLines<PTLQ>(database, staff, staff.detailed(), addTimeEntry);
    addMonthlyTotals(database, staff);
}

} // namespace plov::sample
