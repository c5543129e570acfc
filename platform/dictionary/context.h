#pragma once

#include "dictionary/process_log.h"
#include "dictionary/session.h"
#include "dictionary/statement.h"
#include "runtime/page.h"
#include "runtime/window.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace plov {

/// What a caller asks of a window or a lookup list.
enum class Request { None = 0, Change = 2, Select = 4, View = 6 };

/// A row of the break summary.
struct BreakSummary {
    Text DESCRIP;
    Decimal HORAS, VALOR, VALOR_DED, NETO;
    int NEMPLEADOS = 0;
};

/// Everything that one window, and the reports it calls, work on: the shared fields (`run.GLO`, `run.ZUL`), a record
/// buffer for each table (`run.EMP`), the lists and the connection. No other thread sees it.
class Context : public SharedFields, public KAVEL::Buffers {
public:
    Context(Session& owner, const SharedFields& fields);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Session& session;
    const Platform& platform;
    Desktop& desktop;
    const std::unique_ptr<Database> database;
    const std::unique_ptr<const NameOrder> names; ///< for sorting lines by a person's name

    Request GLOBALREQUEST = Request::None;
    Response GLOBALRESPONSE = Response::None;
    std::map<Text, BreakSummary> QRS; ///< by break value
    std::size_t QCL_POSITION = 0;     ///< the row of GLO.QCL in hand, from 0
    ProcessLog RRU;

    /// The sheet of the report whose rows the export dialog is given, as its pages have it.
    Paper exportPaper;

    /// Called for every row read. A report sets it, so that its progress window stays alive and can cancel.
    std::function<void()> tick;

    /// Shows again the window whose handler is running, for a report that moves a bar of that window's own.
    std::function<void()> showCaller;

    Date today() const { return platform.now().date; }

    /// A path as a person or a table wrote it.
    Path path(TextView written) const { return resolvePath(platform.workFolder, written); }

    /// A message box; "|" breaks its lines.
    void message(TextView text, const Text& caption = {}, Icon icon = Icon::Information);

    /// Reads the row with those values of the table's first key into `record`; clears it when there is none.
    template <KAVEL::Record R, class... Values>
    bool fetch(R& record, const Values&... key) {
        return fetchBy(R::table().keys.front(), record, {key...});
    }

    /// The row with those values of the table's first key, or a blank one: `run.find<KAVEL::CPT>(code).DESCRIPCION`.
    template <KAVEL::Record R, class... Values>
    R find(const Values&... key) {
        R record;
        fetch(record, key...);
        return record;
    }

    /// As `fetch`, by any key or its leading columns. Of several rows, the first in the table's fixed order.
    template <KAVEL::Record R>
    bool fetchBy(const KAVEL::Key& key, R& record, std::initializer_list<Value> values);

    /// As `fetchBy`, for a table chosen at run time, and without the cache. Leaves `record` alone when there is no row.
    bool fetchRow(const KAVEL::Table& table, const KAVEL::Key& key, void* record, std::span<const Value> values);

    // Statements exactly as given, without the user's row restriction: reports use `select` (common/query.h).
    Result read(Statement statement, Text table = "WDUM");

    template <KAVEL::Record R>
    Records<R> read(R& buffer, Statement statement) {
        return {read(std::move(statement), R::table().name), buffer};
    }

    /// The one `T` of this run, made on first use from the context (or from nothing). For reference data.
    template <class T>
    T& cached();

    /// Drops all that was cached. The frame does so at every window event and around every report.
    void forget();

private:
    /// Rows already fetched. Bounded, because every employee of a large payroll may pass through.
    template <class R>
    struct Fetched {
        static constexpr std::size_t limit = 50'000;
        std::unordered_map<Text, std::optional<R>> rows;
    };

    std::unordered_map<std::type_index, std::shared_ptr<void>> cache_;
};

template <KAVEL::Record R>
bool Context::fetchBy(const KAVEL::Key& key, R& record, std::initializer_list<Value> values) {
    Text id = key.name;
    for (const Value& value : values) (id += '\n') += value.text();
    auto& rows = cached<Fetched<R>>().rows;
    auto found = rows.find(id);
    if (found == rows.end()) {
        std::optional<R> row{std::in_place};
        if (!fetchRow(R::table(), key, &*row, values)) row.reset();
        if (rows.size() >= Fetched<R>::limit) rows.erase(rows.begin());
        found = rows.emplace(std::move(id), std::move(row)).first;
    }
    if (found->second)
        record = *found->second;
    else
        record = {};
    return found->second.has_value();
}

template <class T>
T& Context::cached() {
    if (const auto found = cache_.find(typeid(T)); found != cache_.end()) return *static_cast<T*>(found->second.get());
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Context&>)
        made = std::make_shared<T>(*this);
    else
        made = std::make_shared<T>();
    cache_.emplace(typeid(T), made);
    return *made;
}

} // namespace plov
