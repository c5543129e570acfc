// Time not worked in 2024: absences, vacations and disability leave.
#include "sample/payrolls.h"
#include "sample/subjects.h"

namespace plov::sample {
namespace {

using namespace KAVEL;

/// The first day of a leave. Each kind has every third month, starting with `firstMonth`, so that no two overlap.
/// No date when the person was not employed all that month.
Date leaveStart(const Person& person, Dice& dice, int firstMonth) {
    // With `firstMonth` 1 the month is 1, 4, 7 or 10; with 2 it is 2, 5, 8 or 11; with 3 it is 3,
    // 6, 9 or 12.
    const int month = firstMonth + 3 * dice.between(0, 3);
    const Date first = Date::of(2024, month, 1);
    // Day 0 of the next month means the last day of this one. For December that is month 13, which
    // `Date::of` has to carry over.
    if (first < person.EMP.F_INGRESO || Date::of(2024, month + 1, 0) > person.lastDay()) return {};
    // Starting on the 10th at the latest keeps a leave within its month: the longest vacation, 17
    // calendar days, then returns on the 27th.
    return first + dice.between(0, 9);
}

void addVacation(RecordLoader& rows, const Person& person) {
    Dice dice = person.dice("VAC");
    const Date start = leaveStart(person, dice, 3);
    if (!start || !person.oneIn(2, 1)) return;
    auto row = person.rowOn<VAC>(start);
    row.ANO = start.year();
    row.CNS = 1;
    row.TIPO_VAC = person.oneIn(10, 7) ? "1" : "0";
    // `pick` returns a reference into the temporary array, which is gone after this statement, so
    // the value has to be copied here.
    row.DIAS_VAC = dice.pick(std::array{6, 12, 15});
    row.DIAS_DIN = row.DIAS_VAC == 12 ? 3 : 0;
    // Turns working days of a six-day week into calendar days, rounding down: 6 become 7, 12
    // become 14 and 15 become 17.
    const int withSundays = static_cast<int>(row.DIAS_VAC) * 7 / 6;
    row.F_SAL_P = row.F_SAL_R = start;
    row.F_REG_P = row.F_REG_R = row.FREGR = start + withSundays;
    row.ESTADO = "L";
    rows.add(row);
}

void addAbsence(RecordLoader& rows, const Person& person) {
    Dice dice = person.dice("APE");
    const Date start = leaveStart(person, dice, 1);
    if (!start || !person.oneIn(3, 2)) return;
    auto row = person.rowOn<APE>(start);
    row.N_AUSENCIA = concat("AU-", person.number);
    row.F_INI = row.FINIR = start;
    // From half a day to three days, scaled by the person's working day, so someone on half days
    // loses half the hours.
    row.HORAS = dice.pick(std::array{0.5, 1.0, 2.0, 3.0}) * hoursPerDay * person.workingDayFactor();
    row.ACUM_PAG = person.oneIn(2, 0) ? row.HORAS : 0;
    rows.add(row);
}

void addDisability(RecordLoader& rows, const Person& person) {
    Dice dice = person.dice("INE");
    const Date start = leaveStart(person, dice, 2);
    if (!start || !person.oneIn(4, 0)) return;
    const bool accident = person.oneIn(16, 0);
    auto row = person.rowOn<INE>(start);
    row.INCAPC = accident ? "02" : "01";
    row.N_INCAPC = concat("IN-", person.number);
    row.D_INCAPC = dice.between(2, 15);
    row.F_INI = row.FINIR = start;
    // Both ends count, hence the 1 taken off: two days from the 5th end on the 6th.
    row.F_FIN = row.FFINR = start + (row.D_INCAPC - 1);
    row.TIPO_I = "I";
    row.COD_ENF = accident ? "S934" : dice.pick(std::array{"J069", "M545", "A099"});
    // The group is the first letter of the code, so "S934" falls in "S" and "J069" in "J".
    row.GRUPO_ENF = row.COD_ENF.substr(0, 1);
    row.ESTADO = "L";
    rows.add(row);
}

} // namespace

void addLeaves(Database& database, const Staff& staff) {
    // These are the two codes that `addDisability` puts in INCAPC; a further one has to be added
    // in both places.
    insert<INC>(database, {{"01", "Enfermedad general"}, {"02", "Accidente de trabajo"}});
    addForEach<VAC>(database, staff.detailed(), addVacation);
    addForEach<APE>(database, staff.detailed(), addAbsence);
    addForEach<INE>(database, staff.detailed(), addDisability);
}

} // namespace plov::sample
