// The classification window and the form for one of its rows.
#include "frame/classification.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"

#include <algorithm>

namespace plov {
namespace {

/// Highest priority first.
void sortDescending(std::vector<Classification>& list) {
    std::ranges::sort(list, std::greater{}, &Classification::LLAVE);
}

class ClassificationWindow : public ProcedureWindow {
public:
    explicit ClassificationWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "vek:wincla",
                           .title = "Seleccion de Campos de Clasificacion",
                           .secured = {"?Button2", "?Button3", "?Cancel"}}} {}

private:
    Rows controls() override {
        const std::vector<ListColumn> columns{{"Prioridad", 3}, {"Nombre", 22}, {"Desde", 12},
                                              {"Hasta", 12},    {"", 28},       {"Clasificacion", 20}};
        const auto rows = [this] {
            ListRows shown;
            for (const Classification& QCL : GLO.QCL)
                shown.push_back({concat(QCL.CNS), QCL.PROMPT, QCL.DESDE, QCL.HASTA, QCL.CAMPO, QCL.CLASIFICA});
            return shown;
        };
        return {tab("Indicar Forma de Clasificacion"), list("?LIST1", columns, rows, highlighted_).onActivated([this] {
                    if (control("?Button2").lock == Control::Lock::None) editRow();
                }),
                buttonBar({button("?Button2", "&Indicar Clasificacion", [this] { editRow(); }),
                           button("?Button3", "&Continuar con Informe", [this] { goOn(); }),
                           closeButton("?Cancel", "Cancelar")})};
    }

    void Init() override {
        if (!GLO.QCL.empty()) return;
        GLO.QCL = offeredClassification(GLO.TIP_DAT);
        for (Classification& row : GLO.QCL) preselectCompany(GLO, row);
        sortDescending(GLO.QCL);
    }

    void editRow() {
        run.QCL_POSITION = static_cast<std::size_t>(highlighted_);
        const Text kind = GLO.QCL.at(run.QCL_POSITION).CLASIFICA;
        VEK::FRMQCLINF(run);
        sortDescending(GLO.QCL);
        highlighted_ = static_cast<int>(std::ranges::find(GLO.QCL, kind, &Classification::CLASIFICA) - GLO.QCL.begin());
    }

    void goOn() {
        if (classificationOrder(GLO.QCL).empty()) run.message("No Indico Clasificacion", "! atencion");
        GLO.FILTRADO.clear();
        GLO.ORDEN.clear();
        close();
    }

    int highlighted_ = 0;
};

class ClassificationForm : public ProcedureWindow {
public:
    explicit ClassificationForm(Context& context)
        : ProcedureWindow{context,
                          {.key = "vek:FrmQCLInf",
                           .title = "Asignar Clasificacion",
                           .secured = {"?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4", "?Button2", "?Cancel"}}} {}

private:
    Rows controls() override {
        QCL = GLO.QCL.at(run.QCL_POSITION);
        const auto lowerBoundSet = [this] { raiseUpperBound(QCL.DESDE, QCL.HASTA); };
        return {{prompt("Clasificacion :"), display("QCL:CLASIFICA", "@s20", QCL.CLASIFICA)},
                {prompt("Prioridad"), spin("QCL:CNS", 0, 999, QCL.CNS), display("QCL:CAMPO", "@s40", QCL.CAMPO)},
                prompt("Desde") + boundEntry("QCL:DESDE", "@s20", QCL.DESDE, QCL.CLASIFICA, "?Button3", lowerBoundSet),
                prompt("Hasta") + boundEntry("QCL:HASTA", "@s20", QCL.HASTA, QCL.CLASIFICA, "?Button4"),
                buttonBar({button("?Button2", "Aceptar", [this] { accept(); }).asDefault(),
                           closeButton("?Cancel", "Cancelar")})};
    }

    void accept() {
        GLO.QCL.at(run.QCL_POSITION) = QCL;
        close();
    }

    Classification QCL;
};

} // namespace

void VEK::WINCLA(Context& run) {
    ClassificationWindow{run}.Run();
}

void VEK::FRMQCLINF(Context& run) {
    ClassificationForm{run}.Run();
}

} // namespace plov

PLOV_EXPORT(VEK, WINCLA)
PLOV_EXPORT(VEK, FRMQCLINF)
