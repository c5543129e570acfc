// "Planillas Por Nomina": the window of the register by payroll type.
#include "frame/classification.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"
#include "registers/procedures.h"

namespace plov {
namespace {

// Asks for a column definition, a payroll and a period, and prints the register from the employees
// as they are today. The button's handler does the work: it checks the entries, leaves the period
// and its dates in the global fields, lets the user classify, and runs the report.
class RegisterWindow : public ProcedureWindow {
public:
    explicit RegisterWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "Plov:WinPlanilla",
               .title = "Planillas Por Nomina",
               .secured = {"?glo:Informe", "?CallLookup", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookNmn",
                           "?glo:ano_d", "?glo:mes_d", "?glo:prd_d", "?CallLookPrdIni", "?Button6", "?Close"}}} {}

private:
    Rows controls() override {
        return {
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            checkBox("GLO:PORAPELL", "Ordenado por Apellido ?", GLO.PORAPELL),
            checkBox("GLO:SINVALOR", "Planilla sin Valor ?", GLO.SINVALOR),
            prompt("Informe Columnario :") +
                codeEntry("GLO:INFORME", "@s20", GLO.INFORME, GAL::SLCLGJCOL, "?CallLookup"),
            prompt("Nomina :") + payrollEntry("?CallLookNmn"),
            prompt("Periodo :") + periodEntry(WhichPeriod::From, CheckedOn::Number, "?CallLookPrdIni"),
            buttonBar({button("?Button6", "&Clasificacion", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        GLO.QCL.clear();
        // The definition used last is looked up again, and the entry takes the code from the row
        // found.
        GLO.INFORME = run.find<KAVEL::LGJ>(GLO.INFORME).INFORME;
        GLO.PORAPELL = true;
    }

    void Kill() override { GLO.ANO = GLO.MES = {}; }

    void print() {
        const Period period = periodOf(GLO, WhichPeriod::From);
        // The definition is not among the entries checked here; the register itself reports one
        // without columns.
        if (isBlank(GLO.TIPO_NOM) || isBlank(GLO.CLASE_NOM) || !period.isComplete())
            return refuse("Debe Indicar Campos de Pantalla ", "GLO:TIPO_NOM");
        // The register takes its dates from the From period, while posted movement is selected by
        // the Single one, so both must name the same period.
        setPeriod(GLO, WhichPeriod::Single, period);
        // Must come before the dates are copied, because they are taken from the row this leaves
        // in `run.CPR`.
        fetchPeriod(run, WhichPeriod::From);
        GLO.F_D = GLO.F_INICIAL = run.CPR.F_INI;
        GLO.F_H = GLO.F_FINAL = run.CPR.F_FIN;

        // When the classification is not completed, nothing is logged or printed.
        if (!classify(run, "Empleados")) return;
        applyClassification(GLO);
        withProcessLog(run, processLine(run, "Planilla de Pagos Por convenio "), [this] { PLOV::RPTPLANILLAEMP(run); });
    }
};

} // namespace

void PLOV::WINPLANILLA(Context& run) {
    RegisterWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINPLANILLA)
