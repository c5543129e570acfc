// What the four registers share: their line, value columns, salary, order and page. Each brings only its lines.
#pragma once

#include "common/payroll.h"
#include "common/trace.h"
#include "frame/report.h"

#include <array>
#include <deque>

namespace plov::registers {

inline constexpr std::size_t columnCount = 15;

struct Line : BreakLine {
    Text EMPLEADO, APENMB;
    Text CONVENIO, DESCCNV;
    Text NOVEDAD; ///< "R" left, "I" joined, "T" additional contract, "P" project 01; never printed on paper
    int CNSEMPZ = 0;
    int DIAS_LAB = 0;
    double SALARIO_DIA = 0;                   ///< for one hour, whatever its heading says
    std::array<double, columnCount> VLRAGR{}; ///< the last is the line's total

    double total() const { return VLRAGR.back(); }
};

struct ValueColumn {
    Text PRMCOL, SGDCOL; ///< the two heading lines
    Text AGRCPT;         ///< the concept grouping; blank for a column without value
};

using ValueColumns = std::array<ValueColumn, columnCount>;

class Register;

struct RegisterKind {
    Text key;
    Text reference; ///< where it is not the usual one
    int bodyHeight = 0;
    bool byAgreement = false;
    bool historic = false;
    void (*collect)(Register&) = nullptr; ///< adds the lines, in any order

    bool isHistoricByPayroll() const { return historic && !byAgreement; }
};

/// One run of a register.
class Register {
public:
    /// The whole report, from the destination dialog to the preview.
    static void print(Context& context, const RegisterKind& ofKind);

    /// Reads the employee into `run.EMP`, which is left blank for an unknown code.
    void fetchEmployee(const Text& code);

    /// What an hour is worth by the salary row in `run.HSL`, without the benefit factor of an integral salary.
    double salary(const KAVEL::TNM& TNM) const;

    /// Values each column by `baseOf` its grouping. The fifteenth shows the total, which its own grouping is part of.
    void value(Line& line, const std::function<double(const Text& grouping)>& baseOf) const;

    void add(Line line);

    /// The period's kind as trace lines show it.
    TextView TIPPER() const { return isSettlement ? "D" : "N"; }

    Context& run;
    const GlobalFields& GLO;
    Report& report;
    const RegisterKind& kind;
    const ValueColumns columns;
    const Trace trace;
    const KAVEL::CPR period;
    const bool isSettlement; ///< a period of final settlements

private:
    Register(Context& context, Report& into, const RegisterKind& ofKind, ValueColumns defined);

    void printLines();
    void traceLine(TextView step, const Line& line, const Text& more = {}) const;
    void traceColumns(const Line& line, const std::array<double, columnCount>& values) const;
    Text traceHeading(TextView step, const Line& line) const;

    const IntegralRule integralRule_;
    std::deque<Line> lines_;
};

ReportLayout layoutOf(Context& run, const RegisterKind& kind, const ValueColumns& columns);

} // namespace plov::registers
