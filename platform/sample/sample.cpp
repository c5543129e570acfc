/*
 * Fills the database one subject at a time: first the company, its code lists, payrolls and
 * workbooks, which need no people, then the tables that all draw on one `Staff` and so describe
 * the same employees.
 */
#include "sample/sample.h"

#include "sample/subjects.h"

namespace plov {

void addSampleCompany(Database& database, int employees, const Path& folder) {
    using namespace sample;
    addCompany(database, folder);
    addOrganisation(database);
    addCodeLists(database);
    addPayrolls(database);
    addConcepts(database);
    addDistributions(database);
    addWorkbooks(database, folder);

    const Staff staff{employees};
    addEmployees(database, staff);
    addMovement(database, staff);
    addLeaves(database, staff);
    addSocialSecurity(database, staff);
    addPersonalData(database, staff);
    addMemberships(database, staff);
    addChangeNotices(database, staff, folder);
}

} // namespace plov
