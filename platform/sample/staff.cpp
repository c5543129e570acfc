/*
 * Makes up each person from the number alone, so the same person can be built again at any time
 * instead of being kept. `Staff` divides the numbers into active, monthly and terminated people,
 * and `Staff::person` passes a `Person` through a fixed chain of steps, each reading fields that
 * earlier ones have set. Most steps draw from a dice of their own subject, so a draw added to one
 * leaves the values of the others alone. Traits that come from `oneIn` depend on the remainder of
 * the number, not on a draw.
 */
#include "sample/staff.h"

#include "sample/names.h"
#include "sample/payrolls.h"

#include <algorithm>
#include <cmath>

namespace plov::sample {
namespace {

// Rounds up: 1 to 10 employees give 1, and 11 give 2. Only 0 gives 0.
int aTenthOf(int employees) {
    return (employees + 9) / 10;
}

void identify(Person& person) {
    auto& EMP = person.EMP;
    EMP.EMPLEADO = 'E' + padLeft(std::to_string(person.number), 6, '0');
    // Steps of 613 keep the documents distinct: person 1 has 32000613 and person 2 has 32001226.
    EMP.DOCTO_IDENT = std::to_string(32'000'000 + person.number * 613LL);
    EMP.CLASE_DOCTO = "C";

    // Persons 12, 52, 92 and so on draw from the name dice of the person before them. They share
    // sex, given name and surnames with that person, but not the number or the document.
    const bool namesake = person.oneIn(40, 12);
    Dice dice{"name", namesake ? person.number - 1 : person.number};
    EMP.SEXO = dice.pick(std::array{"F", "M"});
    EMP.NOMBRE = givenName(dice, EMP.SEXO);
    EMP.APELLIDO = surnames(dice);
}

void settle(Person& person) {
    static constexpr std::array cities{"05001", "11001", "76001", "05360"};
    auto& EMP = person.EMP;
    Dice dice = person.dice("home");
    EMP.DIRECCION = dice.pick(std::array{"Calle ", "Carrera ", "Diagonal "});
    // Puts a number after each separator, as in "Calle 12 # 34-56".
    for (const char* separator : {"", " # ", "-"}) EMP.DIRECCION += separator + std::to_string(dice.between(1, 99));
    EMP.TELEFONO = "30" + std::to_string(dice.between(10'000'000, 59'999'999));
    EMP.CIUDAD = dice.pick(cities);
    EMP.EXPEDIDO_EN = dice.pick(cities);
    EMP.BARRIO = dice.pick(std::array{"01", "02", "03", "04"});
    EMP.EST_CIVIL = dice.pick(std::array{"SO", "CA", "UL"});
    EMP.NRO_HIJOS = dice.pick(std::array{0, 0, 1, 2, 3});
    // `addDependants` relies on this sum: the children, and one partner unless the person is
    // single ("SO").
    EMP.P_CARGO = EMP.NRO_HIJOS + (EMP.EST_CIVIL == "SO" ? 0 : 1);
}

void openAccount(Person& person) {
    auto& EMP = person.EMP;
    EMP.FORMAPAGO = person.oneIn(15, 6) ? "CHEQUE" : "TRANSFERENCIA";
    // Those paid by cheque keep every bank field empty.
    if (EMP.FORMAPAGO == "CHEQUE") return;
    Dice dice = person.dice("bank");
    EMP.BANCO = EMP.BANCO_G = dice.pick(std::array{"01", "02"});
    EMP.SUCURSAL = dice.pick(std::array{"01", "02"});
    EMP.CTA_BCO = "0" + std::to_string(dice.between(100'000'000, 999'999'999));
    EMP.TIPO_CTA = dice.pick(std::array{"A", "A", "C"});
    EMP.PROP_CTA = "S";
    EMP.SUCURSAL_G = "01";
    EMP.CTA_BCO_G = "77001234" + EMP.BANCO_G;
}

// Sorts people into rehired, hired on 18 December 2024, hired during the calendar, and long
// employed; the first test that holds wins. Terminated people always fall to the last case, whose
// hiring dates end in 2022, because `terminationDate` starts in January 2023 and nobody may leave
// before being hired.
void employ(Person& person) {
    auto& EMP = person.EMP;
    Dice dice = person.dice("employment");
    const Date longAgo = Date::of(1999, 1, 4), endOf2022 = Date::of(2022, 12, 15);
    const bool stays = !person.isTerminated();
    if (stays && person.oneIn(12, 5)) {
        EMP.F_INGRESO = dice.between(Date::of(2024, 6, 4), Date::of(2024, 11, 1));
        // The earlier employment ends by 30 April 2024, before the earliest new hiring date, 4
        // June, so the two never overlap.
        person.earlierEmployment = {.EMPLEADO = EMP.EMPLEADO,
                                    .F_ANTIGUEDAD = dice.between(longAgo, endOf2022),
                                    .F_RETIRO = dice.between(Date::of(2023, 10, 1), Date::of(2024, 4, 30)),
                                    .MOTIVO = dice.pick(std::array{"01", "02", "03"})};
    } else if (stays && person.oneIn(50, 10)) {
        EMP.F_INGRESO = Date::of(2024, 12, 18);
    } else if (stays && person.oneIn(6, 3)) {
        EMP.F_INGRESO = dice.between(Date::of(2023, 1, 10), Date::of(2024, 11, 30));
    } else {
        EMP.F_INGRESO = dice.between(longAgo, endOf2022);
    }
    EMP.F_ANTIGUEDAD = EMP.F_INGRESO;
    // The age is counted from the first hiring, so that a rehired person was at least 19 years of
    // 365 days old then too.
    const Date firstHired = person.earlierEmployment ? person.earlierEmployment->F_ANTIGUEDAD : EMP.F_INGRESO;
    EMP.F_NACE = firstHired - dice.between(19 * 365, 35 * 365);

    // Persons 14, 74 and so on have a contract that ends within the calendar. The others end on
    // the last day of a month of 2025: month 13 with day 0 is 31 December.
    const bool fixedTerm = person.oneIn(5, 4) && !person.isTerminated();
    EMP.TP_CONTR = fixedTerm ? "02" : "01";
    if (fixedTerm)
        EMP.F_VCMT_CONTR = person.oneIn(60, 14) ? Date::of(2024, 12, 27) : Date::of(2025, dice.between(2, 13), 0);
}

void place(Person& person) {
    auto& EMP = person.EMP;
    Dice dice = person.dice("place");
    assignCostCentre(EMP, dice.pick(costCentres()).code);
    for (const Dimension& dimension : freeDimensions()) EMP.*dimension.field = dice.pick(dimension.values).code;
    EMP.CDG_CCF = dice.pick(std::array{"CF01", "CF02"});
    EMP.TURNO = dice.pick(std::array{"T1", "T2", "T3"});
    EMP.HORARIO = dice.pick(std::array{"H1", "H2"});
    EMP.JORNADA = person.oneIn(16, 6) ? "M" : "C";
    EMP.REL_LABORAL = person.oneIn(9, 4) ? "02" : "01";
    EMP.REL_SINDICAL = person.oneIn(3, 1) ? "01" : "02";
    person.agreement = person.isUnionised() ? "C01" : "C02";
    person.hasAdditionalContract = person.oneIn(25, 7);

    if (!person.oneIn(6, 2)) return;
    const Date moved = Date::of(2024, dice.between(2, 11), 1);
    // A move counts only after the hiring date and up to the last day, so `employ` has to run
    // first. Otherwise `transferred` stays empty, and `rowOn` finds no day before it.
    if (moved <= EMP.F_INGRESO || moved > person.lastDay()) return;
    person.transferred = moved;
    // Draws again until the centre differs from the present one, which takes at least two cost
    // centres to end.
    do person.formerCostCentre = dice.pick(costCentres()).code;
    while (person.formerCostCentre == EMP.CCOSTO);
}

const Job& jobOf(const Person& person, Dice& dice) {
    // Managers exist in the fortnightly payroll only. A monthly employee whose number matches goes
    // on to the next line.
    if (person.oneIn(40, 8) && person.EMP.TIPO_NOM == fortnightly) return manager;
    return person.oneIn(30, 13) ? instructor : dice.pick(commonJobs);
}

/// Gives the employee a job, and the salaries paid for it since the first day.
void remunerate(Person& person) {
    auto& EMP = person.EMP;
    Dice dice = person.dice("salary");
    const Job& job = jobOf(person, dice);
    // Has to be set before `isIntegral()` is asked below, since that compares this code with the
    // manager's.
    EMP.OFICIO = job.code;

    // A salary is given as a share of what the employee earns at the start of 2024.
    struct Step {
        Date from;
        double share;
        const char* reason;
    };
    std::vector<Step> steps{{Date{}, 0.77, "01"}, {Date::of(2023, 1, 1), 0.893, "02"}, {Date::of(2024, 1, 1), 1, "02"}};
    if (person.oneIn(7, 3) && !person.isIntegral()) steps.push_back({Date::of(2024, 7, 1), 1.08, "03"});

    const Date hired = person.earlierEmployment ? person.earlierEmployment->F_ANTIGUEDAD : EMP.F_INGRESO;
    const double thousands = job.monthlySalary / 1000.0 * dice.between(100, 112) / 100;
    // Each step in force by the hiring date replaces the one before it, so the history opens on
    // that date. Someone hired on 10 May 2023 starts with the 0.893 step, dated 10 May and with
    // reason "01", followed by the step of January 2024. The first step has an empty date and
    // always applies, so the list is never empty.
    for (const Step& step : steps) {
        if (step.from > person.lastDay()) break;
        if (step.from <= hired) person.salaries.clear();
        // A job of 2,000,000 with a draw of 105 gives 2,100 thousands; at 0.893 that is 1,875.3,
        // rounded to 1,875,000 a month and stored as 937,500 a fortnight. The row number is ten
        // times the person's number plus the position, and at most four rows keep it unique.
        // `instructor` is recognised by address, so `jobOf` has to return that very object.
        person.salaries.push_back({.EMPLEADO = EMP.EMPLEADO,
                                   .CNSHSL = person.number * 10 + static_cast<int>(person.salaries.size()),
                                   .F_AUMENTO = std::max(step.from, hired),
                                   .SALARIO = std::round(thousands * step.share) * 1000 / periodsPerMonth(EMP.TIPO_NOM),
                                   .FACT_PREST = person.isIntegral() ? 30.0 : 0.0,
                                   .TPSALARIO = person.isIntegral() ? "I" : "F",
                                   .COD_FACTOR = &job == &instructor ? subjectSalary : "",
                                   .COD_MOTIVO = step.from <= hired ? "01" : step.reason,
                                   .IND_JORNADA = person.workingDayFactor() < 1 ? 1.0 : 0.0,
                                   .TIPO_NOM = EMP.TIPO_NOM});
    }
    EMP.CNSHSL = person.salaries.back().CNSHSL;
    EMP.F_ULT_SALAR = person.salaries.back().F_AUMENTO;
    // Goes by the base salary of the job, not by the amount drawn; exactly 4,000,000 still gives
    // 0.
    EMP.PORC_RFTE = person.isIntegral() ? 7.5 : job.monthlySalary > 4'000'000 ? 2.25 : 0;
    EMP.PROCEDIMTO = EMP.PORC_RFTE > 0 ? "2" : "1";
}

/// The first of every four leaves in the last fortnight of 2024; the others earlier, in 2024 or in 2023.
Date terminationDate(int rank) {
    Dice dice{"termination", rank};
    // Ranks 1, 5, 9 and so on leave inside the settlement period, which runs from 16 to 31
    // December 2024.
    if (rank % 4 == 1) return dice.between(Date::of(2024, 12, 17), Date::of(2024, 12, 29));
    const int year = rank % 4 == 3 ? 2023 : 2024;
    return dice.between(Date::of(year, 1, 20), Date::of(year, 11, 30));
}

} // namespace

Date Person::lastDay() const {
    Date last = Date::of(2024, 12, 31);
    // Empty dates are skipped, and a contract that ends in 2025 changes nothing, as the end of
    // 2024 comes first.
    for (const Date end : {EMP.F_RETIRO, EMP.F_VCMT_CONTR})
        if (end) last = std::min(last, end);
    return last;
}

// The rows are oldest first, so the last one that has begun by `day` wins; a day before them all
// gets the first. A stored fortnight of 937,500 gives 1,875,000, or 2,062,500 for an instructor,
// whose row has a factor code.
double Person::monthlySalary(Date day) const {
    const KAVEL::HSL* inForce = &salaries.front();
    for (const KAVEL::HSL& row : salaries)
        if (row.F_AUMENTO <= day) inForce = &row;
    return inForce->SALARIO * periodsPerMonth(EMP.TIPO_NOM) * (inForce->COD_FACTOR.empty() ? 1 : subjectFactor);
}

// With 5,000 employees the active are 1 to 5000, the monthly 5001 to 5500 and the terminated 5501
// to 6000. The detailed people are then 1 to 2000, 5001 to 5200 and 5501 to 5700. Up to 2,000
// employees the three ranges cover everyone.
Staff::Staff(int employees) : active_{employees}, monthly_{aTenthOf(employees)}, terminated_{aTenthOf(employees)} {
    const auto detail = [this](int first, int count) {
        for (int number = first; number < first + count; ++number) detailed_.push_back(person(number));
    };
    const int detailedActive = std::min(active_, largestDetailed);
    detail(1, detailedActive);
    detail(active_ + 1, aTenthOf(detailedActive));
    detail(active_ + monthly_ + 1, aTenthOf(detailedActive));
}

// With 100 employees, number 111 has rank 1 among the terminated. The status is set before the
// steps because `employ` asks for it; `place` needs the hiring date and contract end from
// `employ`, and `remunerate` needs the working day from `place`.
Person Staff::person(int number) const {
    Person person{.number = number};
    const int rankAmongTerminated = number - active_ - monthly_;
    person.EMP.TIPO_NOM = number > active_ && rankAmongTerminated <= 0 ? monthly : fortnightly;
    person.EMP.CLASE_NOM = payrollClass;
    if (rankAmongTerminated > 0) {
        person.EMP.ESTADO = "R";
        person.EMP.F_RETIRO = terminationDate(rankAmongTerminated);
    }
    identify(person);
    settle(person);
    openAccount(person);
    employ(person);
    place(person);
    remunerate(person);
    return person;
}

} // namespace plov::sample
