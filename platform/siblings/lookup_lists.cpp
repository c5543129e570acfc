/*
 * Defines the lookup lists as constants: a title, a table, its code column and the columns to
 * show. Lists whose rows depend on the current state carry a function that works out the
 * restriction from the run, since the constants are built before any run exists. Most are made by
 * codeList; those with more columns are written out in full.
 */
#include "siblings/lookups.h"

namespace plov {
namespace {

using enum LookupList::Scope::Match;
using Scopes = std::vector<LookupList::Scope>;

// `code` is used twice, as the code column and as the first column shown, so it is copied while
// the other texts are moved.
LookupList codeList(Text title, Text table, const Text& code, Text description = "DESCRIPCION") {
    return {std::move(title), std::move(table), code, {{code, "Código"}, {std::move(description), "Descripción"}}};
}

// Takes the list by value, so the original stays without a scope. The scope is a plain function
// pointer, so a lambda given here cannot capture anything and must get all it needs from the
// Context.
LookupList scoped(LookupList list, Scopes (*scope)(const Context&)) {
    list.scope = scope;
    return list;
}

// Restricts a list to the payroll type and class in `run.GLO`. Employees and periods share it, so
// both lists follow the same choice.
Scopes ofChosenPayroll(const Context& run) {
    return {{"TIPO_NOM", run.GLO.TIPO_NOM, UnlessBlank}, {"CLASE_NOM", run.GLO.CLASE_NOM, UnlessBlank}};
}

} // namespace

const LookupList COMUN::BRWCCF = codeList("Cajas de Compensación", "CCF", "CDG_CCF");
const LookupList COMUN::BRWOFI = codeList("Oficios", "OFI", "OFICIO");
const LookupList COMUN::BRWREL = codeList("Relaciones Laborales", "REL", "REL_LABORAL");
const LookupList COMUN::BRWRSI = codeList("Relaciones Sindicales", "RSI", "REL_SINDICAL");
// `GLO.INDICEMTD` says which set of codes in MTD is meant, so it has to be set before the list is
// used.
const LookupList COMUN::BRWMTD = scoped(codeList("Códigos", "MTD", "CODIGO"), [](const Context& run) {
    return Scopes{{"INDICE", run.GLO.INDICEMTD}};
});

const LookupList GAL::BRWAGR{"Agrupaciones",
                             "AGD",
                             "AGRUPACION",
                             {{"AGRUPACION", "Agrupación"}, {"DATO", "Dato"}, {"DESCRIPCION", "Descripción"}}};
const LookupList GAL::BRWASO = codeList("Asociaciones", "ASO", "ASOCIACION");
const LookupList GAL::BRWFNC = codeList("Fondos", "FNC", "FONDO");
const LookupList GAL::BRWAGC = codeList("Agrupaciones de Conceptos", "AGC", "AGRUPACION");
const LookupList GAL::SLCCPT = codeList("Conceptos", "CPT", "CONCEPTO");
// LGJ keeps its description in TITULO, so the default column is replaced.
const LookupList GAL::SLCLGJCOL = codeList("Informes Columnarios", "LGJ", "INFORME", "TITULO");
const LookupList GAL::SLCEMP{"Empleados",
                             "EMP",
                             "EMPLEADO",
                             {{"EMPLEADO", "Código"},
                              {"APELLIDO", "Apellidos"},
                              {"NOMBRE", "Nombres"},
                              {"DOCTO_IDENT", "Documento"},
                              {"ESTADO", "Estado"}}};
// The same list as SLCEMP, narrowed to the chosen payroll. It copies SLCEMP while the constants
// are being initialised, so it must stay below it in this file.
const LookupList GAL::SLCEMPN = scoped(GAL::SLCEMP, ofChosenPayroll);

const LookupList HOS::BRWHOR = codeList("Horarios", "HOR", "HORARIO");
const LookupList HOS::BRWTUR = codeList("Turnos", "TUR", "TURNO");
const LookupList HOS::BRWVEP = codeList("Variables de Empleados", "VEP", "VARIABLE_");

// A blank TIPOPLT gives no scope at all, which leaves the templates of every type in the list.
const LookupList NUV::BRWPLT = scoped(codeList("Plantillas", "PLT", "PLANTILLA"), [](const Context& run) {
    return isBlank(run.GLO.TIPOPLT) ? Scopes{} : Scopes{{"TIPO", run.GLO.TIPOPLT, InAnyCase}};
});

const LookupList JIV::BRWTET = codeList("Tipos de Estudio", "TET", "CODIGO");
const LookupList JIVRO::BRWRFM = codeList("Parentescos", "RFM", "CODIGO");

const LookupList PEX::BRWESS = codeList("Administradoras de Seguridad Social", "ESS", "EMP_SS", "NOMBRE");

const LookupList XIRPA::BRWBCO{
    "Bancos", "BCU", "BANCO", {{"BANCO", "Banco"}, {"SUCURSAL", "Sucursal"}, {"NOMBRE", "Nombre"}}};
const LookupList XIRPA::BRWFPF_G = codeList("Formas de Pago", "FPF", "FORMAPAGO");

const LookupList RUF::BRWCTB = codeList("Tipos de Contrato", "CTB", "TP_CONTR");
const LookupList SEDRI::SLCCNVAB = codeList("Convenios", "CNV", "CONVENIO");

const LookupList NOM::SLCENVG = codeList("Envíos", "ENV", "ENVIO");
const LookupList NOM::SLCNOM{
    "Nóminas", "NOM", "TIPO_NOM", {{"TIPO_NOM", "Tipo"}, {"CLASE_NOM", "Clase"}, {"DESCRIPCION", "Descripción"}}};
// Shows type and class next to each period, the two columns that ofChosenPayroll restricts.
const LookupList NOM::SLCCPRN{"Periodos",
                              "CPR",
                              "PERIODO",
                              {{"ANO", "Año"},
                               {"MES", "Mes"},
                               {"PERIODO", "Periodo"},
                               {"F_INI", "Inicial"},
                               {"F_FIN", "Final"},
                               {"DESCRIPCION", "Descripción"},
                               {"TIPO_NOM", "Tipo"},
                               {"CLASE_NOM", "Clase"}},
                              ofChosenPayroll};

// DTX keeps values by company, so this list is restricted by dimension and by company. The
// dimension comes from `run.DTR`, which VERDTR fills, so that call has to come first.
const LookupList WOBEL::BRWDTX = scoped(codeList("Estructura Administrativa", "DTX", "CODIGO"), [](const Context& run) {
    return Scopes{{"INDICE", run.DTR.INDICE, InAnyCase}, {"COMPANIA", run.GLO.CIAUSR}};
});
// The counterpart for dimensions whose values do not vary by company: it depends on `run.DTR` in
// the same way but has no company scope.
const LookupList WOBEL::BRWDTS = scoped(codeList("Estructura Administrativa", "DTS", "CODIGO"), [](const Context& run) {
    return Scopes{{"INDICE", run.DTR.INDICE, InAnyCase}};
});

} // namespace plov
