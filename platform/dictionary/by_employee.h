#pragma once

#include "dictionary/context.h"

namespace plov {

/// The rows of one table, handed out employee by employee. A short report asks the database for each employee; one
/// that turns out long reads everybody's rows in a single statement.
template <KAVEL::Record R, class Item = R>
class ByEmployee {
public:
    struct Source {
        Text columns = "*";
        Text condition;             ///< may be blank
        Text order;                 ///< of one employee's rows; the table's fixed order when blank
        Text employee = "EMPLEADO"; ///< the column that tells whose row it is
        StopMessage stop;
    };

    /// `keep` makes what is kept of a row, or nothing to leave the row out.
    ByEmployee(
        Context& run, Source source,
        std::function<std::optional<Item>(const R&)> keep = [](const R& row) { return Item{row}; })
        : run_{run}, source_{std::move(source)}, keep_{std::move(keep)} {}

    /// Valid until the next call.
    const std::vector<Item>& of(const Text& employee) {
        if (!complete_ && !items_.contains(employee)) load(employee);
        return items_[employee];
    }

private:
    static constexpr std::size_t singlyUpTo = 200;

    void load(const Text& employee) {
        const KAVEL::Table& table = R::table();
        const bool everybody = items_.size() >= singlyUpTo;
        Statement statement{"SELECT " + source_.columns + " FROM " + table.name, {}, source_.stop};
        Text condition = isBlank(source_.condition) ? "" : '(' + source_.condition + ')';
        if (everybody) {
            items_.clear();
        } else {
            appendTo(condition, " AND ", comparedWith(table.name + '.' + source_.employee, {employee}) + " = $1");
            statement.parameters = {employee};
        }
        if (!condition.empty()) statement.sql += " WHERE " + condition;
        Text order;
        for (const Text& term : split(source_.order, ','))
            appendTo(order, ", ", orderTerm(*run_.database, table, term));
        appendTo(order, ", ", join(table.fixedOrder(), ", "));
        statement.sql += " ORDER BY " + order;

        R row;
        const Field owner = table.column(source_.employee)->in(&row);
        Text current;
        std::vector<Item>* items = nullptr;
        for (Records<R> rows = run_.read(row, std::move(statement)); rows.next();) {
            if (Text code = owner.get().text(); items == nullptr || code != current) {
                if (items != nullptr) items->shrink_to_fit();
                items = &items_[current = std::move(code)];
            }
            if (auto item = keep_(row)) items->push_back(std::move(*item));
        }
        complete_ = everybody;
    }

    Context& run_;
    Source source_;
    std::function<std::optional<Item>(const R&)> keep_;
    std::unordered_map<Text, std::vector<Item>> items_;
    bool complete_ = false;
};

} // namespace plov
