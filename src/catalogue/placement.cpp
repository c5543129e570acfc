// Where each employee works: as codes, or described and with the division.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"

namespace plov {
namespace {

using namespace catalogue;

const Text exportTitle = "Reporte Datos de  la Empresa ";

ReportLayout codesLayout(Context& run) {
    const Table table{{{"Empleado", "@s12", of(&EMP::EMPLEADO)},
                       {nameHeading, "@s30", &EmployeeLine::name},
                       {"Oficio", "@s12", of(&EMP::OFICIO)},
                       {"Antiguedad", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                       {"Dpto", "@s3", of(&EMP::DPTO)},
                       {"CCosto", "@s6", of(&EMP::CCOSTO)},
                       {"Area", "@s4", of(&EMP::AREA)},
                       {"Ubicacion", "@s16", of(&EMP::UBICACION)},
                       {"Grupo", "@s16", of(&EMP::GRUPO)},
                       {"Subgrupo", "@s16", of(&EMP::SUBGRUPO)}}};
    return {.geometry = "#REPORT,AT(365,2313,8094,8104),PAPER(PAPER:LETTER)#DETAIL,AT(10,,8083,240)",
            .header = catalogueHeader("Datos Empresa", "Ref - Vek:Nom637e"),
            .body = countingLines(run.GLO, table),
            .textFile = breakAndColumns(table.columns),
            .exported = {exportTitle, afterBreakColumns({{"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                                         {"apenmb", "@S20", &EmployeeLine::name},
                                                         {"OFICIO", "@s12", of(&EMP::OFICIO)},
                                                         {"FECHA  ANTIGüEDAD", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                                                         {"DEPARTAMENTO", "@s20", of(&EMP::DPTO)},
                                                         {"CENTRO DE COSTO", "@s20", of(&EMP::CCOSTO)},
                                                         {"AREA", "@s20", of(&EMP::AREA)},
                                                         {"UBICACION GEOGRAFICA", "@s16", of(&EMP::UBICACION)},
                                                         {"GRUPO", "@s16", of(&EMP::GRUPO)},
                                                         {"SUBGRUPO", "@s16", of(&EMP::SUBGRUPO)}})}};
}

struct Line : EmployeeLine {
    explicit Line(Context& run)
        : EmployeeLine{run}, job{cut(run.find<KAVEL::OFI>(employee.OFICIO).DESCRIPCION, 80)},
          costCentre{cut(run.find<KAVEL::CCO>(employee.CCOSTO).DESCRIPCION, 80)} {
        const Text dimension = BRISO::VERDTR(run, "Division");
        if (dimension.empty()) return;
        if (run.DTR.IND_CIA != 0)
            takeDivision(run.find<KAVEL::DTX>(dimension, employee.DIVISION, run.GLO.CIAUSR));
        else
            takeDivision(run.find<KAVEL::DTS>(dimension, employee.DIVISION));
    }

    /// A division without its row shows no code either.
    void takeDivision(const KAVEL::Record auto& row) {
        divisionCode = cut(row.CODIGO, 10);
        division = cut(row.DESCRIPCION, 80);
    }

    Text job, costCentre, divisionCode, division;
};

ReportLayout describedLayout(Context& run) {
    const Table table{{{"Empleado", "@s12", of(&EMP::EMPLEADO)},
                       {nameHeading, "@s30", &Line::name},
                       {"Oficio", "@s12", of(&EMP::OFICIO)},
                       {"", "@s80", &Line::job},
                       {"División", "@s10", &Line::divisionCode},
                       {"", "@s80", &Line::division},
                       {"Antiguedad", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                       {"Dpto", "@s3", of(&EMP::DPTO)},
                       {"CCosto", "@s20", of(&EMP::CCOSTO)},
                       {"", "@s80", &Line::costCentre}}};
    return {.geometry = "#REPORT,AT(240,1396,10500,6604),PAPER(PAPER:LETTER)#DETAIL,AT(,10,10500,177)",
            .landscape = true,
            .header = {.title = "Catalogo General de Empleados",
                       .subtitle = breakTitle(),
                       .plainSubtitle = true,
                       .thirdTitle = "Datos Empresa",
                       .reference = "Ref - Plov:RptEmpGen"},
            .body = countingLines(run.GLO, table),
            .textFile = breakAndColumns(table.columns),
            .exported = {exportTitle, afterBreakColumns({{"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                                         {"apenmb", "@S20", &Line::name},
                                                         {"FECHA  ANTIGüEDAD", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                                                         {"DEPARTAMENTO", "@s20", of(&EMP::DPTO)},
                                                         {"AREA", "@s20", of(&EMP::AREA)},
                                                         {"UBICACION GEOGRAFICA", "@s16", of(&EMP::UBICACION)},
                                                         {"GRUPO", "@s16", of(&EMP::GRUPO)},
                                                         {"SUBGRUPO", "@s16", of(&EMP::SUBGRUPO)},
                                                         {"DIVISION", "@s80", &Line::division},
                                                         {"CCO", "@s80", &Line::costCentre},
                                                         {"OFICIO", "@s80", &Line::job},
                                                         {"CENTRO DE COSTO", "@s20", of(&EMP::CCOSTO)},
                                                         {"OFICIO", "@s12", of(&EMP::OFICIO)},
                                                         {"CODDIV", "@s10", &Line::divisionCode}})}};
}

} // namespace

void VEK::NOM637E(Context& run) {
    printListing(run, {.key = "Vek:nom637e", .layout = codesLayout, .print = oneLine(run), .showsProgress = true});
}

void PLOV::RPTEMPGEN(Context& run) {
    printListing(run, {.key = "Plov:RptEmpGen",
                       .layout = describedLayout,
                       .print = oneLine<Line>(run),
                       .stop = StopMessage{"EMP {driver} {sql}"}});
}

} // namespace plov

PLOV_EXPORT(VEK, NOM637E)
PLOV_EXPORT(PLOV, RPTEMPGEN)
