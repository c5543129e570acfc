#pragma once

#include "dictionary/context.h"
#include "runtime/workbook.h"

namespace plov {

/// The application's spreadsheet class: fills cells of an existing .xlsx file, which changes only at SALIR. Every fault
/// throws a Failure.
class EXCEL {
public:
    explicit EXCEL(Context& run) : run_{run} {}

    /// Starts afresh: a workbook that is still open is dropped unsaved.
    void INICIAR();

    /// Whether SALIR opens the workbook for the user.
    void MOSTRAR(bool visible) { visible_ = visible; }

    void ABRIRARCHIVO(const Path& file);

    /// Column letters and row number: "AF12" or "AF000012".
    void SELECCIONAR(TextView reference);

    /// Into the selected cell. A text stays a text, whatever it looks like.
    void ASIGNAR(const Value& value);

    /// Saves, if any cell was assigned.
    void SALIR();

private:
    Context& run_;
    Path file_;
    std::unique_ptr<Workbook> workbook_;
    CellPosition selected_;
    bool visible_ = false;
    bool changed_ = false;
};

} // namespace plov
