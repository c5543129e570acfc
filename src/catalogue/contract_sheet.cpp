// The values of each employee's contract, on a form that supplies every caption.
#include "catalogue/procedures.h"
#include "catalogue/salary.h"
#include "common/payroll.h"

namespace plov {
namespace {

using namespace catalogue;

// Fills a preprinted letter-size form with the contract values of one employee after another, and
// writes the same ten values to a text file and an export. Line copies what it needs from the
// current employee when it is built, with the descriptions of cost centre and job looked up by
// their codes. Four values do not depend on the employee: layout reads them from stored variables
// while it is being built, and they repeat on each sheet. RPTCONTRATO joins the two by giving
// printListing the layout function and a print step that builds a Line.
struct Line : PrintLine {
    explicit Line(Context& run)
        : employee{run.EMP.EMPLEADO}, name{fullName(run.EMP)}, document{run.EMP.DOCTO_IDENT},
          costCentre{cut(run.find<KAVEL::CCO>(run.EMP.CCOSTO).DESCRIPCION, 50)},
          job{cut(run.find<KAVEL::OFI>(run.EMP.OFICIO).DESCRIPCION, 30)}, salary{monthlySalaryInForce(
                                                                              run, {.rowFactor = false,
                                                                                    .integral = false})} {}

    Text employee, name, document, costCentre, job;
    // The monthly salary in force, computed with both rowFactor and integral off.
    double salary;
};

/// From the top left corner of the form's printed area.
Cell onForm(Picture picture, Source source, int x, int y, int width) {
    // 271 is 250 + 21 and 239 is 229 + 10, the REPORT and DETAIL offsets in the geometry below, so
    // these numbers and that text must change together. The city, given as 615, 2188, lands at
    // 886, 2427.
    return field(std::move(picture), std::move(source)).at(271 + x, 239 + y, width);
}

ReportLayout layout(Context& run) {
    // Reads a variable once and makes it a constant source, cut to the width of its picture: 100
    // for @s100, 20 for @s20, 30 for @s30. The fallback goes to LEERVSV and its result is cut in
    // the same way; without one an empty text is passed.
    const auto variable = [&](TextView identifier, std::size_t width, const Text& fallback = {}) {
        return constant(cut(BRISO::LEERVSV(run, identifier, fallback), width));
    };
    const Source representative = variable("Plov:CtrRep_legal", 100);
    const Source city = variable("Plov:CtrCiu_RLegal", 20);
    const Source duties = variable("Plov:CtrFunciones", 100, "DAR CUMPLIMIENTO AL CONTRATO DE PRESTACION DE SERVICIOS");
    const Source cycle = variable("Plov:CtrCiclo", 30, "AL FINALIZAR CICLO");
    // The cost centre is placed twice on the form, at heights 3615 and 8802, but goes only once
    // into the text file and the export.
    return {
        .geometry = "#REPORT,AT(250,229,7979,10510),PAPER(PAPER:LETTER)#DETAIL,AT(21,10,7969,10500)",
        .preprinted = true,
        .body = {.detail = {onForm("@s100", representative, 2615, 2000, 5350), onForm("@s20", city, 615, 2188, 2000),
                            onForm("@s40", &Line::name, 406, 2490, 3000),
                            onForm("@N12.", &Line::document, 3510, 2677, 800).right(),
                            onForm("@s50", &Line::costCentre, 406, 3615, 4000),
                            onForm("@s100", duties, 406, 3771, 7550), onForm("@s30", &Line::job, 5969, 8458, 2000),
                            onForm("@s50", &Line::costCentre, 1000, 8802, 4000),
                            onForm("@n12.2", &Line::salary, 5844, 9865, 800).right(),
                            onForm("@s30", cycle, 896, 10063, 2500)}},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                &Line::document,
                                &Line::costCentre,
                                &Line::job,
                                {"@n015.2", &Line::salary},
                                representative,
                                city,
                                duties,
                                cycle}},
        .exported = {"Reporte Datos del Contrato",
                     {{"EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRE", "@s35", &Line::name},
                      {"DOCUMENTO DE IDENTIDAD", "@s20", &Line::document},
                      {"CENTRO DE COSTO", "@s50", &Line::costCentre},
                      {"OFICIO", "@s30", &Line::job},
                      {"SALARIO", "@n12.2", &Line::salary},
                      {"REPRESENTANTE LEGAL", "@s100", representative},
                      {"CIUDAD", "@s20", city},
                      {"FUNCIONES", "@s100", duties},
                      {"CICLO", "@s30", cycle}}},
    };
}

} // namespace

// The layout is passed as a function because it needs the run to read its variables. The line type
// given to oneLine must be the one whose members the layout names.
void PLOV::RPTCONTRATO(Context& run) {
    printListing(run, {.key = "Plov:RptContrato",
                       .layout = layout,
                       .print = oneLine<Line>(run),
                       .showsProgress = true,
                       .terminated = Terminated::Always,
                       .stop = StopMessage{"{error}  {driver} {sql}"}});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTCONTRATO)
