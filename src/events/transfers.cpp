// Transfers between social-security administrators in a range of months, each beside the employee's enrolment.
#include "events/listing.h"
#include "events/procedures.h"

#include <set>

namespace plov {
namespace {

using namespace events;

// Lists the transfer events of a range of months and pairs each with the administrator in the
// person's latest enrolment for the same service. RPTTRASL first sets GLO.ANO and GLO.MES, then
// builds one condition on NVS that serves both the enrolment query and the event query. The
// enrolments are loaded into a map before the events are read, and lineOf looks each event up
// there by document and service. lineOf also relies on run.EMP holding the event's employee.
constexpr std::size_t administratorWidth = 40;

struct Line : EmployeeLine {
    Text document, event, formerAdministrator, newAdministrator;
    double salary = 0;
    Date start;
};

/// The administrator, by identity document and service.
using Enrolments = std::map<std::pair<Text, Text>, Text>;

// The text file gives the new administrator before the former one, the reverse of the printed
// columns.
ReportLayout layout() {
    return {
        .geometry = "#REPORT,AT(240,1510,10583,6500),PAPER(PAPER:LETTER)#DETAIL,AT(-21,,10594,250)",
        .landscape = true,
        .header = {.title = "Control de las Incapacidades para realizar un Traslado",
                   .maker = "KORVA  - Brenix Ltda",
                   .reference = "Ref - Hus:RptTrasIne",
                   .timeLabel = ""},
        .body = {.columns = {{"Nro Documento", "@s12", &Line::document},
                             {"Apellido        Nombres", "@s40", &Line::name},
                             {"Novedad", "@s3", &Line::event},
                             {"Salario Basico", "@n13.2", &Line::salary},
                             {"Administradora Anterior", "@s50", &Line::formerAdministrator},
                             {"Administradora Nueva", "@s50", &Line::newAdministrator},
                             {"", "@D6.", &Line::start}},
                 .groups = {{.on = &Line::DESCPMTO, .header = {field("@s255", &Line::DESCPMTO)}}},
                 .pageFooter = {"Total de Empleados con Anomalias :"}},
        .textFile = {.fields = {&Line::start,
                                {"@n015.2", &Line::salary},
                                &Line::document,
                                &Line::name,
                                &Line::event,
                                &Line::newAdministrator,
                                &Line::formerAdministrator}},
    };
}

/// The condition on NVS.
Text transfersInChosenMonths(Context& run) {
    // Reads the PSS row into the run. The condition below takes the transfer code from it, so this
    // has to come first.
    select(run, run.PSS, {.stop = {"{error} {driver}", false}}).next();
    return between("NVS.ANO,NVS.MES", run.GLO.PERMES, run.GLO.PERMESH) + " AND " +
           equals("NVS.COD_NOVEDAD", run.PSS.COD_TRASLADO);
}

/// Of several enrolments in one service, the latest.
Enrolments enrolmentsOf(Context& run, const Text& transfers) {
    // The subquery repeats the condition on the events, which limits the enrolments to people who
    // have a transfer in the range.
    const Query query{.where = {"ESE.DOCTO_IDENT IN (SELECT NVS.DOCTO_IDENT FROM NVS WHERE " + transfers + ')'},
                      .order = "ESE.F_VIGENCIA",
                      .restriction = Restriction::EmployeesOnly,
                      .stop = {"{error} ESE TAA {driver} {sql}"}};
    Enrolments enrolments;
    // A later row overwrites an earlier one under the same key, so the ascending order by
    // F_VIGENCIA is what makes the latest win. Rows of January with A and May with B leave B.
    for (const auto& ESE : select(run, run.ESE, query)) enrolments[{ESE.DOCTO_IDENT, ESE.SERVICIO}] = ESE.EMP_SS;
    return enrolments;
}

Text administrator(Context& run, const Text& code) {
    return cut(code + ' ' + run.find<KAVEL::ESS>(code).NOMBRE, administratorWidth);
}

/// The first day after the month GLO.ANO, MES.
Date followingMonth(const GlobalFields& GLO) {
    // For 2024 and 03 the result is 1 April 2024. In December Date::of receives month 13 and has
    // to carry it into January. A year and month that make no valid date give an empty one.
    const auto first = Date::checked(toInt(GLO.ANO), toInt(GLO.MES), 1);
    return first ? Date::of(first->year(), first->month() + 1, 1) : Date{};
}

// Without an enrolment the date follows the first month of the range, not the month of the event.
Line lineOf(Context& run, const KAVEL::NVS& NVS, const Enrolments& enrolments) {
    // The key must be built as in enrolmentsOf, document first and then service, or no enrolment
    // is found.
    const auto enrolment = enrolments.find({NVS.DOCTO_IDENT, NVS.SERVICIO});
    const bool enrolled = enrolment != enrolments.end();
    auto line = employeeLine<Line>(run, longName);
    line.document = NVS.DOCTO_IDENT;
    line.event = NVS.COD_NOVEDAD;
    line.salary = NVS.SALARIO;
    line.formerAdministrator = administrator(run, NVS.EMP_SS);
    // The message has 44 characters and the width is 40, so it prints without its last four
    // letters.
    line.newAdministrator = enrolled ? administrator(run, enrolment->second)
                                     : cut("NO EXISTE NOVEDAD DE LA NUEVA ADMINISTRADORA", administratorWidth);
    // For a range that starts in March, an event of May without an enrolment shows 1 April.
    line.start = enrolled ? NVS.F_INI : followingMonth(run.GLO);
    return line;
}

} // namespace

void PLOV::RPTTRASL(Context& run) {
    Report report{run, {.key = "Plov:RptTrasl", .progressTitle = "Report Progress..."}};
    report.body([&] {
        GlobalFields& GLO = run.GLO;
        // followingMonth reads these two fields, so they are set before any line is built. They
        // keep the first month of the range after the report ends.
        GLO.ANO = cut(GLO.PERMES, 4);
        GLO.MES = slice(GLO.PERMES, 5, 2);
        report.open(layout());

        const Text transfers = transfersInChosenMonths(run);
        const Enrolments enrolments = enrolmentsOf(run, transfers);
        // FILA and EMPLEADO must stay the first two columns, since the loop reads them by
        // position. The join is on the document, so an event comes back once for each employee
        // code of that person. Those copies tie on the NVS sort columns, which leaves GLO.ORDEN to
        // decide the code that comes first.
        const Query query{.columns = "NVS.FILA, EMP.EMPLEADO, NVS.*",
                          .from = "NVS JOIN EMP ON NVS.DOCTO_IDENT = EMP.DOCTO_IDENT",
                          .where = {transfers, GLO.FILTRADO},
                          .order = "NVS.EMP_SS,NVS.SUCURSAL,NVS.SERVICIO,NVS.DOCTO_IDENT," + GLO.ORDEN,
                          .restriction = Restriction::EmployeesOnly,
                          .stop = {"{error} NVS TDA {driver} {sql}"}};
        // One person may have several employee codes. The event prints once, under the first that is selected.
        std::set<Text> printed;
        for (Result rows = select(run, "NVS", query); rows.next();) {
            // The insertion fails for a FILA already printed. An event joined to two codes gives
            // two rows, and the second is skipped here.
            if (!printed.insert(rows.text(0)).second) continue;
            run.fetch(run.EMP, rows.text(1));
            // Moves the event's columns from the joined row into run.NVS, the record that lineOf
            // is given.
            rows.fill(KAVEL::NVS::table(), &run.NVS);
            report.progress(run.EMP.EMPLEADO);
            report.print(lineOf(run, run.NVS, enrolments));
        }
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTTRASL)
