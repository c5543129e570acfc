// A list with a line for each employee's signature.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"

namespace plov {
namespace {

using namespace catalogue;
using Line = EmployeeLine;

// Prints the employees with a rule of 41 underscores beside each name, grouped by the
// classification break and counted per group and in total. The layout takes its titles from
// GLO.TITUL1 and GLO.TITU2, and NOM660C hands it to printListing with the common one-line print
// step. The text file and the export carry the break, code and name but not the rule.
ReportLayout layout(Context& run) {
    GlobalFields& GLO = run.GLO;
    // The default is written back to GLO itself, which is why the reference is not const; the
    // title stays set after the report. A blank second title is treated differently: the break
    // title is printed in its place and GLO.TITU2 remains blank.
    if (isBlank(GLO.TITUL1)) GLO.TITUL1 = "Catalogo General de Empleados";
    return {
        .geometry = "#REPORT,AT(365,2104,7813,8313),PAPER(PAPER:LETTER)#DETAIL,AT(,,,135)",
        .header = {.title = GLO.TITUL1,
                   .subtitle = isBlank(GLO.TITU2) ? breakTitle() : Cell{GLO.TITU2},
                   .plainSubtitle = true,
                   .thirdTitle = Cell{"Datos de Control"}.bold().underlined(),
                   .reference = "Ref - Vek:Nom660c",
                   .signedUnderLogo = true},
        .body = {.columns = {{"Empleado", "@s12", of(&EMP::EMPLEADO)},
                             {"Apellidos y  Nombres", "@s35", &Line::name},
                             {"", "@s41", constant(Text(41, '_'))}},
                 .underlinedHeadings = true,
                 .groups = {{.on = &Line::RPMTO,
                             .header = {field("@s40", &Line::CAMRPMTO), field("@s20", &Line::RPMTO),
                                        field("@s70", &Line::DESCPMTO)},
                             .footer = {field("@s40", &Line::CAMRPMTO), "Total Empleados :", count("@n9")},
                             .pageAfter = GLO.SALTO}},
                 .pageFooter = {"Total General :", count("@n9")}},
        .textFile = {.fields = {&Line::RPMTO, of(&EMP::EMPLEADO), &Line::name}},
        .exported = {"Reporte Datos de Control", afterBreakColumns({{"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                                                    {"apenmb", "@S20", &Line::name}})},
    };
}

} // namespace

// The three values are the key, the layout and the print step, by position.
void VEK::NOM660C(Context& run) {
    printListing(run, {"vek:nom660c", layout, oneLine(run)});
}

} // namespace plov

PLOV_EXPORT(VEK, NOM660C)
