// The history files, in which the application records every row that it inserts, changes or deletes. They come from
// outside: nothing in them is trusted. See docs/formats/variables.md.
#pragma once

#include "variables/record_image.h"

#include <functional>

namespace plov::variables {

enum class Operation { Insert = 1, Change = 2, Delete = 3, BeforeChange = 9 };

/// Refers to the bytes of the file.
struct HistoryRecord {
    Operation operation; ///< any digit
    Date date;
    std::string_view stamp, table, image;
};

/// The records of one table, by their stamp and then in file order. `skipped` is told of each one that is short or
/// malformed.
std::vector<HistoryRecord> readHistory(std::string_view bytes, TextView table,
                                       const std::function<void(const Text& why)>& skipped);

/// A row after an operation, and before its last recorded change; `before` is empty when none was recorded.
struct RowChange {
    std::string_view before, after;
};

struct EmployeeChanges {
    Text employee;
    std::vector<RowChange> changes; ///< oldest first; never empty
};

/// The operations of one kind from `from` to `to`. Employees come in the order of their first record of any kind
/// between those dates.
std::vector<EmployeeChanges> changesByEmployee(const std::vector<HistoryRecord>& records, const ImageField& employee,
                                               Operation wanted, Date from, Date to);

} // namespace plov::variables
