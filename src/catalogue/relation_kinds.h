// The relations that tie an employee to something coded: a bank, a fund, a grouping.
#pragma once

#include "dictionary/context.h"

namespace plov::catalogue {

/// What an employee is tied to.
struct Related {
    Text label, code, description;
};

struct RelationKind {
    /// Receives each tie of the employee in `run.EMP`, with its fields as the report prints them.
    using Visit = std::function<void(const Related&, const Text& fields)>;

    Text name;

    /// Visits the ties from GLO.RELACIOND to GLO.RELACIONH of the chosen employees, in the order of the report.
    void (*walk)(Context&, const Visit&);

    bool isInEmployee; ///< a field of the employee's record, and so only one for each
    Text heading;      ///< over the fields
    Text classifiedHeading = heading;
};

/// The kind GLO.INFOREL; null when the relations report has no such kind.
const RelationKind* chosenRelation(const GlobalFields& GLO);

/// Without a classification the report is broken by the relation itself.
inline bool isClassified(const GlobalFields& GLO) {
    return GLO.CLASIFICA != "No";
}

} // namespace plov::catalogue
