// "Informe Columnario Por Empleados a Excel": chooses the employees whose lines fill a workbook.
#include "frame/classification.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"

namespace plov {
namespace {

// The controls write straight into GLO, where the export reads its settings, so the button has
// nothing to hand over. Of the two buttons only "Clasificacion" leads to the export, through fill.
class EmployeeWorkbookWindow : public ProcedureWindow {
public:
    explicit EmployeeWorkbookWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinInfEmpCol",
                           .title = "Informe Columnario Por Empleados a Excel",
                           .secured = {"?glo:Informe", "?CallLookup", "?glo:arh_exp", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM",
                                       "?CallLookNmn", "?glo:ano_d", "?glo:mes_d", "?glo:prd_d", "?CallLookPrdIni",
                                       "?glo:ano_h", "?glo:mes_h", "?glo:Prd_h", "?CallLookPrdFnl", "?glo:f_d",
                                       "?glo:f_h", "?Button6", "?Close"}}} {}

private:
    Rows controls() override {
        // Choosing a definition proposes its own output file, which the user can still change in
        // the entry below. A blank code leaves the file name as it was.
        const auto definitionChosen = [this] {
            if (!isBlank(GLO.INFORME)) GLO.ARH_EXP = run.LGJ.ARCHIVO_SALIDA;
        };
        return {
            checkBox("GLO:PORAPELL", "Ordenado por Apellido ?", GLO.PORAPELL),
            prompt("Informe Columnario :") +
                codeEntry("GLO:INFORME", "@s20", GLO.INFORME, GAL::SLCLGJCOL, "?CallLookup", definitionChosen),
            {prompt("Archivo a Exportar :"), entry("GLO:ARH_EXP", "@s100", GLO.ARH_EXP)},
            checkBox("GLO:DELETE", "Borrar Archivo Anterior ?", GLO.DELETE),
            prompt("Nomina :") + payrollEntry("?CallLookNmn"),
            prompt("Periodo :") + periodRangeEntry(),
            {prompt("Del :"), entry("GLO:F_D", "@d6.", GLO.F_D), prompt("Al :"), entry("GLO:F_H", "@d6.", GLO.F_H)},
            buttonBar({button("?Button6", "&Clasificacion", [this] { fill(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        // A classification left from before must not decide how this workbook is grouped, as the
        // export takes its break fields from QCL.
        GLO.QCL.clear();
        GLO.INFORME = run.find<KAVEL::LGJ>(GLO.INFORME).INFORME;
    }

    void Kill() override { GLO.ANO = GLO.MES = {}; }

    void fill() {
        // Only a definition of these two output types needs a file name here. Outer blanks and
        // case do not matter, so " Excel " counts as EXCEL.
        const Text output = upper(trim(run.find<KAVEL::LGJ>(GLO.INFORME).TIPO_SALIDA));
        if ((output == "ARCHIVO" || output == "EXCEL") && isBlank(GLO.ARH_EXP))
            return refuse("Debe Indicar Campos de Pantalla ", "GLO:ARH_EXP");
        // The dates are checked first, so that a refused range stops the work before the employees
        // are classified. The export starts only when both steps succeed.
        if (!checkDateRange() || !reclassify(run, "Empleados")) return;
        applyClassification(GLO);
        // With this field empty, the issue date in the workbook's cells falls back to F_D.
        GLO.F_INICIAL = {}; // left by another window, it would date the workbook
        withProcessLog(run, processLine(run, "Informe Columnnario a excel  "), [this] { PLOV::WINEXPEXCEL(run); });
    }
};

} // namespace

void PLOV::WININFEMPCOL(Context& run) {
    EmployeeWorkbookWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WININFEMPCOL)
