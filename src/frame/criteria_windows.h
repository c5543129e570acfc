// A list of criteria, each with a priority and a range, and the form that edits one of them.
#pragma once

#include "frame/procedure_window.h"

namespace plov {

class CriteriaWindow : public ProcedureWindow {
protected:
    /// `form` edits the row of `criteria` at `run.QCL_POSITION`.
    CriteriaWindow(Context& context, Text key, Text title, std::vector<Classification>& criteria,
                   void (*form)(Context&));

    struct Shown {
        ListColumn column;
        Text Classification::*field;
    };

    /// The list, with those columns after the priority, and the buttons.
    Rows criteriaControls(const std::vector<Shown>& shown);

    virtual void sort() = 0;

    /// What "Continuar con Informe" does before the window closes.
    virtual void goOn() = 0;

private:
    void editRow();
    void accept();

    std::vector<Classification>& criteria_;
    void (*form_)(Context&);
    int highlighted_ = 0;
};

class CriterionForm : public ProcedureWindow {
protected:
    /// Edits the row of `criteria` at `run.QCL_POSITION`. The list's name, `prefix`, starts the names of the controls.
    CriterionForm(Context& context, Text key, Text title, const Text& prefix, std::vector<Classification>& criteria);

    virtual Row boundControls(const Text& name, Text& bound, Text buttonLabel, const Handler& after) = 0;
    virtual void lowerBoundSet() { raiseUpperBound(row.DESDE, row.HASTA); }

    Classification row; ///< a copy, until "Aceptar"

private:
    Rows controls() override;

    Text prefix_;
    std::vector<Classification>& criteria_;
};

} // namespace plov
