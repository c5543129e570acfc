/*
 * Turns field expressions into the codes of the record in hand and copies the finished break into
 * a line. A break service calls valueOfFields and switchCompany for its levels, and takeBreak must
 * follow before the next record changes the shared fields. The resolved columns and the last
 * company are kept in the run's cache, so repeated records do not look them up or build them
 * again.
 */
#include "frame/breaks.h"

#include "frame/classification.h"
#include "siblings/briso.h"

namespace plov {
namespace {

struct LastCompany {
    std::shared_ptr<const Company> company;
};

// Kept apart because the same expression leads to other columns when it is read from the employee.
struct KnownExpressions {
    std::unordered_map<Text, std::vector<KAVEL::ColumnOf>> named, onEmployee;
};

// For the employee, the table before the first point or colon is replaced: "NVN.Area" and plain
// "Area" both become "EMP.Area". One unknown name empties the whole list.
std::vector<KAVEL::ColumnOf> columnsOf(const Text& CAMPO, ReadFrom from) {
    std::vector<KAVEL::ColumnOf> columns;
    for (const Text& name : split(CAMPO, ',')) {
        const auto found =
            KAVEL::findColumn(from == ReadFrom::Employee ? "EMP." + name.substr(name.find_first_of(".:") + 1) : name);
        if (!found) return {};
        columns.push_back(*found);
    }
    return columns;
}

} // namespace

void BreakLine::takeBreak(Context& run) {
    const GlobalFields& GLO = run.GLO;
    RPMTO = GLO.RPMTO;
    DESCPMTO = GLO.DESCPMTO;
    CAMRPMTO = GLO.CAMRPMTO;
    STRING99 = GLO.STRING99;
    auto& last = run.cached<LastCompany>().company;
    // Lines in a row with the same company share one object; a change makes a new one and leaves
    // the earlier lines with theirs.
    if (!last || last->EMPRESA != GLO.EMPRESA || last->NIT != GLO.NIT || last->LOGO != run.ZUL.LOGO)
        last = std::make_shared<const Company>(Company{GLO.EMPRESA, GLO.NIT, run.ZUL.LOGO});
    company = last;
}

Text valueOfFields(Context& run, const Text& CAMPO, ReadFrom from) {
    auto& expressions = run.cached<KnownExpressions>();
    auto& known = from == ReadFrom::Employee ? expressions.onEmployee : expressions.named;
    auto found = known.find(CAMPO);
    // An expression with an unknown field is remembered too, as an empty list that gives a blank
    // value.
    if (found == known.end()) found = known.emplace(CAMPO, columnsOf(CAMPO, from)).first;
    Text value;
    for (const auto& [table, column] : found->second) value += column.get(run.bufferOf(table)).text();
    return value;
}

Text companyOfRecord(Context& run, ReadFrom from) {
    Text company = run.GLO.CIAUSR;
    // Rows are tested whether chosen or not, and the last match wins.
    for (const Classification& row : run.GLO.QCL)
        if (isCompanyDimension(run.GLO, row)) company = valueOfFields(run, row.CAMPO, from);
    return company;
}

void switchCompany(Context& run, const Classification& level, const Text& code) {
    if (!isCompanyDimension(run.GLO, level)) return;
    const auto company = BRISO::structureValue(run, level.CLASIFICA, code, run.GLO.CIAUSR);
    if (!company) return;
    // A blank field of the company leaves the shared one as it was.
    if (!isBlank(company->EMPRESA)) run.GLO.EMPRESA = company->EMPRESA;
    if (!isBlank(company->NIT)) run.GLO.NIT = company->NIT;
    if (!isBlank(company->LOGO)) run.ZUL.LOGO = company->LOGO;
}

} // namespace plov
