// The classification window and the form for one of its rows.
#include "frame/classification.h"
#include "frame/criteria_windows.h"
#include "frame/procedures.h"

#include <algorithm>

namespace plov {
namespace {

// Works directly on GLO.QCL, so what the user changes is there for the caller when the window
// closes.
class ClassificationWindow : public CriteriaWindow {
public:
    explicit ClassificationWindow(Context& context)
        : CriteriaWindow{context, "vek:wincla", "Seleccion de Campos de Clasificacion", context.GLO.QCL,
                         VEK::FRMQCLINF} {}

private:
    Rows controls() override {
        return criteriaControls({{{"Nombre", 22}, &Classification::PROMPT},
                                 {{"Desde", 12}, &Classification::DESDE},
                                 {{"Hasta", 12}, &Classification::HASTA},
                                 {{"", 28}, &Classification::CAMPO},
                                 {{"Clasificacion", 20}, &Classification::CLASIFICA}});
    }

    // A list that already has rows is kept, which is how reclassify shows the earlier choice
    // again; classify empties it first to have it built anew. The company row is preselected
    // before the sort, because that gives it a priority.
    void Init() override {
        if (!GLO.QCL.empty()) return;
        GLO.QCL = offeredClassification(GLO.TIP_DAT);
        for (Classification& row : GLO.QCL) preselectCompany(GLO, row);
        sort();
    }

    /// Highest priority first.
    void sort() override { std::ranges::sort(GLO.QCL, std::greater{}, &Classification::LLAVE); }

    // Drops the filter and order of an earlier report. The caller sets them again from the rows,
    // for instance with applyClassification.
    void goOn() override {
        GLO.FILTRADO.clear();
        GLO.ORDEN.clear();
    }
};

class ClassificationForm : public CriterionForm {
public:
    explicit ClassificationForm(Context& context)
        : CriterionForm{context, "vek:FrmQCLInf", "Asignar Clasificacion", "QCL", context.GLO.QCL} {}

private:
    // The kind of the row goes along with the bound, so that the entry can tell which list or date
    // check belongs to it.
    Row boundControls(const Text& name, Text& bound, Text buttonLabel, const Handler& after) override {
        return boundEntry(name, "@s20", bound, row.CLASIFICA, std::move(buttonLabel), after);
    }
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
