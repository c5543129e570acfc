// An employee counts once in each level and month: in the group in force on the month's last day.
#include "statistics/comparison_list.h"

#include "common/trace.h"
#include "statistics/comparison_levels.h"
#include "statistics/procedures.h"
#include "statistics/seniority.h"

#include <utility>

namespace plov {
namespace {

using namespace statistics;

/// The rows of the comparison list in which the employee counts, one for each level, as time goes by.
class Membership {
public:
    // The levels are read once, for the employee in run.EMP, so a Membership serves that employee
    // only. The list is the cached one, to which successive employees add.
    explicit Membership(Context& context)
        : run{context}, list_{context.cached<ComparisonList>()}, levels_{levelsOfEmployee(context)} {}

    // Must come before add. The rows are searched again only when some code differs from the last
    // day's. Without levels the codes stay empty, no row is chosen and add does nothing.
    void moveTo(Date day) {
        std::vector<Text> codes;
        for (const Level& level : levels_) codes.push_back(level.codeOn(day));
        if (codes == codes_) return;
        const std::vector<Text> before = std::exchange(codes_, std::move(codes));
        findRows();
        if (const Trace trace{run, "Plov:WinInfcmpt"}) traceMove(trace, before);
    }

    void add(std::size_t column, Decimal value) {
        for (const std::size_t row : rows_) list_.QRT[row].months.at(column) += value;
    }

private:
    // Each level is a longer prefix of the codes: A and B give the groups {A} and {A, B}. A value
    // therefore counts in the row of every level.
    void findRows() {
        for (std::size_t at = 0; at < levels_.size(); ++at) switchCompany(run, levels_[at].kind, codes_[at]);
        rows_.clear();
        std::vector<Text> group;
        for (const Text& code : codes_) {
            group.push_back(code);
            // A new group is given the position that push_back fills next, so the two must stay
            // together. Positions, unlike pointers, survive the growth of QRT.
            const auto [found, isNew] = list_.positions.try_emplace(group, list_.QRT.size());
            if (isNew) list_.QRT.push_back(newLine(group));
            rows_.push_back(found->second);
        }
    }

    ComparisonLine newLine(const std::vector<Text>& group) {
        auto line = breakLine<ComparisonLine>(run);
        line.CAMPOT = join(group, "");
        line.isFirstLevel = group.size() == 1;
        // rows_ doesn't hold the new line yet, so its last entry is the level above. "Ventas" with
        // "Norte" below it reads "Ventas , Norte".
        const Text above = line.isFirstLevel ? "" : list_.QRT[rows_.back()].DESCRIPT + " , ";
        line.DESCRIPT = cut(above + describe(run, levels_[group.size() - 1], group.back()), 255);
        return line;
    }

    void traceMove(const Trace& trace, const std::vector<Text>& before) const {
        const Text who = " Para empleado " + run.EMP.EMPLEADO;
        // At the first placing there are no earlier codes, and this flag keeps before[at] from
        // being read.
        const bool isTransfer = !before.empty();
        if (isTransfer) trace(who, " pasar qloc2 ");
        for (std::size_t at = 0; at < levels_.size(); ++at) {
            const Classification& kind = levels_[at].kind;
            const bool changed = isTransfer && codes_[at] != before[at];
            if (changed) trace(who, " qloc:clasifica1 ", kind.CLASIFICA, " qloc2:campot ", codes_[at]);
            if (isTransfer) trace(who, " qloc:clasifica1 ", kind.CLASIFICA, " encontradoqloc2# ", changed);
            trace(who, " GRABA QRT ", codes_[at], " loc:campoO ", list_.QRT[rows_[at]].CAMPOT, " keyfield# ",
                  rows_[at] + 1, " qloc:Prioridad ", kind.CNS, " indqloc2# ", isTransfer);
        }
    }

    Context& run;
    ComparisonList& list_;
    const std::vector<Level> levels_;
    std::vector<Text> codes_;
    // One position in QRT for each level, in step with levels_ and codes_.
    std::vector<std::size_t> rows_;
};

} // namespace

// Adds the employee in run.EMP to the comparison list, month by month, for the year ANO and then
// for ANOCNT.
void PLOV::DISRMPTOCMP(Context& run) {
    run.desktop.entered("PLOV:DISRMPTOCMP");
    const GlobalFields& GLO = run.GLO;
    const TextView mode = sameIgnoringCase(GLO.TIPO_CMP, "Salarios") ? "S" : "P";
    Membership groups{run};
    for (std::size_t side = 0; const int year : {toInt(GLO.ANO), toInt(GLO.ANOCNT)}) {
        for (int month = 1; month <= 12; ++month) {
            groups.moveTo(monthEnd(year, month));
            // The two years alternate: January takes columns 0 and 1, and December 22 and 23.
            groups.add(static_cast<std::size_t>(month - 1) * 2 + side,
                       Decimal{CALCULAR(run, {}, run.EMP.F_ANTIGUEDAD, year, month, GLO.INC_RET, mode)});
        }
        ++side;
    }
}

} // namespace plov

PLOV_EXPORT(PLOV, DISRMPTOCMP)
