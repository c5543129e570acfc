// The movement of the data source GLO.TIP_DAT, row by row: five sources over four tables.
#pragma once

#include "common/payroll.h"
#include "common/query.h"

#include <optional>

namespace plov {

/// PTLQ for "Tiempos", MLQ for "Liquidacion" and "Flexible", ACU for "Acumulados", else NVN.
Text movementTable(const Text& TIP_DAT);

/// What the four tables have in common.
struct Movement {
    Text employee, conceptCode;
    double value = 0, hours = 0;
    Date date;
    bool isUnvalued = false; ///< an event that was entered without a value, whether or not it has one now
};

/// Which posted rows count, by their state. The other tables have no such rule.
enum class RowStates {
    Any,
    Ordinary,             ///< blank
    InKindOfSource,       ///< also "2" with the concept's 'Rpt:Especie' ("Flexible") or 'Rpt:EspecieNormal'
    InKindOrAnyIfFlexible ///< also "2" with the concept's 'Rpt:Especie'; "Flexible" takes every row
};

/// Which answers of a concept's 'ValorizaCpt' let "Valoriza ?" value its events.
enum class ValuedWhen { StartsWithCapitalS, IsSInAnyCase };

struct MovementRules {
    RowStates states = RowStates::Any;
    IntegralRule integral = IntegralRule::None; ///< for the salary from which an event is valued
    ValuedWhen valuedWhen = ValuedWhen::StartsWithCapitalS;
    StopMessage stop;

    /// Runs once the database has accepted the statement.
    std::function<void()> accepted;

    /// Sees each row that is put to the date test, with the first date that would pass.
    std::function<void(const Movement&, Date from)> traceDateTest;
};

/// The rows of GLO.FILTRADO that the user may see, in the order GLO.ORDEN, and with GLO.FECHAS only those from GLO.F_D
/// (or, with GLO.FANTG, a later seniority date) to GLO.F_H.
class MovementSource {
public:
    MovementSource(Context& run, MovementRules rules);

    const Text& statement() const { return statement_; }

    /// The next row, or null at the end. The whole record is then in its table's buffer and its employee in `run.EMP`,
    /// which is read again only when it holds another employee.
    const Movement* next();

private:
    bool isInDateRange() const;
    bool hasCountedState() const;
    void valueEvent();

    Context& run_;
    MovementRules rules_;
    const KAVEL::Table& table_;
    void (*const take_)(const Context&, Movement&);
    Text statement_;
    std::optional<Result> result_;
    Movement row_;
};

/// What an hour of `run.EMP` is paid. Leaves the salary row in `run.HSL`.
double hourlyRate(Context& run, IntegralRule rule);

} // namespace plov
