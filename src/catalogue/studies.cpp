// The studies of the employees, terminated ones included. The counts are of studies, whatever their labels say.
#include "catalogue/listing.h"
#include "catalogue/procedures.h"

namespace plov {
namespace {

using namespace catalogue;

// One study of one employee, with its codes already resolved to descriptions. The texts are put
// together once, here, so that print, text file and export show the same values.
struct Line : EmployeeLine {
    // The base is built first, which the heading needs because it joins three of its break fields.
    // Study and institution are each code, blank and description, cut to 35 characters: code 01
    // with description Derecho becomes "01 Derecho". When the total is too long, the end of the
    // description is lost, not the code.
    Line(Context& run, const KAVEL::ESR& ESR)
        : EmployeeLine{run}, heading{upper(cut(CAMRPMTO + "   " + RPMTO + "   " + DESCPMTO, 100))},
          study{cut(ESR.ESTUDIO + ' ' + run.find<KAVEL::TET>(ESR.ESTUDIO).DESCRIPCION, 35)},
          institution{cut(ESR.INSTITUCION + ' ' + run.find<KAVEL::ITT>(ESR.INSTITUCION).DESCRIPCION, 35)},
          degree{ESR.TITULO_OBTENIDO}, licence{ESR.TJE_PROF}, began{ESR.INICIO}, ended{ESR.FINAL} {}

    Text heading, study, institution, degree, licence;
    // These are years, as the export headings say, held as numbers; the text file writes them with
    // a numeric picture and the print as text of four characters.
    int began, ended;
};

// The group breaks on RPMTO but prints the longer heading, so lines with the same code share the
// heading of one group. GLO.SALTO decides whether a new page follows each group. The degree
// appears in print alone; neither the text file nor the export has it.
ReportLayout layout(const GlobalFields& GLO) {
    const Source document = of(&EMP::DOCTO_IDENT);
    return {
        .geometry = "#REPORT,AT(250,1458,10396,8906),PAPER(PAPER:USER,11000,11000)#DETAIL,AT(,,,302)",
        .header = {.title = "INFORME DE EMPLEADOS CON SUS ESTUDIOS REALIZADOS",
                   .subtitle = field("@s255", &Line::STRING99)},
        .body = {.columns = {{"D. Identidad", "@s12", document},
                             {"Apellido               Nombre", "@s30", &Line::name},
                             {"Estudio", "@s32", &Line::study},
                             {"Institución", "@s30", &Line::institution},
                             {"Titulo", "@s100", &Line::degree},
                             {"Inicio", "@S4", &Line::began},
                             {"Final", "@s4", &Line::ended},
                             {"Tarjeta Profesional", "@s16", &Line::licence}},
                 .groups = {{.on = &Line::RPMTO,
                             .header = {field("@s100", &Line::heading).centered()},
                             .footer = {"Nro de Empleados por:", field("@s255", &Line::CAMRPMTO), "es:", count("@n4")},
                             .pageAfter = GLO.SALTO}},
                 .pageFooter = {"Nro de Empleados en General:", count("@n4")}},
        .textFile = {.fields = {&Line::heading,
                                document,
                                &Line::name,
                                &Line::study,
                                &Line::institution,
                                {"@n015", &Line::began},
                                {"@n015", &Line::ended},
                                &Line::licence,
                                {"@n015", &Line::NRO}}},
        .exported = {"REPORTE DE ESTUDIOS REALIZADOS",
                     {{"CLASIFICADO", "@s100", &Line::heading},
                      {"DOCUMENTO DE IDENTIDAD", "@s20", document},
                      {"NOMBRE", "@S20", &Line::name},
                      {"ESTUDIO", "@s35", &Line::study},
                      {"INSTITUCION", "@s35", &Line::institution},
                      {"AÑO EN QUE INICIO", "@s4", &Line::began},
                      {"AÑO EN QUE TERMINO", "@s4", &Line::ended},
                      {"TARJETA PROFESIONAL", "@s16", &Line::licence}}},
    };
}

} // namespace

void PLOV::RPTESR(Context& run) {
    Report report{run, {.key = "Plov:RptESR", .progressTitle = "Report Progress...", .securesCancel = true}};
    report.body([&] {
        report.open(layout(run.GLO));
        // The join is on the identity document, not on an employee code. It drops studies without
        // an employee, and a document shared by two employees lists the study under both. With EMP
        // in the query, the filter and the order can name its columns. The order also decides
        // which studies stand together, and so where the break on RPMTO falls.
        const Query studies{.from = "ESR JOIN EMP ON ESR.DOCTO_IDENT = EMP.DOCTO_IDENT",
                            .where = {run.GLO.FILTRADO},
                            .order = run.GLO.ORDEN};
        // The line is built inside the callback because it reads the study and the employee that
        // are current in `run` at that moment.
        forEachWithEmployee(run, KAVEL::ESR::table(), studies, [&] { report.print(Line{run, run.ESR}); });
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTESR)
