/*
 * Turns a LookupList into a query and a window in which the user picks a row. `offered` builds the
 * statement for both ways in: the window, which reads the offered rows once and then searches them
 * in memory, and `fetchCode`, which adds a condition on the code. The table's buffer in the run is
 * the shared state: the starting values are written there, the window takes its starting key from
 * it, and the chosen row is fetched back into it. The buffer must therefore be prepared before the
 * window is constructed, because the constructor already loads.
 */
#include "siblings/lookups.h"

#include "siblings/briso.h"

#include <algorithm>

namespace plov {
namespace {

using BRISO::FNSQLFMT;

const KAVEL::Table& tableOf(const LookupList& list) {
    return *KAVEL::findTable(list.table);
}

Text conditionOf(const LookupList::Scope& scope) {
    // Under UnlessBlank a blank value means no restriction, so the condition comes out empty. The
    // other two kinds of match compare even a blank value.
    if (scope.match == LookupList::Scope::UnlessBlank && isBlank(scope.value)) return {};
    if (scope.match == LookupList::Scope::InAnyCase)
        return comparedWith("UPPER(" + scope.column + ')', {scope.value}) + " = UPPER(" + FNSQLFMT(scope.value) + ')';
    return BRISO::equals(scope.column, scope.value);
}

/// The statement over the rows that the list offers to this user.
Statement offered(Context& run, const LookupList& list, const Text& columns, Text condition = {}) {
    // The caller's condition comes first, then the scopes, then what this user may see. Both the
    // window and `fetchCode` pass through here, so a code outside the scopes is not found either.
    if (list.scope)
        for (const auto& scope : list.scope(run)) appendTo(condition, " AND ", conditionOf(scope));
    appendTo(condition, " AND ", BRISO::O_VERSELFSV(run, list.table));
    return {"SELECT " + columns + " FROM " + list.table + (condition.empty() ? "" : " WHERE " + condition) +
            " ORDER BY " + join(tableOf(list).fixedOrder(), ", ")};
}

class LookupWindow : public Window {
public:
    LookupWindow(Context& run, const LookupList& list, Request request)
        : Window{run.desktop, list.title}, run_{run}, table_{tableOf(list)}, buffer_{run.bufferOf(table_)} {
        load(list);
        std::vector<ListColumn> columns;
        for (const auto& shown : list.columns) {
            // A width of 0 becomes 10 and anything above 40 is cut: 0, 8 and 60 give 10, 8 and 40.
            const int width = table_.column(shown.column)->width;
            columns.push_back({shown.heading, width == 0 ? 10 : std::min(width, 40)});
        }
        // Shared by the button and the handler. The handler tests it again because activating a
        // row in the list does not go through the button.
        const Condition canChoose = [this, request] { return request != Request::View && !matches_.empty(); };
        const Handler choose = [this, canChoose] {
            if (canChoose()) takeHighlighted();
        };
        add({{prompt("&Buscar :"), entry("BUSCAR", "@s", search_).live().onAccepted([this] { narrow(); })},
             {plov::list(
                  "?Lista", columns, [this] { return shownRows(); }, highlighted_)
                  .onActivated(choose)},
             buttonBar({button("?Select", "&Seleccionar", choose).enabledWhen(canChoose).asDefault(),
                        closeButton("?Close", "Cancelar")})});
    }

private:
    struct Item {
        std::vector<Text> key, cells;
        Text searchable;
    };

    void load(const LookupList& list) {
        const std::vector<Text>& keyColumns = table_.primaryKey()->columns;
        std::vector<Text> columns = keyColumns;
        for (const auto& shown : list.columns) columns.push_back(shown.column);
        // The key columns are selected first and the shown ones after them. With two key columns
        // and three shown, positions 0 and 1 fill `key` and 2 to 4 fill `cells`; a column in both
        // groups is simply read twice.
        for (Result rows = run_.read(offered(run_, list, join(columns, ", ")), list.table); rows.next();) {
            Item& item = items_.emplace_back();
            for (int at = 0; const Text& column : columns) {
                const bool isDate = table_.column(column)->type == KAVEL::ColumnType::Day;
                (item.key.size() < keyColumns.size() ? item.key : item.cells)
                    .push_back(isDate ? dateText(rows.date(at)) : rows.text(at));
                ++at;
            }
            item.searchable = searchForm(join(item.cells, " "));
        }
        // The search is still blank, so all items match and an index into `items_` is also one
        // into `matches_`. This has to precede the search for the start, since `narrow` puts the
        // highlight back to 0.
        narrow();

        std::vector<Text> start;
        for (const Text& column : keyColumns) start.push_back(table_.column(column)->get(buffer_).text());
        // The first key not below the start: with keys 10, 20 and 30, a start of 15 highlights
        // index 1.
        highlighted_ = static_cast<int>(std::ranges::lower_bound(items_, start, {}, &Item::key) - items_.begin());
    }

    /// Keeps the rows that hold every word of the search, whatever its case and accents.
    void narrow() {
        const std::vector<Text> words = split(searchForm(search_), ' ');
        matches_.clear();
        for (const Item& item : items_)
            if (std::ranges::all_of(words, [&](const Text& word) { return item.searchable.find(word) != Text::npos; }))
                matches_.push_back(&item);
        highlighted_ = 0;
    }

    ListRows shownRows() const {
        ListRows rows;
        for (const Item* item : matches_) rows.push_back(item->cells);
        return rows;
    }

    void takeHighlighted() {
        // `highlighted_` counts within `matches_`, not `items_`. The full row is read again by its
        // key, and if that fails the window closes as cancelled.
        const std::vector<Text>& key = matches_.at(static_cast<std::size_t>(highlighted_))->key;
        const std::vector<Value> values(key.begin(), key.end());
        close(run_.fetchRow(table_, *table_.primaryKey(), buffer_, values) ? Response::Completed : Response::Cancelled);
    }

    Context& run_;
    const KAVEL::Table& table_;
    void* buffer_;
    std::vector<Item> items_;
    // Points into `items_`, which must not grow once this has been filled.
    std::vector<const Item*> matches_;
    Text search_;
    int highlighted_ = 0;
};

} // namespace

bool chooseRow(Context& run, const LookupList& list, Request request) {
    // Puts the scope values into the buffer, so that the starting key agrees with the rows on
    // offer when a scope column is part of the key.
    if (list.scope)
        for (const auto& scope : list.scope(run))
            tableOf(list).column(scope.column)->in(run.bufferOf(tableOf(list))).set(scope.value);
    return LookupWindow{run, list, request}.show() == Response::Completed;
}

bool chooseCode(Context& run, const LookupList& list, Text& code, Request request) {
    const Field inBuffer = tableOf(list).column(list.code)->in(run.bufferOf(tableOf(list)));
    // Serves as the starting point of the list. On cancelling, `code` keeps its value although the
    // buffer has been written to.
    inBuffer.set(code);
    if (!chooseRow(run, list, request)) return false;
    code = inBuffer.get().text();
    return true;
}

bool fetchCode(Context& run, const LookupList& list, const Text& code) {
    const KAVEL::Table& table = tableOf(list);
    Result rows = run.read(offered(run, list, "*", BRISO::equals(list.code, code)), list.table);
    if (!rows.next()) return false;
    rows.fill(table, run.bufferOf(table));
    return true;
}

} // namespace plov
