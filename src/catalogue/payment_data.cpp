// How each employee is paid: into which account, and from which of the company's.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"

namespace plov {
namespace {

using namespace catalogue;

ReportLayout layout(Context& run) {
    const Table table{.columns = {{"Empleado", "@s12", of(&EMP::EMPLEADO)},
                                  {nameHeading, "@s30", &EmployeeLine::name},
                                  {"Forma de Pago", "@s1", of(&EMP::FORMAPAGO)},
                                  {"Banco", "@s2", of(&EMP::BANCO)},
                                  {"Sucursal", "@s2", of(&EMP::SUCURSAL)},
                                  {"Cuenta", "@s15", of(&EMP::CTA_BCO)},
                                  {"Tipo", "@s1", of(&EMP::TIPO_CTA)},
                                  {"Propiedad", "@s1", of(&EMP::PROP_CTA)},
                                  {"Banco", "@s2", of(&EMP::BANCO_G)},
                                  {"Sucursal", "@s2", of(&EMP::SUCURSAL_G)},
                                  {"Cuenta", "@s15", of(&EMP::CTA_BCO_G)}},
                      .spans = {{"Del Empleado", 4, 8}, {"De la Empresa", 9, 11}}};
    return {.geometry = "#REPORT,AT(385,1594,8094,8594),PAPER(PAPER:LETTER)#DETAIL,AT(10,10,8083,240)",
            .header = catalogueHeader("Datos del Pago ", "Ref - Vek:Nom637p"),
            .body = countingLines(run.GLO, table),
            .textFile = breakAndColumns(table.columns),
            .exported = {"Reporte datos de pago ",
                         {{"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                          {"apenmb", "@S20", &EmployeeLine::name},
                          {"FORMA DE PAGO", "@s1", of(&EMP::FORMAPAGO)},
                          {"BANCO", "@s2", of(&EMP::BANCO)},
                          {"SUCURSAL", "@s2", of(&EMP::SUCURSAL)},
                          {"CUENTA BANCO", "@s15", of(&EMP::CTA_BCO)},
                          {"TIPO DE LA CUENTA", "@s1", of(&EMP::TIPO_CTA)},
                          {"CUENTA PROPIA?", "@s1", of(&EMP::PROP_CTA)},
                          {"BANCO G", "@s2", of(&EMP::BANCO_G)},
                          {"SUCURSAL G", "@s2", of(&EMP::SUCURSAL_G)},
                          {"CUENTA BANCO G", "@s15", of(&EMP::CTA_BCO_G)}}}};
}

} // namespace

void VEK::NOM637P(Context& run) {
    printListing(run, {"Vek:nom637p", layout, oneLine(run)});
}

} // namespace plov

PLOV_EXPORT(VEK, NOM637P)
