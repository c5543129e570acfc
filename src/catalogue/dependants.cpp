// Each employee's family groups, and in each the dependants who meet the criteria GLO.QDEE.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"
#include "common/payroll.h"
#include "dictionary/by_employee.h"
#include "frame/classification.h"

#include <algorithm>

namespace plov {
namespace {

using namespace catalogue;
using KAVEL::DEE;
using KAVEL::GRF;

// Lists employees with their family groups and, under each group, the dependants who carry its
// code. RPTDEE takes the dependants from the cached Families, lets isListed decide about the
// employee, then walks the result of groupsToList and prints a line for each matching dependant.
// Age is the one criterion kept out of the query: it is worked out from the birth date and tested
// row by row. Line adds the current group and dependant to the employee's line, and the bands and
// columns read them through the of helpers.
struct Line : EmployeeLine {
    using EmployeeLine::EmployeeLine;

    GRF group;
    DEE dependant;
    Text dependantName, kinship, study, occupation;
    Value age; ///< blank without a birth date
};

// Makes a column source from a member of GRF, read from the group that the line holds at the time
// of printing. The source takes this report's Line, so it cannot serve a plain EmployeeLine.
template <class T>
Source of(T GRF::*field) {
    return [field](const Line& line) { return line.group.*field; };
}

// The same for a member of the line's dependant. These two overloads would hide the catalogue's
// own of, so the using-declaration below brings it back beside them.
template <class T>
Source of(T DEE::*field) {
    return [field](const Line& line) { return line.dependant.*field; };
}

using catalogue::of;

/// The places of a dependant's values, after the employee's columns. Each family group heads them anew.
enum Place { Document = 5, Name, Kinship, KinshipName, Birth, Age, Sex, Blood, Subsidy };
// One column for each Place, in the order of the enum: the first is Document at 5, the last
// Subsidy at 13. They start at 5 because the body has four columns before them; another employee
// column would shift them all. The headings are blank here since groupBand prints them.
const std::vector<Column> places{{"", "@s14"}, {"", "@s35"}, {"", "@s2"}, {"", "@s20"}, {"", "@d6."},
                                 {"", "@n8"},  {"", "@s4"},  {"", "@s3"}, {"", "@s4"}};

// Fills places 1 to 3 once per employee, so that the lines of the dependants do not repeat them.
Band employeeBand() {
    return {field("@s20", of(&EMP::EMPLEADO)).under(1), field("@s35", &Line::name).under(2),
            field("@d6.", of(&EMP::F_ANTIGUEDAD)).under(3)};
}

// One row with the group and its head, then two rows of headings for the dependants below. A
// heading may be split over both rows: "Fecha" and "Nacimiento" stand one above the other at
// Birth.
Band groupBand() {
    return {Cell{"Grupo Familiar :"}.under(Document),
            field("@s2", of(&GRF::GRP_FML)),
            field("@s12", of(&GRF::IDF_CAB)),
            field("@s20", of(&GRF::APL_CAB)),
            field("@s20", of(&GRF::NMB_CAB)),
            newRow(),
            Cell{"Dependiente"}.under(Document),
            Cell{"Nombre"}.under(Name),
            Cell{"Parentesco"}.under(Kinship),
            Cell{"Fecha"}.under(Birth),
            Cell{"Sexo"}.under(Sex),
            Cell{"RH"}.under(Blood),
            Cell{"SBF"}.under(Subsidy),
            newRow(),
            Cell{"Estudios"}.under(Document),
            Cell{"Condicion Ocupacional"}.under(Kinship),
            Cell{"Nacimiento"}.under(Birth),
            Cell{"Edad"}.under(Age)};
}

// Takes two rows, matching the two heading rows of groupBand. The second row reuses places of the
// first: the study code stands under the document, its description under the name, and the
// occupation code under the kinship. Move a cell here only together with its heading there.
Band dependantBand() {
    return {field("@s20", of(&DEE::DOCTO_IDENT)).under(Document),
            field("@s35", &Line::dependantName).under(Name),
            field("@s2", of(&DEE::PARENTESCO)).under(Kinship),
            field("@s20", &Line::kinship).under(KinshipName),
            field("@d6.", of(&DEE::F_NACE)).under(Birth),
            field("@n-8.2", &Line::age).under(Age),
            field("@s1", of(&DEE::SEXO)).under(Sex),
            field("@s3", of(&DEE::GRUPO_RH)).under(Blood),
            field("@s1", of(&DEE::RCB_SBF)).under(Subsidy),
            newRow(),
            field("@s12", of(&DEE::ESTUDIO)).under(Document),
            field("@s30", &Line::study).under(Name),
            field("@s20", of(&DEE::CONDOCUPACION)).under(Kinship),
            field("@s40", &Line::occupation)};
}

ReportLayout layout(Context& run) {
    const GlobalFields& GLO = run.GLO;
    // One list serves both the text file and the export, so a change in order or picture reaches
    // both.
    const std::vector<Column> exported{{"EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                       {"NOMBRE", "@S20", &Line::name},
                                       {"ANTIGUEDAD", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                                       {"GRUPO FAMILIAR", "@s2", of(&GRF::GRP_FML)},
                                       {"DOCUMENTO CABEZA", "@s12", of(&GRF::IDF_CAB)},
                                       {"APELLIDOS CABEZA", "@S20", of(&GRF::APL_CAB)},
                                       {"NOMBRES CABEZA", "@s20", of(&GRF::NMB_CAB)},
                                       {"DOCUMENTO DEPENDIENTE", "@s20", of(&DEE::DOCTO_IDENT)},
                                       {"DEPENDIENTE", "@s35", &Line::dependantName},
                                       {"COD PARENTESCO", "@s2", of(&DEE::PARENTESCO)},
                                       {"PARENTESCO", "@s20", &Line::kinship},
                                       {"FECHA DE NACIMIENTO", "@d6.", of(&DEE::F_NACE)},
                                       {"EDAD", "@n10.2", &Line::age},
                                       {"SEXO", "@s1", of(&DEE::SEXO)},
                                       {"RH", "@s3", of(&DEE::GRUPO_RH)},
                                       {"SBF", "@s1", of(&DEE::RCB_SBF)},
                                       {"COD ESTUDIOS", "@s12", of(&DEE::ESTUDIO)},
                                       {"ESTUDIOS", "@s30", &Line::study},
                                       {"COD CONDICION", "@s20", of(&DEE::CONDOCUPACION)},
                                       {"CONDICION OCUPACIONAL", "@s40", &Line::occupation}};
    // The groups run from outer to inner: the classification break, then the employee. Each has
    // its own page option, GLO.SALTO and GLO.SALTOEMP.
    return {.geometry = "#REPORT,AT(365,2104,8125,8313),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,458)",
            .header = kindHeader("Dependientes Por Empleado", GLO.INFOREL),
            .body = {.columns = {{"Empleado", "@s20"}, {nameHeading, "@s35"}, {"Antiguedad", "@d6."}, {"", "@s30"}},
                     .moreRows = {places},
                     .detail = dependantBand(),
                     .groups = {{.on = &Line::RPMTO, .header = breakHeader(), .pageAfter = GLO.SALTO},
                                {.on = of(&EMP::EMPLEADO), .footer = {rule()}, .pageAfter = GLO.SALTOEMP}}},
            .textFile = breakAndColumns(exported),
            .exported = {"Dependientes por Empleado", exported}};
}

// The criterion is known only by this text, which must equal the name that the criteria window
// puts in GLO.QDEE.
bool isAge(const Classification& criterion) {
    return criterion.CLASIFICA == "Edad";
}

// Passes each age when there is no age criterion or its CNS is not above zero. Otherwise both
// bounds are included: from 5 to 18, an age of 18 passes and one of 18.5 does not.
bool meetsAge(const std::vector<Classification>& criteria, Decimal age) {
    const auto range = std::ranges::find_if(criteria, isAge);
    if (range == criteria.end() || range->CNS <= 0) return true;
    // The first test shuts out an age of zero even when the range starts at 0.
    return age > 0 && age >= Value{range->DESDE}.number() && age <= Value{range->HASTA}.number();
}

// Works on a copy, because meetsAge still needs the age criterion in GLO.QDEE. It has to be taken
// out here: its field is the birth date, while its bounds are years.
Text filterWithoutAge(std::vector<Classification> criteria) {
    std::erase_if(criteria, isAge);
    return classificationFilter(criteria);
}

// Reads groups and dependants per employee. The condition and order for the dependants are taken
// from GLO.QDEE when this is built, so the criteria must be complete by then.
struct Families {
    explicit Families(Context& run)
        : groups{run, {.stop = briefStop}}, dependants{run,
                                                       {.condition = filterWithoutAge(run.GLO.QDEE),
                                                        .order = classificationOrder(run.GLO.QDEE),
                                                        .stop = briefStop},
                                                       [&run, today = run.GLO.FECHA](const DEE& row) {
                                                           // The row is kept when a value is returned and
                                                           // dropped on nullopt. The date was copied when the
                                                           // reader was built, so the whole report measures age
                                                           // against the same day.
                                                           return meetsAge(run.GLO.QDEE,
                                                                           yearsBetween(row.F_NACE, today))
                                                                      ? std::optional{row}
                                                                      : std::nullopt;
                                                       }} {}

    ByEmployee<GRF> groups;
    ByEmployee<DEE> dependants;
};

/// With any criterion, only those who have a dependant that meets it are listed.
bool isListed(const GlobalFields& GLO, bool hasDependants) {
    // The dependants counted here have already passed the criteria, so someone whose dependants
    // were all filtered out counts as having none.
    if (hasDependants) return GLO.TPDEE != "Sin Dependientes";
    // With "Ambos" and no criteria, an employee without dependants is listed; once a criterion
    // gives an order, the same employee is left out.
    return GLO.TPDEE != "Solo con Dependientes" && classificationOrder(GLO.QDEE).empty();
}

/// A group that is not registered is listed all the same, without a head, so that none of its dependants is lost.
std::vector<GRF> groupsToList(const EMP& employee, std::vector<GRF> groups, const std::vector<DEE>& dependants) {
    // When the employee is the head, the record is replaced by one with just the group code and
    // "Basico", so the names of the head are not printed again under the employee.
    for (GRF& group : groups)
        if (group.IDF_CAB == employee.DOCTO_IDENT) group = {.GRP_FML = group.GRP_FML, .IDF_CAB = "Basico"};
    // Each missing code is added once, because the search also sees the groups just added. With
    // group 01 registered and dependants in 01, 02 and 02, one group 02 is appended.
    for (const DEE& dependant : dependants)
        if (std::ranges::find(groups, dependant.GRP_FML, &GRF::GRP_FML) == groups.end())
            groups.push_back({.GRP_FML = dependant.GRP_FML});
    // Moves the added groups from the end to their place by code; groups with equal codes keep the
    // order in which they were read.
    std::ranges::stable_sort(groups, {}, &GRF::GRP_FML);
    return groups;
}

// Takes the line by value, so each dependant starts from the employee and group alone. With a
// shared line, a dependant without a birth date would show the age of the one before.
Line withDependant(Context& run, Line line, const DEE& dependant) {
    line.dependant = dependant;
    // Surname and given name with two spaces between them, cut to the 35 that the @s35 columns
    // hold.
    line.dependantName = cut(dependant.APELLIDO + "  " + dependant.NOMBRE, 35);
    line.kinship = run.find<KAVEL::RFM>(dependant.PARENTESCO).DESCRIPCION;
    line.study = run.find<KAVEL::TET>(dependant.ESTUDIO).DESCRIPCION;
    // The occupation needs two values for its lookup: the index held in a stored variable, and the
    // dependant's code.
    line.occupation = run.find<KAVEL::MTD>(BRISO::LEERVSV(run, "DEE:EcondOCUPA"), dependant.CONDOCUPACION).DESCRIPCION;
    if (dependant.F_NACE) line.age = yearsBetween(dependant.F_NACE, run.GLO.FECHA);
    return line;
}

} // namespace

void PLOV::RPTDEE(Context& run) {
    // Built once for the whole report and captured by reference; they live until printListing
    // returns.
    const Band ofEmployee = employeeBand(), ofGroup = groupBand();
    const auto print = [&](Report& report) {
        // The print step runs anew for each employee, so the readers are kept with the run instead
        // of being built each time.
        auto& families = run.cached<Families>();
        const std::vector<DEE>& dependants = families.dependants.of(run.EMP.EMPLEADO);
        // Leaves before the first caption, so that an employee who is not listed leaves no heading
        // behind.
        if (!isListed(run.GLO, !dependants.empty())) return;
        Line line{run};
        report.caption(line, ofEmployee);
        for (const GRF& group : groupsToList(run.EMP, families.groups.of(run.EMP.EMPLEADO), dependants)) {
            line.group = group;
            // Also reached for a group without matching dependants, which then shows its head and
            // headings only.
            report.caption(line, ofGroup);
            for (const DEE& dependant : dependants)
                if (dependant.GRP_FML == group.GRP_FML) report.print(withDependant(run, line, dependant));
        }
    };
    printListing(run, {.key = "Plov:RptDEE", .layout = layout, .print = print, .showsProgress = true});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTDEE)
