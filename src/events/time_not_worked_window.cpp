// The window of the report of time not worked.
#include "common/query.h"
#include "events/procedures.h"
#include "frame/classification.h"
#include "frame/procedure_window.h"

namespace plov {
namespace {

/// The report applies one filter and one order to three tables, each with its own copy of the employee's columns.
std::vector<Classification> withBareColumns(std::vector<Classification> list) {
    for (Classification& row : list) row.CAMPO = replaceAll(row.CAMPO, "EMP.", "");
    return list;
}

class TimeNotWorkedWindow : public ProcedureWindow {
public:
    explicit TimeNotWorkedWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinNo_laborado",
                           .title = "Tiempo NO Laborado",
                           .secured = {"?Button2:2", "?GLO:E_D", "?CallLookup", "?GLO:E_H", "?CallLookup:2", "?Button1",
                                       "?Button2", "?Button8", "?Close"}}} {}

private:
    Rows controls() override {
        const auto firstCodeSet = [this] { raiseUpperBound(GLO.E_D, GLO.E_H); };
        return {
            Row{prompt("Empleado :"), prompt("Desde")} +
                codeEntry("GLO:E_D", "@s20", GLO.E_D, GAL::SLCEMP, "?CallLookup", firstCodeSet) + prompt("Hasta") +
                codeEntry("GLO:E_H", "@s20", GLO.E_H, GAL::SLCEMP, "?CallLookup:2"),
            prompt("Periodo Para Calculo de Dias Laborados"),
            prompt("Fecha Inicial :") + dateEntry("GLO:FCHINI", GLO.FCHINI, "?Button1"),
            prompt("Fecha Final :") + dateEntry("GLO:FCHFNL", GLO.FCHFNL, "?Button2"),
            buttonBar({button("?Button2:2", "Indicar &Clasificacion", [this] { chooseClassification(); }),
                       button("?Button8", "&Imprimir", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        forgetSelection();
        GLO.FCHINI = GLO.FCHFNL = run.today();
        GLO.QCL.clear(); // another window's list may name columns that the leave tables lack
    }

    void forgetSelection() {
        GLO.FILTRADO.clear();
        GLO.ORDEN.clear();
    }

    // Cancelling leaves a classification in force that has not been printed yet.
    void chooseClassification() {
        if (!reclassify(run, "No_laborado")) return;
        const std::vector<Classification> levels = withBareColumns(GLO.QCL);
        GLO.FILTRADO = classificationFilter(levels);
        GLO.ORDEN = classificationOrder(levels);
    }

    // A classification serves one report.
    void print() {
        if (GLO.FCHINI > GLO.FCHFNL) return refuse("La Fecha Inicial debe ser menor que la Fecha Final", "GLO:FCHINI");
        appendTo(GLO.FILTRADO, " AND ", between("EMPLEADO", GLO.E_D, GLO.E_H));
        appendTo(GLO.ORDEN, ",", "EMPLEADO");
        PLOV::RPTNO_LABORADO(run);
        forgetSelection();
    }
};

} // namespace

void PLOV::WINNO_LABORADO(Context& run) {
    TimeNotWorkedWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINNO_LABORADO)
