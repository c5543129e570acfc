// The window from which each kind of payroll event is printed.
#include "events/procedures.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"
#include "siblings/briso.h"
#include "siblings/tornis.h"

#include <algorithm>

namespace plov {
namespace {

/// What a kind of event must be told.
enum class Asks { Dates, Months, Period, PeriodAndGrouping };

// One entry drives the whole window: `name` is what the list shows and GLO.TIPDAT holds, `asks`
// decides which fields appear, and `report` is what the print button runs.
struct EventKind {
    Text name;
    Asks asks;
    void (*report)(Context&);
    Text title; ///< for a report that serves several kinds

    // Also decides how `print` classifies: by the movement, or else by the employees.
    bool readsMovement() const { return asks == Asks::Period || asks == Asks::PeriodAndGrouping; }
};

// Names must differ, since `kind` stops at the first match. The first entry is the choice on
// opening. RPTHEXT serves two kinds, so both carry a title to tell them apart.
const std::vector<EventKind> eventKinds{
    {"Incapacidades", Asks::Dates, PLOV::RPTINE},
    {"Extras", Asks::PeriodAndGrouping, PLOV::RPTHEXT, "Reporte de Horas Extras"},
    {"Vacaciones", Asks::Dates, PLOV::RPTVAC},
    {"Otros Descuentos", Asks::PeriodAndGrouping, PLOV::RPTHEXT, "Reporte Otros Descuentos"},
    {"Ausencias", Asks::Dates, PLOV::RPTAPE},
    {"Ingresos y Retiros", Asks::Dates, PLOV::RPTINGYRET},
    {"Incrementos Salar", Asks::Dates, PLOV::RPTAUMEN},
    {"Traslados", Asks::Months, PLOV::RPTTRASL},
    {"Embargos", Asks::Period, PLOV::RPTEBE},
    {"Prestamos", Asks::Period, PLOV::RPTMSP},
};

class EventsWindow : public ProcedureWindow {
public:
    explicit EventsWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "Plov:CatNovedades",
               .title = "Catálogo General de Empleados",
               .secured = {"?GLO:AGRUPA", "?CallLookup", "?glo:f_d", "?Button3", "?glo:f_h", "?Button5", "?GLO:PERMES",
                           "?Button7", "?GLO:PERMESH", "?Button6", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup:2",
                           "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:3", "?Button4", "?Close"}}} {}

private:
    Rows controls() override {
        std::vector<Choice> kinds;
        for (const EventKind& each : eventKinds) kinds.emplace_back(each.name);
        // The tests can run after this method has returned, so `asks` is captured by value. Each
        // test looks up the kind anew, and the rows shown thus follow the choice in the list.
        const auto asking = [this](Asks asks) { return [this, asks] { return kind().asks == asks; }; };
        const auto readsMovement = [this] { return kind().readsMovement(); };
        const Handler firstDatePicked = fillsBlank(GLO.F_D, GLO.F_H);
        return {
            {prompt("Codigo/Apellido :"), dropList("GLO:COD_APE", {"Codigo", "Apellido"}, GLO.COD_APE)},
            {prompt("Tipo de Dato :"), dropList("GLO:TIPDAT", kinds, GLO.TIPDAT)},
            checkBox("GLO:RETIRADOS", "Incluye Retirados ?", GLO.RETIRADOS),
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            (prompt("Agrupación :") + codeEntry("GLO:AGRUPA", "@s20", GLO.AGRUPA, GAL::BRWAGC, "?CallLookup"))
                .shownWhen(asking(Asks::PeriodAndGrouping)),
            (prompt("Fecha :") + dateEntry("GLO:F_D", GLO.F_D, "?Button3", firstDatePicked) +
             dateEntry("GLO:F_H", GLO.F_H, "?Button5"))
                .shownWhen(asking(Asks::Dates)),
            (prompt("Periodo Mensual :") + monthEntry("GLO:PERMES", GLO.PERMES, "?Button7") +
             monthEntry("GLO:PERMESH", GLO.PERMESH, "?Button6"))
                .shownWhen(asking(Asks::Months)),
            (prompt("Nomina :") + payrollEntry("?CallLookup:2")).shownWhen(readsMovement),
            (prompt("Año :") + periodEntry(WhichPeriod::Single, CheckedOn::Year, "?CallLookup:3"))
                .shownWhen(readsMovement),
            buttonBar({button("?Button4", "&Informe", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    // Sets TIPDAT to a name from the table, which `kind` needs before it can tell what to show.
    void Init() override {
        GLO.TITUL1 = BRISO::LEERVSV(run, "Plov:CtrTitulo1");
        GLO.TITU2 = BRISO::LEERVSV(run, "Plov:CtrTitulo2");
        GLO.COD_APE = "Codigo";
        GLO.TIPDAT = eventKinds.front().name;
    }

    // Levels left in QCL would still filter and sort a later report that reads them from GLO.
    void Kill() override { GLO.QCL.clear(); }

    bool isRequired(TextView /*name*/) const override { return true; }

    // TIPDAT must hold a name from the table, because the result of the search is dereferenced
    // directly. The list offers just those names.
    const EventKind& kind() const { return *std::ranges::find(eventKinds, GLO.TIPDAT, &EventKind::name); }

    /// A month as YYYYMM, picked by any of its days.
    Row monthEntry(const Text& name, Text& month, Text buttonLabel) {
        // The handler keeps a reference to `month` and runs later, so pass a field of GLO and not
        // a local variable.
        return {entry(name, "@s6", month), button(std::move(buttonLabel), "C", [this, &month] {
                    // 15 March 2024 is formatted as 20240315 and cut to 202403. If no day is
                    // picked, the month stays as it was.
                    if (const Date day = TORNIS::O_CALENDAR(run, {})) month = cut(format(day, "@d12"), 6);
                    // Only the button of the first month does this: an end month that reads as
                    // zero or less takes the same month, while one already chosen, such as 202405,
                    // is kept.
                    if (&month == &GLO.PERMES && toInt(GLO.PERMESH) <= 0) GLO.PERMESH = GLO.PERMES;
                })};
    }

    // The report runs even when the classification is cancelled: it is then unclassified.
    void print() {
        // Classification, title and report share their state through GLO, so the report must come
        // last.
        classify(run, kind().readsMovement() ? "Movimiento" : "Empleados");
        applyClassification(GLO, employeeOrder(GLO));
        if (!kind().title.empty()) GLO.TITUL1 = kind().title;
        kind().report(run);
    }
};

} // namespace

void PLOV::CATNOVEDADES(Context& run) {
    EventsWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, CATNOVEDADES)
