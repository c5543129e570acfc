// The window of the hours distribution, and the choice of the report that fits its options.
#include "distribution/procedures.h"
#include "distribution/selection.h"
#include "frame/classification.h"
#include "frame/logged_run.h"
#include "frame/period_selection.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"
#include "frame/variables_tab.h"

#include <utility>

namespace plov::distribution {
namespace {

// Collects the options of the hours distribution and runs the one report or export that fits them.
// The controls write into the shared GLO fields, into selection_ and into the definition in hand,
// and their conditions read the same state, so one choice shows, hides or disables others. Init
// sets the defaults and TakeAccepted keeps the options consistent after an entry. The button calls
// start, which checks the input, asks for periods and break levels, hands the selection and the
// definition to run, and lets dispatch pick the procedure. Leaving any of those steps early means
// that nothing is printed.
const Text key = "Grav:WinDisHoras";

class DistributionWindow : public ProcedureWindow {
public:
    explicit DistributionWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = key,
               .title = "Distribucion de Horas",
               .secured = {"?glo:agrup_cpt_d", "?CallLookAgr",   "?glo:Informe",    "?CallLookup",     "?glo:arh_exp",
                           "?GLO:TIPO_NOM",    "?GLO:CLASE_NOM", "?CallLookNmn",    "?LOC:ENVIO",      "?CallLookup:2",
                           "?glo:ano_d",       "?glo:mes_d",     "?glo:prd_d",      "?CallLookPrdIni", "?glo:ano_h",
                           "?glo:mes_h",       "?glo:Prd_h",     "?CallLookPrdFnl", "?glo:f_d",        "?Button8",
                           "?glo:f_h",         "?Button9",       "?Button6",        "?Close"}}} {}

private:
    Rows controls() override {
        Rows rows{tab("Parametros")};
        // The variables block is limited to this window's key, so the key given here has to match
        // the one in the constructor.
        for (const Rows& more : {reportControls(), periodControls(),
                                 variables_.controls(run, {.procedures = {key}, .onlyAsLastUser = true})})
            rows.insert(rows.end(), more.begin(), more.end());
        rows.push_back(
            buttonBar({button("?Button6", "&Clasificacion", [this] { start(); }), closeButton("?Close", "&Salir")}));
        return rows;
    }

    Rows reportControls() {
        // The conditions are functions that read the current fields when called, so an option can
        // come and go while the window is open. This one needs a company dimension in the break
        // structure.
        const auto hasCompanies = [this] { return !isBlank(GLO.TRCINDICECIA); };
        const auto byEmployee = [this] { return !isColumnar() && GLO.POR == "Empleado"; };
        return {
            checkBox("LOC:CONNOMINA", "Tener en cuenta la Nomina ?", selection_.CONNOMINA),
            checkBox("GLO:IND_AGRUPA", "Con Agrupacion de Conceptos", GLO.IND_AGRUPA),
            (prompt("Agrupación :") + codeEntry("GLO:AGRUP_CPT_D", "@s4", GLO.AGRUP_CPT_D, GAL::BRWAGC, "?CallLookAgr"))
                .shownWhen([this] { return GLO.IND_AGRUPA; }),
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            checkBox("GLO:PORAPELL", "Ordenado por Apellido ?", GLO.PORAPELL),
            {prompt("Tipo de Dato :"),
             dropList("GLO:TIP_DAT", {"Novedades", "Liquidacion", "Acumulados", "Flexible", "Tiempos"}, GLO.TIP_DAT)
                 .onAccepted([this] { takeDataSource(); })},
            checkBox("LOC:APLICASL", "Aplicar Clasificacion Automaica ?", APLICASL).shownWhen(hasCompanies),
            {prompt("Presentacion :"), dropList("GLO:TIP_PR", {"Normal", "Columnaria"}, GLO.TIP_PR).enabledWhen([this] {
                 // A grouping fixes the presentation to "Normal" in TakeAccepted, so the list is
                 // locked for as long as the grouping is on.
                 return !GLO.IND_AGRUPA;
             })},
            (prompt("Informe Columnario :") +
             codeEntry("GLO:INFORME", "@s20", GLO.INFORME, GAL::SLCLGJCOL, "?CallLookup", [this] { takeDefinition(); }))
                .shownWhen([this] { return isColumnar(); }),
            {prompt("Tipo de Informe :"),
             dropList("GLO:TIPO_INFOR", {"Completo", "Resumido"}, GLO.TIPO_INFOR).enabledWhen([this] {
                 // takeDefinition sets "Resumido" for an export, and the lock keeps that value.
                 return !exports();
             })},
            Row{prompt("Distribucion por :"), dropList("GLO:POR", {"Empleado", "Concepto"}, GLO.POR)}.shownWhen(
                [this] { return !isColumnar(); }),
            Row{prompt("Archivo a Exportar :").labelled("?Archivo"), entry("GLO:ARH_EXP", "@s100", GLO.ARH_EXP)}
                .shownWhen([this] { return exports(); }),
            checkBox("GLO:DELETE", "Borrar Archivo Anterior ?", GLO.DELETE).shownWhen([this] {
                // Only a text file offers the deletion of the earlier one. A definition for
                // "Excel" hides this box although it also has an output name.
                return outputIs("Archivo");
            }),
            checkBox("GLO:RESUCPT", "Resumido por Concepto ?", GLO.RESUCPT).shownWhen(byEmployee),
            checkBox("GLO:VALORIZA", "Valoriza ?", GLO.VALORIZA).shownWhen([this] { return readsEvents(); }),
        };
    }

    Rows periodControls() {
        const auto byRange = [this] { return isRange(GLO); };
        const auto byDates = [this] { return GLO.FECHAS; };
        return {
            checkBox("GLO:FANTG", "Ultimo Contrato Vigente ?", GLO.FANTG).shownWhen(byDates),
            prompt("Nomina :") + payrollEntry("?CallLookNmn"),
            checkBox("LOC:FILTEV", "Filtra por Envio ?", selection_.FILTEV).shownWhen([this] { return readsEvents(); }),
            {prompt("Tipo Proceso Periodos :"), dropList("GLO:TIP_PROC", {"Rango", "Seleccion"}, GLO.TIP_PROC)},
            (prompt("Envío :") + codeEntry("LOC:ENVIO", "@s2", selection_.ENVIO, NOM::SLCENVG, "?CallLookup:2"))
                .shownWhen([this] { return readsEvents() && selection_.FILTEV; }),
            (prompt("Periodo :") + periodRangeEntry()).shownWhen(byRange),
            checkBox("GLO:FECHAS", "Entre Rango de Fechas ?", GLO.FECHAS).shownWhen(byRange),
            (prompt("Del :") + dateEntry("GLO:F_D", GLO.F_D, "?Button8") + prompt("Al :") +
             dateEntry("GLO:F_H", GLO.F_H, "?Button9"))
                .shownWhen(byDates),
        };
    }

    // GLO.INFORME is not cleared, so a definition code already in the shared fields is fetched
    // again by the last step. That call comes after the defaults because an exporting definition
    // must replace "Completo" with "Resumido".
    void Init() override {
        GLO.QCL.clear();
        GLO.IND_AGRUPA = GLO.FECHAS = GLO.VALORIZA = false;
        GLO.AGRUP_CPT_D.clear();
        GLO.TIPO_INFOR = "Completo";
        GLO.TIP_DAT = "Liquidacion";
        GLO.TIP_PR = "Columnaria";
        GLO.POR = "Empleado";
        GLO.TIP_PROC = "Rango";
        takeDefinition();
    }

    // The year and month are shared fields, so they are emptied on closing and do not stay behind
    // for whatever reads them next.
    void Kill() override { GLO.ANO = GLO.MES = {}; }

    // The order matters: grouping turns the presentation to "Normal" first, and only a
    // presentation still columnar then forces the distribution by employee. With grouping on and
    // "Concepto" chosen, the choice of "Concepto" survives.
    void TakeAccepted(const Control& /*control*/) override {
        if (GLO.IND_AGRUPA) GLO.TIP_PR = "Normal";
        if (isColumnar()) GLO.POR = "Empleado";
    }

    bool isColumnar() const { return GLO.TIP_PR == "Columnaria"; }
    bool readsEvents() const { return GLO.TIP_DAT == "Novedades"; }
    // Reads the fetched definition and not the code on screen. An empty definition matches neither
    // output kind, so exports() is false.
    bool outputIs(TextView kind) const { return sameIgnoringCase(trim(definition_.TIPO_SALIDA), kind); }
    bool exports() const { return outputIs("Archivo") || outputIs("Excel"); }

    // A new data source drops the definition, the company preselection and the content of QCL. The
    // code and the record are cleared together, so start sees them equal and does not fetch again.
    void takeDataSource() {
        GLO.QCL.clear();
        APLICASL = false;
        GLO.INFORME.clear();
        definition_ = {};
    }

    /// A definition that does not exist is dropped.
    void takeDefinition() {
        run.fetch(definition_, GLO.INFORME);
        GLO.INFORME = definition_.INFORME;
        // For a definition that does not export, the file name and report type stay as they were.
        if (!exports()) return;
        control("?Archivo").view.text = outputIs("Excel") ? "      Hoja de Excel :" : "Archivo a Exportar :";
        GLO.ARH_EXP = definition_.ARCHIVO_SALIDA;
        GLO.TIPO_INFOR = "Resumido";
        // Deletion is preset for a text file, but the user can still untick the box before
        // starting.
        if (outputIs("Archivo")) GLO.DELETE = true;
    }

    // Each option asks only for the field it brings with it: a grouping its code, the columnar
    // presentation its definition, an export its file name. The period range counts only in
    // "Rango" mode, since in the other mode the periods are chosen later, in start.
    bool isComplete() const {
        if (GLO.IND_AGRUPA && isBlank(GLO.AGRUP_CPT_D)) return false;
        if (isColumnar() && isBlank(GLO.INFORME)) return false;
        if (exports() && isBlank(GLO.ARH_EXP)) return false;
        return !isRange(GLO) || hasPeriodRange(GLO);
    }

    /// The levels of an earlier run are offered again.
    bool chooseLevels() {
        // The shared switch is lent to the level dialog with this window's value and put back
        // afterwards, whether the user went on or cancelled.
        const bool companySwitch = std::exchange(GLO.ACTIVAEMPRESTRUC, APLICASL);
        const bool wentOn = reclassify(run, GLO.TIP_DAT);
        GLO.ACTIVAEMPRESTRUC = companySwitch;
        return wentOn;
    }

    void start() {
        // A typed code whose list was cancelled is still on screen, and is not the definition in hand.
        if (GLO.INFORME != definition_.INFORME) takeDefinition();
        if (!isComplete()) return refuse("Debe Indicar Campos de Pantalla ", "GLO:IND_AGRUPA", {}, Icon::Exclamation);
        if (GLO.FECHAS && !checkDateRange()) return;
        // The period dialog opens only outside "Rango", and the levels are asked for only once the
        // periods are settled. Cancelling either one ends the start with the window still open.
        if ((!isRange(GLO) && !choosePeriods(run, Icon::Exclamation)) || !chooseLevels()) return;
        // The reports print nothing without a payroll type.
        if (isBlank(GLO.TIPO_NOM)) {
            // The first entry of QCN supplies both the type and the class, so the two belong to
            // the same payroll.
            GLO.TIPO_NOM = GLO.QCN.front().TIPO_NOM;
            GLO.CLASE_NOM = GLO.QCN.front().CLASE_NOM;
        }
        applySelection(GLO, selection_);
        // The reports and exports get the definition through run, so this must come before
        // dispatch.
        run.LGJ = definition_;
        GLO.F_INICIAL = {}; // left by another window, it would date the workbook
        withProcessLog(run, processLine(run, "Distribucion de Horas " + key + ' '), [this] { dispatch(); });
    }

    /// The definition's output kind decides before the presentation does.
    void dispatch() {
        const bool complete = GLO.TIPO_INFOR == "Completo";
        if (outputIs("Archivo")) return GRAV::EXPDISHRS(run);
        if (outputIs("Excel")) return PLOV::WINEXPEXCEL(run);
        if (isColumnar()) return complete ? GRAV::RPTCOMPCL(run) : GRAV::RPTRESUCL(run);
        if (!complete) return GRAV::RPTRESUNM(run);
        if (GLO.POR != "Empleado") return GRAV::RPTCOMPNMCPT(run);
        return GLO.RESUCPT ? PLOV::RPTCOMPNMR(run) : GRAV::RPTCOMPNM(run);
    }

    Selection selection_;
    bool APLICASL = false; // the company dimension comes preselected as a break level
    // Last definition fetched. Its INFORME is compared with the code on screen to notice a code
    // that was typed but not yet fetched.
    KAVEL::LGJ definition_;
    VariablesTab variables_;
};

} // namespace
} // namespace plov::distribution

void plov::GRAV::WINDISHORAS(Context& run) {
    distribution::DistributionWindow{run}.Run();
}

PLOV_EXPORT(GRAV, WINDISHORAS)
