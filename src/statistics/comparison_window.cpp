// The window of the two-year comparisons.
#include "frame/classification.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"
#include "siblings/briso.h"
#include "siblings/tornis.h"
#include "statistics/procedures.h"

#include <algorithm>

namespace plov {
namespace {

/// Every row is one that the employees offer, in any letter case: the average-salaries window, for one, leaves a list
/// of its own over the employee's fields, and the user finds it again here.
bool isForEmployees(const std::vector<Classification>& list) {
    // Names are compared trimmed on both sides. An empty list passes, and a single unknown CAMPO
    // makes the whole list fail.
    const std::vector<Classification> offered = offeredClassification("Empleados");
    return std::ranges::all_of(list, [&](const Classification& row) {
        return std::ranges::any_of(
            offered, [&](const Classification& each) { return sameIgnoringCase(trim(each.CAMPO), trim(row.CAMPO)); });
    });
}

class ComparisonWindow : public ProcedureWindow {
public:
    explicit ComparisonWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "plov:WinInfcmpt",
               .title = "Informes Comparativos",
               .secured = {"?GLO:ANO", "?GLO:ANOCNT", "?glo:mescte", "?Button3", "?OkButton", "?CancelButton"},
               .tips = {{"Año", {"GLO:ANO"}},
                        {"Ano del Comprobante", {"GLO:ANOCNT"}},
                        {"Mes de Corte", {"GLO:MESCTE"}},
                        {"Verifica Cambios en Estructura Adminisntrativa ?", {"GLO:VERESTRUC"}}}}} {}

    /// How the classification of the last run ended, which is the window's own answer.
    Response answer = Response::Cancelled;

private:
    Rows controls() override {
        // Until a kind has been chosen both tabs show, then just the one that matches. The inner
        // function copies kind, as it is called after this parameter is gone.
        const auto kindTab = [this](const Text& kind) {
            return tab(kind).shownWhen([this, kind] { return !kindChosen_ || kind_ == kind; });
        };
        // Accepting the first year proposes the next one, 2023 giving 2024, over whatever the
        // second field held; the user can still change that field afterwards.
        const auto yearSet = [this] { GLO.ANOCNT = cut(concat(toInt(GLO.ANO) + 1), 4); };
        // Only the month of the picked day is kept, as two digits: a day in March gives 03. If no
        // day comes back, the old month stays.
        const auto pickMonth = [this] {
            if (const Date day = TORNIS::O_CALENDAR(run, {})) GLO.MESCTE = format(day.month(), "@n02");
        };
        return {
            {prompt("Tipo :"), dropList("LOC:TIPOINF", {"Personal Vinculado", "Salarios"}, kind_).onAccepted([this] {
                 kindChosen_ = true;
             })},
            prompt("Años"),
            {prompt("Desde :"), entry("GLO:ANO", "@s4", GLO.ANO).onAccepted(yearSet), prompt("Hasta :"),
             entry("GLO:ANOCNT", "@s4", GLO.ANOCNT)},
            {prompt("Mes de Corte :"), entry("GLO:MESCTE", "@s2", GLO.MESCTE), button("?Button3", "C", pickMonth)},
            checkBox("GLO:INC_RET", "Incluir Retirados", GLO.INC_RET),
            checkBox("GLO:VERESTRUC", "Verifica Cambios en Estructura Adminisntrativa ?", GLO.VERESTRUC),
            {prompt("Visualizar con ==> Plov:WinInfcmpt"), display("LOC:DEBUG", "@n1", debug_)},
            kindTab("Personal Vinculado"),
            kindTab("Salarios"),
            buttonBar({button("?OkButton", "&Informe", [this] { print(); }), closeButton("?CancelButton", "&Salir")}),
        };
    }

    void Init() override {
        // The window shows this setting beside its name; Trace is given the same name in the
        // reports.
        debug_ = toInt(BRISO::LEERVSV(run, "Plov:WinInfcmpt"));
        GLO.VERESTRUC = true;
        // Last year against this one: in 2024 the fields start as 2023 and 2024. GLO.MESCTE is
        // left as it was.
        GLO.ANO = concat(run.today().year() - 1);
        GLO.ANOCNT = concat(run.today().year());
    }

    void print() {
        // The last classification is offered again, unless another window left one over other tables.
        if (!isForEmployees(GLO.QCL)) GLO.QCL.clear();
        GLO.TIP_DAT = "Empleados";
        VEK::WINCLA(run);
        // Copied at once, so that nothing the report does to the shared response later changes the
        // window's answer.
        answer = run.GLOBALRESPONSE;
        if (answer != Response::Completed) return run.message("Proceso Cancelado", "Atencion", Icon::Halt);
        applyClassification(GLO);
        GLO.E_D.clear();
        // applyClassification has to run before this test, which looks at the filter it builds.
        // Going on with an empty filter would give the report's query an empty condition.
        if (GLO.FILTRADO.empty())
            return run.message("Este proceso necesita alguna Clasificacion, Por lo tanto Proceso Cancelado", "Atencion",
                               Icon::Halt);

        GLO.TIPO_CMP = kind_;
        const bool salaries = kind_ == "Salarios";
        const Text process = concat("Para el Proceso Plov:WinInfCmpt - Informes Comparativos De ",
                                    salaries ? "Salarios - Plov:rptcmptHSL " : "Personal - Plov:rptcmptEMP ");
        // The report runs inside the process log, so notes added to run.RRU on the way, such as a
        // salary that was not found, belong to this process.
        withProcessLog(run, process + dateText(run.today()),
                       [&] { (salaries ? PLOV::RPTCMPTHSL : PLOV::RPTCMPTEMP)(run); });
    }

    Text kind_ = "Personal Vinculado";
    bool kindChosen_ = false;
    int debug_ = 0;
};

} // namespace

void PLOV::WININFCMPT(Context& run) {
    ComparisonWindow window{run};
    window.Run();
    // Still Cancelled when the window was closed without printing; after several prints it is the
    // answer of the last classification.
    run.GLOBALRESPONSE = window.answer;
}

} // namespace plov

PLOV_EXPORT(PLOV, WININFCMPT)
