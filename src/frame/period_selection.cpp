/*
 * Two windows work on one shared list, GLO.QCN: the first shows the chosen periods and deletes
 * from it, the second looks a payroll and a period up and inserts the record found. The list
 * window opens the form from one of its buttons on the same context, so nothing is passed back but
 * the changed list. The list is kept sorted by key, which the form relies on both to find
 * duplicates and to place a new row.
 */
#include "frame/period_selection.h"

#include "frame/procedure_window.h"
#include "frame/procedures.h"

#include <algorithm>

namespace plov {
namespace {

class PeriodListWindow : public ProcedureWindow {
public:
    explicit PeriodListWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:SlcNom",
                           .title = "Seleccion de Periodos",
                           .secured = {"?Button6", "?Button8", "?BtnGenerar", "?Close"}}} {}

private:
    Rows controls() override {
        const std::vector<ListColumn> columns{{"Nomina\nTipo", 2},   {"\nClase", 2},          {"Periodo\nAño", 4},
                                              {"\nMes", 2},          {"\nPeriodo", 2},        {"\nEstado", 1},
                                              {"\nDescripcion", 30}, {"Fechas\nInicial", 10}, {"\nFinal", 10}};
        // Built from GLO.QCN at each call instead of being held, so what the form inserts or the
        // delete button erases needs no second copy kept in step.
        const auto rows = [this] {
            ListRows shown;
            for (const ChosenPeriod& QCN : GLO.QCN)
                shown.push_back({QCN.TIPO_NOM, QCN.CLASE_NOM, QCN.ANO, QCN.MES, QCN.PERIODO, QCN.ESTADO,
                                 QCN.DESCRIPCION, dateText(QCN.F_INI), dateText(QCN.F_FIN)});
            return shown;
        };
        const auto remove = [this] {
            if (highlighted_ >= 0) GLO.QCN.erase(GLO.QCN.begin() + highlighted_);
        };
        return {tab("Periodos"), list("?Lista", columns, rows, highlighted_),
                buttonBar({button("?Button6", "Registrar Nomina", [this] { PLOV::FRMQCN(run); }),
                           button("?Button8", "Borrar Nomina", remove),
                           button("?BtnGenerar", "&Generación", [this] { close(); }).shownWhen([this] {
                               // The button does no more than close the window; the work itself is
                               // left to the caller, which finds the periods in GLO.QCN.
                               return !GLO.QCN.empty();
                           }),
                           closeButton("?Close", "Salir")})};
    }

    int highlighted_ = 0;
};

class PeriodForm : public ProcedureWindow {
public:
    explicit PeriodForm(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:FrmQCN",
                           .title = "Selección de Nominas y Periodos",
                           .secured = {"?CallLookup", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?GLO:MES", "?GLO:ANO",
                                       "?GLO:PRD", "?CallLookup:2", "?Close", "?Button5"}}} {}

private:
    Rows controls() override {
        // The class now comes from the payroll's record, so its entry is closed to keep it from
        // being edited apart from the type. The type stays open, as entering it starts a new
        // lookup.
        const auto payrollChosen = [this] { control("GLO:CLASE_NOM").view.enabled = false; };
        // Month and number are closed for the same reason; the year stays open because it is the
        // entry that looks the period up.
        const auto periodChosen = [this] { control("GLO:MES").view.enabled = control("GLO:PRD").view.enabled = false; };
        return {prompt("Nómina :") + payrollEntry("?CallLookup", payrollChosen),
                prompt("Periodo :") + periodEntry(WhichPeriod::Single, CheckedOn::Year, "?CallLookup:2", periodChosen),
                buttonBar({button("?Button5", "Aceptar", [this] { accept(); }).asDefault(),
                           closeButton("?Close", "Cancelar")})};
    }

    void TakeAccepted(const Control& accepted) override {
        // The payroll entry does nothing more when the type is emptied, so without this the class
        // of the former payroll would stay behind in its disabled entry. The year below does the
        // same for month and number.
        if (accepted.view.field == "GLO:TIPO_NOM" && isBlank(GLO.TIPO_NOM)) GLO.CLASE_NOM.clear();
        if (accepted.view.field == "GLO:ANO" && isBlank(GLO.ANO)) setPeriod(GLO, WhichPeriod::Single, {});
    }

    void accept() {
        if (isBlank(GLO.TIPO_NOM) || isBlank(GLO.CLASE_NOM)) return refuse("No Indico la Nómina", "GLO:TIPO_NOM");
        // The lookup has a second purpose: it leaves the record in run.CPR, from which the new row
        // is built. State, description and dates are not in the entries at all.
        if (!periodOf(GLO, WhichPeriod::Single).isComplete() || !fetchPeriod(run, WhichPeriod::Single))
            return refuse("No Indico el Periodo ", "GLO:ANO");

        const KAVEL::CPR& CPR = run.CPR;
        const ChosenPeriod added{CPR.TIPO_NOM, CPR.CLASE_NOM,   CPR.ANO,   CPR.MES,  CPR.PERIODO,
                                 CPR.ESTADO,   CPR.DESCRIPCION, CPR.F_INI, CPR.F_FIN};
        // One search answers both questions. With keys A and C listed, B finds the place of C and
        // goes in before it; C finds its equal there and is refused. Appending instead would break
        // the order this search needs.
        const auto place = std::ranges::lower_bound(GLO.QCN, added.key(), {}, &ChosenPeriod::key);
        if (place != GLO.QCN.end() && place->key() == added.key())
            return refuse("Este Periodo ya existe ", "GLO:TIPO_NOM");
        GLO.QCN.insert(place, added);
        close(Response::Cancelled);
    }
};

} // namespace

void PLOV::SLCNOM(Context& run) {
    PeriodListWindow{run}.Run();
}

void PLOV::FRMQCN(Context& run) {
    PeriodForm{run}.Run();
}

bool choosePeriods(Context& run, Icon icon) {
    // The answer is read from the list and not from the window's response, so leaving with "Salir"
    // while periods are still listed counts as a choice.
    PLOV::SLCNOM(run);
    if (run.GLO.QCN.empty()) run.message("Periodo no cargados", "Por favor revise", icon);
    return !run.GLO.QCN.empty();
}

} // namespace plov

PLOV_EXPORT(PLOV, SLCNOM)
PLOV_EXPORT(PLOV, FRMQCN)
