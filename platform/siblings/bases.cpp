/*
 * Adds up what an employee's posted rows contribute to a concept grouping, in money or in hours.
 * The two entry points differ only in the SQL condition that picks the rows; each gets a Movement
 * for it from the run's cache and asks that for the base. A Movement serves many groupings and
 * employees from the same rows, and takes the members of a grouping from groupingOf, which keeps
 * its own cache.
 */
#include "dictionary/by_employee.h"
#include "siblings/briso.h"

namespace plov::BRISO {
namespace {

struct Groupings {
    std::unordered_map<Text, Grouping> byCode;
};

/// The posted movement that meets a condition. A large payroll has millions of such rows, so each is kept as three
/// numbers, and a grouping as a list by concept number.
class Movement {
public:
    // The row filter holds `this`, so a Movement must stay where it was built. The maps of this
    // file build it in place and do not move their elements.
    Movement(Context& run, const Text& condition)
        : run_{run}, rows_{run,
                           {.columns = "EMPLEADO, CONCEPTO, VALOR, HORAS, ESTADO", .condition = condition},
                           [this](const KAVEL::MLQ& MLQ) { return keep(MLQ); }} {}

    double base(const Text& grouping, const Text& employee, Measure measure) {
        // The rows must be fetched before the members: fetching may number new concepts through
        // keep(), and membersOf() then extends its list to cover them. In the other order a
        // concept number could lie beyond the end of `members`.
        const std::vector<Item>& items = rows_.of(employee);
        const std::vector<const KAVEL::CAD*>& members = membersOf(grouping);
        Decimal sum; // exact, because whether a line is listed can turn on a total of 0
        for (const Item& item : items)
            if (const KAVEL::CAD* CAD = members[item.conceptNumber])
                sum += Decimal{weighted(*CAD, measure == Measure::Hours ? item.hours : item.value)};
        return sum.toDouble();
    }

private:
    struct Item {
        std::size_t conceptNumber;
        double value, hours;
    };

    // Rows that do not count are dropped before their concept gets a number.
    std::optional<Item> keep(const KAVEL::MLQ& MLQ) {
        if (!countsInBase(MLQ)) return std::nullopt;
        // A new concept gets the next free position of `concepts_`: with two known, the third gets
        // 2. The map and the list must grow together, as membersOf() turns numbers back into
        // codes.
        const auto [entry, isNew] = conceptNumbers_.try_emplace(MLQ.CONCEPTO, concepts_.size());
        if (isNew) concepts_.push_back(MLQ.CONCEPTO);
        return Item{entry->second, MLQ.VALOR, MLQ.HORAS};
    }

    // The list for a grouping grows on demand. If it has 3 entries and 5 concepts are known, it
    // adds those numbered 3 and 4, with null for a concept outside the grouping.
    const std::vector<const KAVEL::CAD*>& membersOf(const Text& code) {
        std::vector<const KAVEL::CAD*>& members = members_[code];
        while (members.size() < concepts_.size()) {
            const Grouping& grouping = groupingOf(run_, code);
            const auto found = grouping.find(concepts_[members.size()]);
            members.push_back(found == grouping.end() ? nullptr : &found->second);
        }
        return members;
    }

    Context& run_;
    ByEmployee<KAVEL::MLQ, Item> rows_;
    std::vector<Text> concepts_;
    std::unordered_map<Text, std::size_t> conceptNumbers_;
    std::unordered_map<Text, std::vector<const KAVEL::CAD*>> members_;
};

Text payrollCondition(const Text& type, const Text& payrollClass) {
    return equals("TIPO_NOM", type) + " AND " + equals("CLASE_NOM", payrollClass);
}

struct PeriodMovement : Movement {
    explicit PeriodMovement(Context& run)
        : Movement{run, payrollCondition(run.GLO.TIPO_NOM, run.GLO.CLASE_NOM) + " AND " + equals("ANO", run.GLO.ANO) +
                            " AND " + equals("MES", run.GLO.MES) + " AND " + equals("PERIODO", run.GLO.PRD)} {}
};

struct DatedMovements {
    std::unordered_map<Text, Movement> byCondition;
};

} // namespace

const Grouping& groupingOf(Context& run, const Text& code) {
    auto& byCode = run.cached<Groupings>().byCode;
    if (const auto found = byCode.find(code); found != byCode.end()) return found->second;
    Grouping grouping;
    KAVEL::CAD buffer;
    const Statement statement{"SELECT * FROM CAD WHERE " + comparedWith("AGRUPACION", {code}) + " = $1",
                              {code},
                              {"{error} CAD {driver}", false}};
    // For a concept that occurs twice, emplace keeps the first row.
    for (const auto& CAD : run.read(buffer, statement))
        if (!isBlank(CAD.CONCEPTO)) grouping.emplace(CAD.CONCEPTO, CAD);
    // A grouping without rows is stored too, so its code is not read again. References to elements
    // of this map survive later insertions.
    return byCode[code] = std::move(grouping);
}

bool countsInBase(const KAVEL::MLQ& MLQ) {
    return MLQ.ESTADO != "1" && MLQ.ESTADO != "5";
}

// An amount of 200 with PORCENT 50 gives 100 for the sign "+" and -100 otherwise.
double weighted(const KAVEL::CAD& CAD, double amount) {
    const double share = amount * CAD.PORCENT / 100;
    return CAD.SIGNO == "+" ? share : -share;
}

double O_BASELQ(Context& run, const Text& grouping, const Text& employee, Measure measure) {
    return run.cached<PeriodMovement>().base(grouping, employee, measure);
}

double O_SALPRO(Context& run, const Text& grouping, const Text& employee, const Text& TIPO_NOM, const Text& CLASE_NOM,
                Date from, Date to, Measure measure) {
    const Text condition =
        payrollCondition(TIPO_NOM, CLASE_NOM) + " AND F_LIQ BETWEEN " + FNSQLFMT(from) + " AND " + FNSQLFMT(to);
    // The condition is the key, so calls with the same payroll and dates share one Movement.
    Movement& movement = run.cached<DatedMovements>().byCondition.try_emplace(condition, run, condition).first->second;
    return movement.base(grouping, employee, measure);
}

} // namespace plov::BRISO
