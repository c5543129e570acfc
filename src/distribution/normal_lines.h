// The "Normal" presentation: each movement row as hours, earnings, deductions, benefit and net.
#pragma once

#include "distribution/shared.h"

namespace plov::distribution {

struct Line : BreakLine {
    Text employee, name, conceptCode, description, costCentre;
    Decimal hours, earned, deducted, net;
    Decimal benefit;       ///< of the data source "Flexible", as it stands
    Text benefitSign;      ///< "+", "-", or blank when it is neither paid nor withheld
    Decimal signedBenefit; ///< 0 without a sign
};

/// Where the four reports differ.
struct LineRules {
    /// What a grouping's sign other than "+" negates. Hours keep their sign.
    enum class Negates { AnyValue, EarningsOnly } negates = Negates::AnyValue;

    enum class Benefits {
        None,  ///< "Flexible" has earnings and deductions like any other source
        InNet, ///< added to or taken from the net, by their sign
        OutsideNet,
    } benefits = Benefits::InNet;

    /// What is held to two places, row by row.
    enum class Rounds { Nothing, Net, All } rounds = Rounds::All;

    /// With a grouping, its signs alone decide: the net is earnings plus deductions.
    bool groupingSignsNet = false;
};

class NormalLines {
public:
    NormalLines(Context& run, MovementRules rows, const LineRules& rules);

    const Text& statement() const { return source_.statement(); }

    /// The next row that counts, still without its break; `run.EMP` is its employee. False at the end.
    bool next(Line& line);

    /// Gives the line its break and adds it to the break summary.
    void takeBreak(Line& line);

private:
    Context& run_;
    MovementSource source_;
    LineRules rules_;
    HeadCount heads_;
};

/// Each company of the structure has pages of its own, and there is no total over all of them.
bool isByCompany(const GlobalFields& GLO);

/// The heading of the benefit column.
Text benefitHeading(const GlobalFields& GLO);

/// The closing summary: a line for each break value.
void printSummary(Context& run, Report& report, const Picture& net = "@n-12b");

/// Adds the hours, earnings, deductions and net of `line`.
void addAmounts(auto& sums, const auto& line) {
    sums.hours += line.hours;
    sums.earned += line.earned;
    sums.deducted += line.deducted;
    sums.net += line.net;
}

} // namespace plov::distribution
