// The windows of the registers: by payroll type and by collective agreement.
#include "common/query.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"
#include "registers/procedures.h"

namespace plov {
namespace {

/// Every window's secured controls, with those of its own rows after the definition's.
std::vector<Text> securedWith(std::initializer_list<Text> own) {
    // The labels keep a fixed order: definition, the window's own, then payroll, period and
    // buttons.
    std::vector<Text> labels{"?glo:Informe", "?CallLookup"};
    labels.insert(labels.end(), own);
    labels.insert(labels.end(), {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookNmn", "?glo:ano_d", "?glo:mes_d",
                                 "?glo:prd_d", "?CallLookPrdIni", "?Button6", "?Close"});
    return labels;
}

// What both windows have in common: their rows, their opening state and the checks before
// printing. The button calls `start`, which leaves the period and its dates in the global fields
// and then calls the derived `print`. A derived window can therefore count on a payroll, a period
// that was found and its own entries being filled in.
class RegisterWindow : public ProcedureWindow {
protected:
    using ProcedureWindow::ProcedureWindow;

    /// The common rows, with a window's own check boxes and entries among them.
    Rows controlsWith(const Text& breakName, const Rows& options, const Rows& entries) {
        // The break's name goes into the label, so the same box asks about a Rompimiento in one
        // window and a Convenio in the other.
        Rows rows{checkBox("GLO:SALTO", "Salto de Pagina por " + breakName + " ?", GLO.SALTO),
                  checkBox("GLO:PORAPELL", "Ordenado por Apellido ?", GLO.PORAPELL),
                  checkBox("GLO:SINVALOR", "Planilla sin Valor ?", GLO.SINVALOR)};
        const auto append = [&rows](const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
        // The options go in between the common check boxes and the historic one, and the entries
        // between the definition and the payroll.
        append(options);
        append({checkBox("LOC:HISTORICO", "Revisa Historico ?", HISTORICO),
                prompt("Informe Columnario :") +
                    codeEntry("GLO:INFORME", "@s20", GLO.INFORME, GAL::SLCLGJCOL, "?CallLookup")});
        append(entries);
        append(
            {prompt("Nomina :") + payrollEntry("?CallLookNmn"),
             prompt("Periodo :") + periodEntry(WhichPeriod::From, CheckedOn::Number, "?CallLookPrdIni"),
             buttonBar({button("?Button6", "&Clasificacion", [this] { start(); }), closeButton("?Close", "&Salir")})});
        return rows;
    }

    void Init() override {
        GLO.QCL.clear();
        GLO.INFORME = run.find<KAVEL::LGJ>(GLO.INFORME).INFORME;
        GLO.PORAPELL = true;
    }

    /// Whether the window's own entries are filled in.
    virtual bool isFilledIn() const { return true; }

    /// Makes the selection and runs the report.
    virtual void print() = 0;

    void runLogged(const Text& process, void (*report)(Context&)) {
        withProcessLog(run, processLine(run, process), [&] { report(run); });
    }

    // Held by the window and not by the global fields, so a newly opened window starts with it
    // off, whatever was chosen the last time.
    bool HISTORICO = false;

private:
    void Kill() override { GLO.ANO = GLO.MES = {}; }

    // The windows that ask for a range of periods open with the last ones used, which must stay in order.
    void TakeAccepted(const Control& accepted) override {
        // Controls are told apart by address, so accepting another one changes nothing here.
        if (&accepted != &control("?CallLookPrdIni")) return;
        const Period chosen = periodOf(GLO, WhichPeriod::From);
        // The end follows only when it would fall before the start. In the same year and month,
        // choosing period 5 moves an end at 3 up to 5, while an end at 8 stays.
        if (periodOf(GLO, WhichPeriod::To).joined() < chosen.joined()) setPeriod(GLO, WhichPeriod::To, chosen);
    }

    // The order matters: entries are checked first, then the period is read, and the global fields
    // are set only after both have passed. A refusal so leaves the Single period and the dates as
    // they were.
    void start() {
        const Period period = periodOf(GLO, WhichPeriod::From);
        if (isBlank(GLO.TIPO_NOM) || isBlank(GLO.CLASE_NOM) || !period.isComplete() || !isFilledIn())
            return refuse("Debe Indicar Campos de Pantalla ", "GLO:TIPO_NOM");
        // Only the number is checked as it is typed; a year or month edited afterwards may name no period, and
        // there would be no dates to count the days by.
        if (!fetchPeriod(run, WhichPeriod::From)) return refuse("No Indico el Periodo ", "GLO:PRD_D");
        setPeriod(GLO, WhichPeriod::Single, period);
        // Copied from the period row just read, so no other reading of `run.CPR` may come in
        // between. The page's notes show F_D and F_H.
        GLO.F_D = GLO.F_INICIAL = run.CPR.F_INI;
        GLO.F_H = GLO.F_FINAL = run.CPR.F_FIN;
        print();
    }
};

// Chooses between today's employees and the posted movement, and lets the user narrow either one
// by classification.
class PayrollRegisterWindow : public RegisterWindow {
public:
    explicit PayrollRegisterWindow(Context& context)
        : RegisterWindow{context,
                         {.key = "Plov:WinPlanilla", .title = "Planillas Por Nomina", .secured = securedWith({})}} {}

private:
    Rows controls() override { return controlsWith("Rompimiento", {}, {}); }

    void print() override {
        // The subject of the classification must match the report: the historic register applies
        // the resulting filter to MLQ, the other one to EMP. Giving up the classification ends the
        // run before it is logged.
        if (!classify(run, HISTORICO ? "Movimiento" : "Empleados")) return;
        applyClassification(GLO);
        if (HISTORICO)
            runLogged("Planilla de Pagos Por convenio Historico ", PLOV::RPTPLANILLAEMPHIS);
        else
            runLogged("Planilla de Pagos Por convenio ", PLOV::RPTPLANILLAEMP);
    }
};

// Selects by a range of agreements instead of a classification, so it writes the filters and
// orders itself.
class AgreementRegisterWindow : public RegisterWindow {
public:
    explicit AgreementRegisterWindow(Context& context)
        : RegisterWindow{
              context,
              {.key = "Plov:WinPlanillaCnv",
               .title = "Planillas Por Convenio",
               .secured = securedWith({"?GLO:CONVENIO_D", "?CallLookup:2", "?GLO:CONVENIO_H", "?CallLookup:3"})}} {}

private:
    Rows controls() override {
        const Handler firstChosen = fillsBlank(GLO.CONVENIO_D, GLO.CONVENIO_H);
        return controlsWith("Convenio", {checkBox("GLO:PORDEP", "Por Dependencias ?", GLO.PORDEP)},
                            {prompt("Convenio Desde :") + codeEntry("GLO:CONVENIO_D", "@s20", GLO.CONVENIO_D,
                                                                    SEDRI::SLCCNVAB, "?CallLookup:2", firstChosen),
                             prompt("Convenio Hasta :") + codeEntry("GLO:CONVENIO_H", "@s20", GLO.CONVENIO_H,
                                                                    SEDRI::SLCCNVAB, "?CallLookup:3")});
    }

    void Init() override {
        // The common opening state is set first, because this override replaces the base's
        // version.
        RegisterWindow::Init();
        GLO.PORDEP = true;
    }

    // Both ends are required, since the filter is a range and is built from the two of them.
    bool isFilledIn() const override { return !isBlank(GLO.CONVENIO_D) && !isBlank(GLO.CONVENIO_H); }

    Text agreementsOf(const Text& table) const { return between(table + ".CONVENIO", GLO.CONVENIO_D, GLO.CONVENIO_H); }
    Text orderOf(const Text& table) const {
        // With dependencies chosen, EMPV gives "EMPV.CONVENIO,EMPV.SUBDIVISION"; without them it
        // gives "EMPV.CONVENIO" alone.
        return table + ".CONVENIO" + (GLO.PORDEP ? ',' + table + ".SUBDIVISION" : "");
    }

    void print() override {
        // The prefix must name the table that the chosen report reads, MLQ for posted movement and
        // EMPV for the agreement records.
        GLO.FILTRADO = agreementsOf(HISTORICO ? "MLQ" : "EMPV");
        // Today's register draws on two tables, so the additional contracts need a filter and an
        // order of their own. The historic one finds all its contracts in the movement and orders
        // them by its own columns, so it needs neither.
        if (!HISTORICO) {
            GLO.ORDEN = orderOf("EMPV");
            GLO.FILTRADO_EMPZ = agreementsOf("EMPZ");
            GLO.ORDEN_EMPZ = orderOf("EMPZ");
        }
        runLogged("Planilla de Pagos Por convenio ", HISTORICO ? PLOV::RPTPLANILLAEMPVHIS : PLOV::RPTPLANILLAEMPV);
    }
};

} // namespace

void PLOV::WINPLANILLA(Context& run) {
    PayrollRegisterWindow{run}.Run();
}

void PLOV::WINPLANILLACNV(Context& run) {
    AgreementRegisterWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINPLANILLA)
PLOV_EXPORT(PLOV, WINPLANILLACNV)
