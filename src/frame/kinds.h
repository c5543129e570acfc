// The kinds of classification: the employee attributes by which a report can be limited and grouped.
#pragma once

#include "siblings/lookups.h"

namespace plov {

struct ClassificationKind {
    /// Which table holds the attribute.
    enum class Home {
        Source,    ///< the data source's own table
        Movement,  ///< the data source's table where that records it, else the employee
        Employee,  ///< always the employee
        Extra,     ///< the employee, and not offered for time not worked
        AcugenOnly ///< offered for the data source "Acugen" alone
    };

    Text name;
    Text column;
    Home home;
    const LookupList* list = nullptr;                       ///< of its codes, unless it is of the structure
    Text (*describe)(Context&, const Text& code) = nullptr; ///< from its own table, if it has one
    bool isStructure = false;                               ///< may be a dimension of the administrative structure
    Text prompt;                                            ///< where that is not the name

    /// "MLQ.Area"; blank when the kind is not offered for that data source.
    Text expression(const Text& TIP_DAT) const;
    bool isDate() const { return name.starts_with("Fecha "); }
};

const std::vector<ClassificationKind>& classificationKinds();

/// By name in any letter case, or by the choice of "Clasificado por :" that stands for it; null when there is none.
const ClassificationKind* findKind(TextView name);

} // namespace plov
