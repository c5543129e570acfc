/*
 * Turns movement rows into lines of hours, earnings, deductions, benefit and net, and keeps the
 * counts for the closing summary. next reads a row, applies the grouping if there is one, and
 * fills the line by the report's LineRules. takeBreak must follow for each line, as it publishes
 * the amounts in the shared fields from which the break is worked out. printSummary then prints
 * what has gathered in run.QRS.
 */
#include "distribution/normal_lines.h"

namespace plov::distribution {
namespace {

enum class Kind { Earning, Deduction, Benefit };

bool isFlexible(const GlobalFields& GLO) {
    return GLO.TIP_DAT == "Flexible";
}

/// Without benefits, whatever does not earn deducts, a concept that does not exist included.
Kind kindOf(Context& run, const KAVEL::CPT& CPT, const LineRules& rules) {
    if (!isFlexible(run.GLO) || rules.benefits == LineRules::Benefits::None)
        return CPT.TIPO == "1" ? Kind::Earning : Kind::Deduction;
    // The concept's own variable wins over its type: a value starting with "S", in either case,
    // makes a benefit even of type "1".
    if (upper(BRISO::VARCPTGEN(run, CPT.CONCEPTO, "Rpt:Beneficio")).starts_with('S')) return Kind::Benefit;
    return CPT.TIPO == "1" ? Kind::Earning : CPT.TIPO == "2" ? Kind::Deduction : Kind::Benefit;
}

// Any ESTADO that is not blank leaves the benefit unsigned, and so out of the net.
Text benefitSignOf(const KAVEL::MLQ& MLQ) {
    if (!isBlank(MLQ.ESTADO)) return {};
    return MLQ.TIPO_C == "1" ? "+" : MLQ.TIPO_C == "2" ? "-" : "";
}

// With sign "-" and a share of 0.5, a value of 100 becomes -50 while 8 hours become 4.
Movement weighted(Movement row, const KAVEL::CAD& CAD, bool signApplies) {
    if (signApplies && CAD.SIGNO != "+") row.value = -row.value;
    const double share = shareOrWhole(CAD);
    row.value *= share;
    row.hours *= share;
    return row;
}

void setAmounts(Line& line, Context& run, const Movement& row, const LineRules& rules) {
    const auto held = [&](double amount) {
        return rules.rounds == LineRules::Rounds::All ? rounded(amount, 2) : Decimal{amount};
    };
    const Kind kind = kindOf(run, run.CPT, rules);
    line.hours = held(row.hours);
    line.earned = kind == Kind::Earning ? held(row.value) : 0;
    line.deducted = kind == Kind::Deduction ? held(row.value) : 0;
    // The benefit is kept unrounded under every rounding rule; only the net that takes it in is
    // rounded.
    line.benefit = kind == Kind::Benefit ? Decimal{row.value} : 0;
    line.benefitSign = kind == Kind::Benefit ? benefitSignOf(run.MLQ) : "";
    line.signedBenefit = line.benefitSign == "+" ? line.benefit : line.benefitSign == "-" ? -line.benefit : 0;

    // A deduction already negated by its grouping sign must be added: 100 and -30 give 70, where
    // subtracting would give 130.
    line.net = rules.groupingSignsNet && run.GLO.IND_AGRUPA ? line.earned + line.deducted : line.earned - line.deducted;
    if (rules.benefits == LineRules::Benefits::InNet) line.net += line.signedBenefit;
    // Rounding comes last, so it also covers the benefit just added.
    if (rules.rounds != LineRules::Rounds::Nothing) line.net = line.net.rounded(2);
}

struct SummaryLine : PrintLine, BreakSummary {
    SummaryLine(Text value, const BreakSummary& sums) : BreakSummary{sums}, CAMPO{std::move(value)} {}

    Text CAMPO;
};

} // namespace

NormalLines::NormalLines(Context& run, MovementRules rows, const LineRules& rules)
    : run_{run}, source_{run, std::move(rows)}, rules_{rules} {}

bool NormalLines::next(Line& line) {
    while (const Movement* row = source_.next()) {
        // The concept is fetched first because the sign rule, the kind and the description below
        // all read run.CPT.
        run_.fetch(run_.CPT, row->conceptCode);
        if (run_.GLO.IND_AGRUPA) {
            const BRISO::Grouping& grouping = BRISO::groupingOf(run_, run_.GLO.AGRUP_CPT_D);
            const auto member = grouping.find(row->conceptCode);
            // A concept outside the grouping is skipped, and the loop goes on to the next row.
            if (member == grouping.end()) continue;
            // Under EarningsOnly a sign other than "+" leaves the value of a concept not of type
            // "1" as it is, though its share still applies.
            const bool signApplies = rules_.negates == LineRules::Negates::AnyValue || run_.CPT.TIPO == "1";
            setAmounts(line, run_, weighted(*row, member->second, signApplies), rules_);
        } else {
            setAmounts(line, run_, *row, rules_);
        }
        line.employee = row->employee;
        line.name = fullName(run_.EMP);
        line.conceptCode = row->conceptCode;
        line.description = run_.CPT.DESCRIPCION;
        return true;
    }
    return false;
}

// The four amounts are set before DISRMPTOINF runs, and the line takes its break only after it.
void NormalLines::takeBreak(Line& line) {
    GlobalFields& GLO = run_.GLO;
    GLO.HORAS = line.hours.toDouble();
    GLO.VALOR_DEV = line.earned.toDouble();
    GLO.VALOR_DED = line.deducted.toDouble();
    GLO.NETO = line.net.toDouble();
    GRAV::DISRMPTOINF(run_);
    line.takeBreak(run_);
    const auto summary = run_.QRS.find(line.RPMTO);
    // An employee counts once for each break value, however many rows there are. Call this once
    // per line, since heads_ remembers the pairs it has seen.
    if (summary != run_.QRS.end() && heads_.isNew(line.RPMTO, line.employee)) ++summary->second.NEMPLEADOS;
}

bool isByCompany(const GlobalFields& GLO) {
    return !isBlank(GLO.TRCINDICECIA);
}

Text benefitHeading(const GlobalFields& GLO) {
    return isFlexible(GLO) ? "Beneficio" : "";
}

// The net has its own picture because callers may need another format; the other columns are
// fixed.
void printSummary(Context& run, Report& report, const Picture& net) {
    using Row = SummaryLine;
    report.beginTable({Cell{"---------------- RESUMEN -------------"}.centered()},
                      {.columns = {{"Horas", "@N9.2b", [](const Row& row) { return row.HORAS; }},
                                   {"Devengados|Valor", "@n12b", [](const Row& row) { return row.VALOR; }},
                                   {"Deduciones|Valor", "@n12b", [](const Row& row) { return row.VALOR_DED; }},
                                   {"Neto", net, [](const Row& row) { return row.NETO; }},
                                   {"Empleados|Nro ", "@n7", [](const Row& row) { return row.NEMPLEADOS; }},
                                   {run.GLO.STRING99, "@s70", &Row::CAMPO},
                                   {"", "@s40", [](const Row& row) { return row.DESCRIP; }}}});
    for (const auto& [value, summary] : run.QRS) report.printInTable(Row{value, summary});
}

} // namespace plov::distribution
