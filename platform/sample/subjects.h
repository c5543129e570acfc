// The subjects of the sample company. Each has a file of its own and fills its own tables.
#pragma once

#include "dictionary/schema.h"
#include "runtime/files.h"
#include "sample/staff.h"

namespace plov::sample {

void addCompany(Database& database, const Path& folder);
void addOrganisation(Database& database);
void addCodeLists(Database& database);
void addPayrolls(Database& database);
void addConcepts(Database& database);
void addDistributions(Database& database);
void addWorkbooks(Database& database, const Path& folder);
void addEmployees(Database& database, const Staff& staff);
void addMovement(Database& database, const Staff& staff);
void addLeaves(Database& database, const Staff& staff);
void addSocialSecurity(Database& database, const Staff& staff);
void addPersonalData(Database& database, const Staff& staff);
void addMemberships(Database& database, const Staff& staff);
void addChangeNotices(Database& database, const Staff& staff, const Path& folder);

inline void appendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

/// Fills the table of `R` with what `addRows(loader, person)` adds for each of the people.
template <KAVEL::Record R, class People, class AddRows>
void addForEach(Database& database, People&& people, AddRows addRows) {
    KAVEL::RecordLoader loader{database, R::table()};
    for (const Person& person : people) addRows(loader, person);
    loader.finish();
}

} // namespace plov::sample
