// The order of people's names: Spanish alphabetical order. At the first level accents and case do not count, ñ comes
// after n and a blank before any letter; accents, then case, only break ties; names that are still equal go by their
// bytes. The host lends the collator, the same one that orders names on both databases.
#pragma once

#include "runtime/text.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <utility>

namespace plov {

class NameOrder {
public:
    virtual ~NameOrder() = default;

    /// Negative, 0 or positive as `first` comes before, with or after `second`; 0 only for the same bytes.
    virtual int compare(TextView first, TextView second) const = 0;

    /// A text whose byte order among keys is the order of the names they were made from. Made once for each line, it
    /// keeps sorting many lines cheap.
    virtual Text key(TextView name) const = 0;
};

/// Sorts `items` stably by `keyOf(item)`, which is worked out once for each item, as a key that holds a name's
/// `NameOrder::key` must be.
template <class Items, class KeyOf>
void sortOnce(Items& items, KeyOf keyOf) {
    using Item = std::ranges::range_value_t<Items>;
    using Key = std::invoke_result_t<KeyOf&, const Item&>;
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(std::ranges::size(items));
    for (std::size_t at = 0; const Item& item : items) keyed.emplace_back(std::invoke(keyOf, item), at++);
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, std::size_t>::first);
    Items sorted;
    for (auto& [key, at] : keyed) sorted.push_back(std::move(items[at]));
    items = std::move(sorted);
}

} // namespace plov
