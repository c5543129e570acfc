// The five reports of accumulated values: the same rows, listed or summed by different keys.
#include "accumulated/accumulated_layouts.h"
#include "accumulated/procedures.h"
#include "common/payroll.h"
#include "frame/report.h"

#include <array>

namespace plov {
namespace {

using namespace accumulated;

/// Any sign but "+" negates the value, not the hours; only a percentage above 0 scales them. A deduction that the sign
/// has made negative still lowers the net.
void setAmounts(Line& line, const KAVEL::ACU& ACU, const KAVEL::CPT& CPT, const KAVEL::CAD& CAD) {
    const bool negated = CAD.SIGNO != "+";
    const double share = shareOrWhole(CAD);
    line.hours = rounded(share * ACU.HORAS, 2);
    (CPT.TIPO == "1" ? line.earned : line.deducted) = rounded(share * (negated ? -ACU.VALOR : ACU.VALOR), 2);
    line.net = negated && line.deducted < 0 ? line.deducted : line.earned - line.deducted;
}

Line lineOf(Context& run, const KAVEL::ACU& ACU) {
    run.fetch(run.EMP, ACU.EMPLEADO);
    run.fetch(run.CPT, ACU.CONCEPTO);
    GRAV::DISRMPTOINF(run);
    auto line = breakLine<Line>(run);
    line.employee = ACU.EMPLEADO;
    line.name = fullName(run.EMP);
    line.costCentre = run.EMP.CCOSTO;
    line.seniority = run.EMP.F_ANTIGUEDAD;
    line.termination = run.EMP.F_RETIRO;
    line.conceptCode = ACU.CONCEPTO;
    line.description = run.CPT.DESCRIPCION;
    line.year = ACU.ANO;
    line.month = ACU.MES;
    line.period = ACU.PERIODO;
    const GlobalFields& GLO = run.GLO;
    setAmounts(line, ACU, run.CPT,
               GLO.IND_AGRUPA ? run.find<KAVEL::CAD>(GLO.AGRUP_CPT_D, ACU.CONCEPTO) : KAVEL::CAD{.SIGNO = "+"});
    return line;
}

Query chosenRows(const GlobalFields& GLO) {
    return {.from = joinedToEmployee("ACU"),
            .where = {GLO.FILTRADO, GLO.IND_AGRUPA ? inGrouping("ACU", GLO.AGRUP_CPT_D) : ""},
            .order = GLO.ORDEN,
            .stop = {"{error} ACU {driver}"}};
}

/// Rows with the same key make one line, and the lines print in the order of their keys.
using Key = std::array<Text, 3>;
using KeyOf = std::function<Key(const Line&)>;

/// A sum keeps the texts of its first row, the break's among them.
void add(std::map<Key, Line>& sums, Key key, Line line) {
    line.description = cut(line.description, 40);
    const auto [entry, isNew] = sums.try_emplace(std::move(key), line);
    if (isNew) return;
    Line& total = entry->second;
    total.hours += line.hours;
    total.earned += line.earned;
    total.deducted += line.deducted;
    total.net += line.net;
}

/// Without `summedBy` each row is a line.
void printAccumulated(Context& run, Text key, ReportLayout (&layout)(Context&), const KeyOf& summedBy = {}) {
    Report report{run, {.key = std::move(key), .driver = Driver::AnyPayrollType}};
    report.body([&] {
        report.open(layout(run));
        std::map<Key, Line> sums;
        for (const auto& ACU : select(run, run.ACU, chosenRows(run.GLO))) {
            const Line line = lineOf(run, ACU);
            report.progress(line.name);
            if (summedBy)
                add(sums, summedBy(line), line);
            else
                report.print(line);
        }
        for (const auto& entry : sums) report.print(entry.second);
    });
}

} // namespace

void PLOV::RPTACUCOMPCPT(Context& run) {
    printAccumulated(run, "Plov:RptACUCompCpt", completeByConcept);
}

void PLOV::RPTACUCOMPEMP(Context& run) {
    printAccumulated(run, "Plov:RptACUCompEmp", completeByEmployee);
}

void PLOV::RPTACURESCPT(Context& run) {
    printAccumulated(run, "Plov:RptACUResCpt", summaryByConcept, [](const Line& line) {
        return Key{line.RPMTO, line.conceptCode, line.employee};
    });
}

// The break is no part of the order: its heading repeats whenever it differs from the last employee's.
void PLOV::RPTACURESEMP(Context& run) {
    printAccumulated(run, "Plov:RptACUResEmp", summaryByEmployee, [byName = run.GLO.PORAPELL](const Line& line) {
        return Key{byName ? line.name : "", line.employee, line.conceptCode};
    });
}

void PLOV::RPTACURES(Context& run) {
    printAccumulated(run, "Plov:RptACURes", conceptTotals, [](const Line& line) {
        return Key{line.RPMTO, line.conceptCode};
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTACUCOMPCPT)
PLOV_EXPORT(PLOV, RPTACUCOMPEMP)
PLOV_EXPORT(PLOV, RPTACURESCPT)
PLOV_EXPORT(PLOV, RPTACURESEMP)
PLOV_EXPORT(PLOV, RPTACURES)
