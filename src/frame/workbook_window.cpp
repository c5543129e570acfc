// "Generar Listas a Excel": confirms, and fills the workbook GLO.ARH_EXP from the selection that a window has made.
#include "frame/procedure_window.h"
#include "frame/procedures.h"
#include "frame/progress.h"
#include "frame/workbook_columns.h"
#include "frame/workbook_export.h"

#include <algorithm>

namespace plov {
namespace {

const Text key = "Plov:WinExpExcel";
const Text title = "Generar Listas a Excel";

class WorkbookWindow : public ProcedureWindow {
public:
    explicit WorkbookWindow(Context& context)
        : ProcedureWindow{context, {.key = key, .title = title, .secured = {"?Cancel", "?OkButton"}}} {}

private:
    Rows controls() override {
        return {display("TITULO", "", heading_), display("LIBRO", "", shownPath_),
                prompt("Visualice con ==> Plov:DebugExpExcel"),
                buttonBar({button("?OkButton", "&Aceptar", [this] { PrepareWorkbook(); }).asDefault(),
                           closeButton("?Cancel", "&Cancelar")})};
    }

    void Init() override {
        if (!loadDefinition()) close(Response::Cancelled);
    }

    bool loadDefinition() {
        // The source table is checked only when the fetch of the definition succeeds. A failed
        // check returns without the message below.
        if (run.fetch(run.LGJ, GLO.INFORME) && !checkDefinitionTable(run, workbook::sourceTable(GLO))) return false;
        definition_ = {run.LGJ, definitionRows(run)};
        definition_.columns = workbook::LoadGroupingColumns(run, definition_.rows);
        // One column with concepts is enough to go on. A definition whose columns all lack them is
        // turned away here, before the user can accept.
        if (std::ranges::any_of(definition_.columns, [](const auto& column) { return !column.concepts.empty(); }))
            return true;
        run.message("No hay Colunas de Agrupaciones", "Revise", Icon::Question);
        return false;
    }

    void PrepareWorkbook() {
        // The window closes before the work starts, which is why the next message goes to the
        // desktop and not to this window. A missing file ends the job before Excel is started.
        close();
        if (!fileExists(file_)) return message(run.desktop, "Documento " + file_.string(), "No existe");
        Progress progress{run, key, title};
        progress.say(shownPath_, {});
        EXCEL excel{run};
        excel.INICIAR();
        excel.MOSTRAR(true);
        excel.ABRIRARCHIVO(file_);
        // The export runs on the open workbook, so it has to come after ABRIRARCHIVO and before
        // SALIR. SALIR is reached with or without lines.
        if (workbook::ExportGroups(run, definition_, excel) == 0)
            run.message("No hay datos para imprimir: el libro queda como estaba");
        excel.SALIR();
    }

    // Must stay declared above shownPath_, which is initialised from it: members are initialised
    // in order of declaration. The path is fixed when the window is built.
    const Path file_ = run.path(GLO.ARH_EXP);
    Text heading_ = "Interfase OLE con Excel";
    Text shownPath_ = file_.string();
    workbook::Definition definition_;
};

} // namespace

void PLOV::WINEXPEXCEL(Context& run) {
    WorkbookWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINEXPEXCEL)
