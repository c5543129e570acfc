/*
 * Works out what one person is paid in one period. `payOf` counts the days to pay and, if there
 * are any, builds a `PaySlip`, whose constructor adds the lines step by step and sorts them by
 * code. Its dice depend on nothing but the person and the period, so asking again gives the same
 * lines, and the tables filled from separate walks match.
 */
#include "sample/pay.h"

#include "sample/concepts.h"

#include <algorithm>
#include <cmath>

namespace plov::sample {
namespace {

using namespace concepts;

/// Something that one employee in `people` has at the end of the year, in thousands.
struct Extra {
    TextView code;
    int people, which;
    int lowest, highest;
};

// The amounts are rolled in this order from one set of dice, so an entry added in the middle
// changes the later ones. The loan {companyLoan, 2, 0, 30, 150} goes to one person in two, at
// 30000 to 150000 for a full working day.
constexpr Extra yearEndExtras[]{
    {meals, 1, 0, 60, 120},         {vehicle, 4, 0, 150, 300}, {commission, 1, 0, 40, 600},
    {bonus, 1, 0, 50, 400},         {vouchers, 3, 2, 80, 160}, {healthPlan, 4, 1, 90, 140},
    {companyLoan, 2, 0, 30, 150},   {bankLoan, 3, 0, 40, 180}, {garnishment, 14, 2, 50, 120},
    {childSupport, 22, 9, 80, 200}, {savings, 1, 0, 20, 80},   {extraSavings, 4, 2, 10, 50},
    {lifeInsurance, 1, 0, 6, 18},   {funeralPlan, 1, 0, 4, 9}, {canteen, 1, 0, 15, 60},
};

/// The days of the period from `first` to `last`, in months of 30 days.
int daysWithin(const KAVEL::CPR& period, Date first, Date last) {
    // Narrows the range to the period; both ends must then lie in one month. A range that reaches
    // the end of the month counts up to day 30, whatever its length: 16 to 28 February 2023 gives
    // 30 - 16 + 1 = 15, and so does 16 to 31 March. Leaving on the 10th gives 10 - 1 + 1 = 10.
    first = std::max(first, period.F_INI);
    last = std::min(last, period.F_FIN);
    if (first > last) return 0;
    const bool endsMonth = (last + 1).day() == 1;
    return (endsMonth ? 30 : last.day()) - std::min(first.day(), 30) + 1;
}

int daysPaid(const Person& person, const KAVEL::CPR& period) {
    // Those who left at the end of the year are paid in the period of type "D" instead of the last
    // ordinary one, and the others the reverse, so nobody is paid twice for the same days. An
    // earlier employment adds its own days.
    const bool leftAtYearEnd = person.EMP.F_RETIRO >= settlementPeriod().F_INI;
    if (period.TIPOPERIODO == "D" ? !leftAtYearEnd : leftAtYearEnd && isLast(period)) return 0;
    const auto& earlier = person.earlierEmployment;
    return daysWithin(period, person.EMP.F_INGRESO, person.lastDay()) +
           (earlier ? daysWithin(period, earlier->F_ANTIGUEDAD, earlier->F_RETIRO) : 0);
}

class PaySlip {
public:
    // The order of the steps matters. Salary and overtime build up the base that
    // `addContributions` reads; bonuses, settlement and extras come later and so bear no
    // contributions. The slip keeps references, so person and period must outlive it.
    PaySlip(const Person& person, const KAVEL::CPR& period, int days)
        : person_{person}, period_{period}, dice_{person.dice(periodKey(period))}, salary_{person.monthlySalary(
                                                                                       period.F_FIN)} {
        const bool leaves = person.isTerminated() && person.EMP.F_RETIRO <= period.F_FIN;
        const bool yearEnd = isLast(period) && !leaves;
        addSalary(days);
        if (!person.isIntegral()) addOvertime(yearEnd);
        addContributions();
        if (leaves)
            addSettlement();
        else if (!person.isIntegral())
            addBonuses();
        if (yearEnd) addExtras();
        std::ranges::sort(lines, {}, &PayLine::code);
    }

    std::vector<PayLine> lines;

private:
    void add(TextView code, double value, double hours = 0) {
        // Amounts below 1 give no line, so a person without withholding has none.
        if (value >= 1) lines.push_back({code, std::round(value), hours});
    }

    void addHours(TextView code, double hours) {
        // The code must have an hourly factor and the hours must be above 0: the base takes the
        // rounded value from the line just added, and without a line it would read a different
        // one.
        add(code, salary_ / hoursPerMonth * hourlyFactor(code) * hours, hours);
        contributionBase_ += lines.back().value;
    }

    void addSalary(int days) {
        addHours(person_.isIntegral() ? integralSalary : salary, days * hoursPerDay * person_.workingDayFactor());
        if (person_.hasAdditionalContract) addHours(additionalContract, 8);
        const bool of2024 = period_.ANO == "2024";
        // The limit is on the monthly salary and includes the limit itself, while the allowance
        // goes by days: 15 days in 2024 give 81000.
        if (salary_ <= (of2024 ? 2'600'000 : 2'320'000)) add(transport, (of2024 ? 162'000 : 140'606) * days / 30.0);
    }

    void addOvertime(bool yearEnd) {
        // At the end of the year all four are paid; otherwise each has a chance of one in 16. The
        // hours run from 1 to 8 in steps of a half.
        for (const TextView code : {dayOvertime, nightOvertime, nightPremium, sundayWork})
            if (yearEnd || dice_.between(1, 16) == 1) addHours(code, dice_.between(2, 16) / 2.0);
    }

    void addContributions() {
        // An integral salary contributes on 70 percent: 10000000 gives a base of 7000000 and
        // 280000 each for health and pension.
        const double base = contributionBase_ * (person_.isIntegral() ? 0.7 : 1);
        add(health, base * 0.04);
        add(pension, base * 0.04);
        if (salary_ >= 5'200'000) add(solidarity, base * 0.01);
        add(withholding, base * person_.EMP.PORC_RFTE / 100);
    }

    /// What accrues at a month's salary a year, from `since` to `until`.
    double accrued(Date since, Date until) const {
        // Both ends count and the total stops at 360 days, so a full year gives one month's
        // salary. Someone hired after `since` accrues from the day of hiring.
        const int days = until - std::max(since, person_.EMP.F_INGRESO) + 1;
        return salary_ * person_.workingDayFactor() * std::min(days, 360) / 360;
    }

    void addBonuses() {
        const Date next = period_.F_FIN + 1;
        // Passes only when the next day is 1 January or 1 July, which suits both monthly and
        // half-monthly periods. The 180 days up to then give half a salary: 1500000 on 3000000,
        // and in December a third of that, 500000, on top.
        if (next.day() != 1 || next.month() % 6 != 1) return;
        const double halfYear = accrued(next - 180, period_.F_FIN);
        add(serviceBonus, halfYear);
        if (isLast(period_)) add(christmasBonus, halfYear / 3);
    }

    void addSettlement() {
        const Date left = person_.EMP.F_RETIRO;
        // Counts from 1 January to the day of leaving. With a salary of 3600000 and a full working
        // day, leaving on 30 June 2024 makes 182 days, or 1820000: half of it is paid for vacation
        // and all of it as severance.
        const double thisYear = accrued(Date::of(left.year(), 1, 1), left);
        add(vacationPay, thisYear / 2);
        if (!person_.isIntegral()) add(severance, thisYear);
    }

    void addExtras() {
        for (const Extra& extra : yearEndExtras)
            if (person_.oneIn(extra.people, extra.which))
                add(extra.code, dice_.between(extra.lowest, extra.highest) * 1000 * person_.workingDayFactor());
        if (person_.isUnionised()) add(unionDues, salary_ * 0.005);
    }

    const Person& person_;
    const KAVEL::CPR& period_;
    Dice dice_;
    double salary_;
    double contributionBase_ = 0;
};

} // namespace

std::vector<PayLine> payOf(const Person& person, const KAVEL::CPR& period) {
    // A person is paid only in periods of their own payroll type; the rest count as no days and
    // give an empty list.
    const int days = period.TIPO_NOM == person.EMP.TIPO_NOM ? daysPaid(person, period) : 0;
    if (days == 0) return {};
    return PaySlip{person, period, days}.lines;
}

} // namespace plov::sample
