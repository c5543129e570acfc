// The window of the report on the administrative structure and its changes.
#include "common/query.h"
#include "frame/procedure_window.h"
#include "variables/procedures.h"

namespace plov {
namespace {

class StructureWindow : public ProcedureWindow {
public:
    explicit StructureWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinInfDTRV",
                           .title = "Informes de Cambios de Estructuras Administrativas",
                           .secured = {"?glo:desde", "?CallLookup", "?glo:hasta", "?CallLookup:2", "?glo:f_d",
                                       "?Button8", "?glo:f_h", "?Button9", "?Button7", "?Close"}}} {}

private:
    Rows controls() override {
        const auto byEmployee = [this] { return byEmployee_; };
        const auto byDate = [this] { return GLO.FECHAS; };
        const auto firstChosen = [this] { raiseUpperBound(GLO.DESDE, GLO.HASTA); };
        return {
            {prompt("Tipo de Informe :"),
             dropList("GLO:TPUBICA", {"Localizacion Actual", "Solo Cambios", "Ambos"}, GLO.TPUBICA)},
            checkBox("GLO:SALTO", "Salto de Pagina por Empleado ?", GLO.SALTO),
            checkBox("LOC:RANGOENTIDAD", "En Rango de Empleados ?", byEmployee_),
            (prompt("Desde :") + codeEntry("GLO:DESDE", "@s20", GLO.DESDE, GAL::SLCEMP, "?CallLookup", firstChosen))
                .shownWhen(byEmployee),
            (prompt("Hasta :") + codeEntry("GLO:HASTA", "@s20", GLO.HASTA, GAL::SLCEMP, "?CallLookup:2"))
                .shownWhen(byEmployee),
            checkBox("GLO:FECHAS", "En Rango de Fechas ?", GLO.FECHAS),
            (prompt("Del :") + dateEntry("GLO:F_D", GLO.F_D, "?Button8")).shownWhen(byDate),
            (prompt("Al :") + dateEntry("GLO:F_H", GLO.F_H, "?Button9")).shownWhen(byDate),
            buttonBar({button("?Button7", "&Informe", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        GLO.TPUBICA = "Solo Cambios";
        GLO.FECHAS = false;
    }

    void print() {
        if (isBlank(BRISO::LEERVSV(run, "RPT:Logo"))) return run.message("Defina Ubicacion del Logo", "Revise");
        GLO.FILTRADO = byEmployee_ ? between("EMP.EMPLEADO", GLO.DESDE, GLO.HASTA) : "";
        PLOV::RPTDTRVEMP(run);
    }

    bool byEmployee_ = false;
};

} // namespace

void PLOV::WININFDTRV(Context& run) {
    StructureWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WININFDTRV)
