/*
 * Runs the list in which the user gives classifications a priority and a range, and the form that
 * edits one of them. The two share the criteria vector and `run.QCL_POSITION`: the list stores the
 * highlighted index there before it calls the form, and the form edits a copy that goes back to
 * that index only on "Aceptar". Once the form returns, the list is sorted again and the highlight
 * follows the edited row.
 */
#include "frame/criteria_windows.h"

#include "frame/classification.h"

#include <algorithm>

namespace plov {

CriteriaWindow::CriteriaWindow(Context& context, Text key, Text title, std::vector<Classification>& criteria,
                               void (*form)(Context&))
    : ProcedureWindow{context, {std::move(key), std::move(title), {"?Button2", "?Button3", "?Cancel"}}},
      criteria_{criteria}, form_{form} {}

Rows CriteriaWindow::criteriaControls(const std::vector<Shown>& shown) {
    std::vector<ListColumn> columns{{"Prioridad", 3}};
    for (const Shown& each : shown) columns.push_back(each.column);
    // Holds its own copy of `shown`, since the caller's vector may be gone when the list asks for
    // its rows; the criteria are read afresh at each call.
    const auto rows = [this, shown] {
        ListRows all;
        for (const Classification& criterion : criteria_) {
            std::vector<Text>& cells = all.emplace_back(1, concat(criterion.CNS));
            for (const Shown& each : shown) cells.push_back(criterion.*each.field);
        }
        return all;
    };
    // Activating a row obeys the lock of "?Button2", so a locked button bars this way into the
    // form as well.
    const auto activated = [this] {
        if (control("?Button2").lock == Control::Lock::None) editRow();
    };
    return {tab("Indicar Forma de Clasificacion"), list("?LIST1", columns, rows, highlighted_).onActivated(activated),
            buttonBar({button("?Button2", "&Indicar Clasificacion", [this] { editRow(); }),
                       button("?Button3", "&Continuar con Informe", [this] { accept(); }),
                       closeButton("?Cancel", "Cancelar")})};
}

void CriteriaWindow::editRow() {
    run.QCL_POSITION = static_cast<std::size_t>(highlighted_);
    // Copied before the form runs, because sorting may change the index but the kind still
    // identifies the row. On an empty list `at` throws before the form opens.
    const Text kind = criteria_.at(run.QCL_POSITION).CLASIFICA;
    form_(run);
    sort();
    highlighted_ = static_cast<int>(std::ranges::find(criteria_, kind, &Classification::CLASIFICA) - criteria_.begin());
}

void CriteriaWindow::accept() {
    // An empty order brings a message but does not stop the run: `goOn` and `close` follow either
    // way.
    if (classificationOrder(criteria_).empty()) run.message("No Indico Clasificacion", "! atencion");
    goOn();
    close();
}

CriterionForm::CriterionForm(Context& context, Text key, Text title, const Text& prefix,
                             std::vector<Classification>& criteria)
    : ProcedureWindow{context,
                      {std::move(key),
                       std::move(title),
                       {'?' + prefix + ":DESDE", "?Button3", '?' + prefix + ":HASTA", "?Button4", "?Button2",
                        "?Cancel"}}},
      prefix_{prefix}, criteria_{criteria} {}

Rows CriterionForm::controls() {
    row = criteria_.at(run.QCL_POSITION);
    const auto accept = [this] {
        // Writes to whatever row `run.QCL_POSITION` names now, so the position must not change
        // while the form is open.
        criteria_.at(run.QCL_POSITION) = row;
        close();
    };
    return {
        {prompt("Clasificacion :"), display(prefix_ + ":CLASIFICA", "@s20", row.CLASIFICA)},
        {prompt("Prioridad"), spin(prefix_ + ":CNS", 0, 999, row.CNS), display(prefix_ + ":CAMPO", "@s40", row.CAMPO)},
        prompt("Desde") + boundControls(prefix_ + ":DESDE", row.DESDE, "?Button3", [this] { lowerBoundSet(); }),
        prompt("Hasta") + boundControls(prefix_ + ":HASTA", row.HASTA, "?Button4", {}),
        buttonBar({button("?Button2", "Aceptar", accept).asDefault(), closeButton("?Cancel", "Cancelar")})};
}

} // namespace plov
