#pragma once

#include "dictionary/tables.h"
#include "runtime/database.h"

#include <functional>

namespace plov::KAVEL {

/// Creates every table, with the rows that each database needs: VRH, the system variable 'Rpt:logo', company "01",
/// and `user` with every right. `fill` may add more before the indexes are built. All or nothing; throws a Failure
/// when any of the tables exists already.
void createDatabase(Database& database, const Text& user, const std::function<void(Database&)>& fill = {});

/// Throws a Failure, in words for the user, unless the database has the tables.
void checkDatabase(Database& database);

/// Adds records to their table quickly.
class RecordLoader {
public:
    RecordLoader(Database& database, const Table& table);

    template <Record R>
    void add(const R& record) {
        addRecord(R::table(), &record);
    }

    void finish() { loader_->finish(); }

private:
    void addRecord(const Table& table, const void* record);

    const Table& table_;
    std::unique_ptr<Loader> loader_;
    std::vector<Value> row_;
};

template <Record R>
void insert(Database& database, const std::vector<R>& records) {
    RecordLoader loader{database, R::table()};
    for (const R& record : records) loader.add(record);
    loader.finish();
}

} // namespace plov::KAVEL
