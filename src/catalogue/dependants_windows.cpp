// The options and criteria of the dependants report, and the form for one criterion.
#include "catalogue/procedures.h"
#include "frame/criteria_windows.h"
#include "siblings/briso.h"

#include <algorithm>

namespace plov {
namespace {

// Lets the user set which dependants the report lists, through a window over the criteria in
// GLO.QDEE and a form for one of them. Init fills an empty list with five criteria, the base class
// receives that list and VEK::FRMQDEE as its form, and goOn passes to PLOV::RPTDEE, which reads
// the same list and GLO.TPDEE. In the form, the name in CLASIFICA decides how a bound is entered:
// from a code list, from a choice of M and F, or by typing.
class DependantsWindow : public CriteriaWindow {
public:
    explicit DependantsWindow(Context& context)
        : CriteriaWindow{context, "Plov:WndRptDep", "Seleccion de Campos de Clasificacion para Dependientes",
                         context.GLO.QDEE, VEK::FRMQDEE} {}

private:
    Rows controls() override {
        Rows rows = criteriaControls({{{"Clasificacion", 22}, &Classification::CLASIFICA},
                                      {{"Desde", 12}, &Classification::DESDE},
                                      {{"Hasta", 12}, &Classification::HASTA},
                                      {{"", 24}, &Classification::CAMPO}});
        // Puts the report options above the criteria that the base class has laid out.
        rows.insert(rows.begin(),
                    {{prompt("Tipo de Informe :"),
                      dropList("GLO:TPDEE", {"Solo con Dependientes", "Sin Dependientes", "Ambos"}, GLO.TPDEE)},
                     checkBox("GLO:SALTOEMP", "Rompimiento por Empleado ?", GLO.SALTOEMP)});
        return rows;
    }

    void Init() override {
        GLO.TPDEE = "Solo con Dependientes";
        // Criteria already in the list survive a new opening, bounds included, while GLO.TPDEE is
        // reset each time. The names below are compared as text in the form and, for "Edad", in
        // the report, so a name must change in all these places at once.
        if (!GLO.QDEE.empty()) return;
        GLO.QDEE = {{.CLASIFICA = "Condicion Ocupacional", .CAMPO = "DEE.CONDOCUPACION"},
                    {.CLASIFICA = "Edad", .CAMPO = "DEE.F_NACE"},
                    {.CLASIFICA = "Estudios", .CAMPO = "DEE.ESTUDIO"},
                    {.CLASIFICA = "Parentesco", .CAMPO = "DEE.PARENTESCO"},
                    {.CLASIFICA = "Sexo", .CAMPO = "DEE.SEXO"}};
    }

    /// Lowest priority first.
    void sort() override { std::ranges::sort(GLO.QDEE, {}, &Classification::LLAVE); }

    void goOn() override { PLOV::RPTDEE(run); }
};

class DependantsForm : public CriterionForm {
public:
    explicit DependantsForm(Context& context)
        : CriterionForm{context, "vek:FrmQDEE", "Asignar Clasificacion para Informe de Dependientes", "QDEE",
                        context.GLO.QDEE} {}

private:
    // The same index that the report uses with the code to find an occupation's description.
    void Init() override { GLO.INDICEMTD = BRISO::LEERVSV(run, "DEE:EcondOCUPA"); }

    // The code list behind the current criterion, or nullptr for those without one, such as "Edad"
    // and "Sexo".
    const LookupList* codes() const {
        if (row.CLASIFICA == "Parentesco") return &JIVRO::BRWRFM;
        if (row.CLASIFICA == "Estudios") return &JIV::BRWTET;
        return row.CLASIFICA == "Condicion Ocupacional" ? &COMUN::BRWMTD : nullptr;
    }

    Row boundControls(const Text& name, Text& bound, Text buttonLabel, const Handler& after) override {
        // Dereferences codes(), so it may run only for a criterion that has a list. The first
        // function of the chooser answers that, and check tests it before calling choose.
        const auto choose = [this](Text& code) { return chooseCode(run, *codes(), code, Request::Select); };
        const auto check = [this, choose](Text& code) {
            // The order matters: no list or a blank bound is accepted at once, then the code is
            // looked up, and only an unknown code opens the list to choose from.
            return codes() == nullptr || isBlank(code) || fetchCode(run, *codes(), code) || choose(code);
        };
        const Chooser chooser{[this] { return codes() != nullptr; }, check, choose};
        Row controls = boundEntry(name, "@s20", bound, chooser, std::move(buttonLabel), after);
        // Only the entry itself, the first control, is replaced, and it keeps the same handler, so
        // a change still runs what follows a new bound.
        if (row.CLASIFICA == "Sexo") controls.controls.front() = dropList(name, {"M", "F"}, bound).onAccepted(after);
        return controls;
    }

    void lowerBoundSet() override {
        if (row.CLASIFICA != "Edad") return CriterionForm::lowerBoundSet();
        // Compared as numbers, since as text "9" would come after "18". With 18 as the lower
        // bound, a blank or 9 above becomes 18, while 25 stays.
        if (isBlank(row.HASTA) || Value{row.HASTA}.number() < Value{row.DESDE}.number()) row.HASTA = row.DESDE;
    }
};

} // namespace

void PLOV::WNDRPTDEP(Context& run) {
    DependantsWindow{run}.Run();
}

void VEK::FRMQDEE(Context& run) {
    DependantsForm{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WNDRPTDEP)
PLOV_EXPORT(VEK, FRMQDEE)
