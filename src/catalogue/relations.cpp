// The employees by one of their relations.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"
#include "catalogue/relation_kinds.h"

#include <utility>

namespace plov {
namespace {

using namespace catalogue;

// Lines take the constructors of EmployeeLine, and lineOf fills the texts declared here. Without
// an inner break the first three stay as they were built.
struct Line : EmployeeLine {
    using EmployeeLine::EmployeeLine;

    Text CAMRPMTO2, RPMTO2, DESCPMTO2; ///< the inner break
    Text CAMPO2;
};

// Both layout and lineOf ask this, so the group on RPMTO2 is in the report exactly when its fields
// are filled. Change the condition here, not in one of the two callers.
bool hasInnerBreak(const GlobalFields& GLO, const RelationKind& kind) {
    return isClassified(GLO) && kind.isInEmployee;
}

ReportLayout layout(const GlobalFields& GLO, const RelationKind& kind) {
    const Source code = of(&EMP::EMPLEADO);
    const Source seniority = of(&EMP::F_ANTIGUEDAD);
    const Table table{.columns = {{"Empleado", "@s20", code},
                                  {nameHeading, "@s35", onFirstLine(&Line::name)},
                                  {"Fechas|Antiguedad", "@d6.", onFirstLine(seniority)},
                                  {isClassified(GLO) ? kind.classifiedHeading : kind.heading, "@s120", &Line::CAMPO2}}};
    Body body = countingEmployees(GLO, table, "@n9");
    // The group goes behind those that countingEmployees put into the body. Its footer adds up NRO
    // instead of counting lines, so a line whose NRO was set to 0 prints without raising the
    // total.
    if (hasInnerBreak(GLO, kind))
        body.groups.push_back(
            {.on = &Line::RPMTO2,
             .header = {field("@s20", &Line::CAMRPMTO2), field("@s20", &Line::RPMTO2), field("@s50", &Line::DESCPMTO2)},
             .footer = {"Total Empleados", field("@s50", &Line::DESCPMTO2), sum(&Line::NRO, "@n7")}});
    return {
        .geometry = "#REPORT,AT(188,1385,11292,6604),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)",
        .landscape = true,
        .fixedPitch = true,
        .header = kindHeader("Relaciones de Empleados", kind.name, "Ref - Vek:Nom637c"),
        .body = body,
        .textFile =
            {.fields = {&Line::RPMTO, code, &Line::name, {"@d6.", seniority}, &Line::CAMPO2, {"@n015", &Line::NRO}},
             .separator = ";"},
        .exported = {"Reporte Relaciones por Empleado ",
                     {{"Estructura", "@S20", &Line::CAMRPMTO},
                      {"Codigo", "@S20", &Line::RPMTO},
                      {"Descripcion", "@S20", &Line::DESCPMTO},
                      {"camrpmto2", "@s20", &Line::CAMRPMTO2},
                      {"rpmto2", "@s20", &Line::RPMTO2},
                      {"descpmto2", "@s50", &Line::DESCPMTO2},
                      {"empleado", "@s20", code},
                      {"nombre", "@S45", &Line::name},
                      {"Antiguedad", "@d6.", seniority},
                      {"Relaciones", "@s120", &Line::CAMPO2}}},
    };
}

// The relation lands in one of two places: in the outer break when the listing is not classified,
// or in the inner break when it is and the kind allows one. In the remaining case just the joined
// fields, cut to 120 characters, tell of it.
Line lineOf(Context& run, const RelationKind& kind, const Related& related, const Text& fields) {
    Line line{run};
    line.CAMPO2 = cut(fields, 120);
    const auto relation = std::tuple{trimRight(related.label), related.code, trimRight(related.description)};
    if (hasInnerBreak(run.GLO, kind)) std::tie(line.CAMRPMTO2, line.RPMTO2, line.DESCPMTO2) = relation;
    if (!isClassified(run.GLO)) {
        // This replaces whatever the EmployeeLine constructor put into the outer break, so it has
        // to come after the line is built.
        std::tie(line.CAMRPMTO, line.RPMTO, line.DESCPMTO) = relation;
        line.STRING99.clear();
    }
    return line;
}

} // namespace

void VEK::NOM637C(Context& run) {
    Report report{run, {.key = "vek:nom637c"}};
    report.body([&] {
        const RelationKind* kind = chosenRelation(run.GLO);
        // Without a chosen relation the body ends before the report is opened, so there is no
        // layout and no line.
        if (kind == nullptr) return;
        report.open(layout(run.GLO, *kind));
        // Holds the code of the line before; being empty at first, it equals no code, so the first
        // line keeps its NRO. For the codes A, A, B the second line gets 0 and the others keep
        // theirs. Only neighbouring lines are compared, so an employee's lines must follow each
        // other to count once.
        std::optional<Text> previous;
        kind->walk(run, [&](const Related& related, const Text& fields) {
            Line line = lineOf(run, *kind, related, fields);
            // Broken by the relation, every tie counts; classified, every employee.
            if (isClassified(run.GLO) && std::exchange(previous, run.EMP.EMPLEADO) == run.EMP.EMPLEADO) line.NRO = 0;
            // The name is read before the next statement moves the line away.
            report.progress(line.name);
            report.print(std::move(line));
        });
    });
}

} // namespace plov

PLOV_EXPORT(VEK, NOM637C)
