/*
 * Fills cells of one open workbook and saves it at the end; a file must be opened before ASIGNAR,
 * which writes to the cell last selected.
 */
#include "siblings/excel.h"

#include "runtime/table_export.h"

namespace plov {

void EXCEL::INICIAR() {
    workbook_.reset();
    selected_ = {};
    changed_ = false;
}

void EXCEL::ABRIRARCHIVO(const Path& file) {
    workbook_ = run_.platform.office.openWorkbook(file);
    file_ = file;
}

void EXCEL::SELECCIONAR(TextView reference) {
    const auto cell = CellPosition::parse(reference);
    if (!cell) throw Failure{concat("La celda ", reference, " no existe en una hoja de Excel")};
    selected_ = *cell;
}

void EXCEL::ASIGNAR(const Value& value) {
    if (!workbook_) throw Failure{"No hay un libro abierto"};
    workbook_->set(selected_, value);
    changed_ = true;
}

void EXCEL::SALIR() {
    if (!workbook_) return;
    if (changed_) {
        workbook_->save();
        run_.desktop.wrote(file_);
    }
    // Releases the workbook before another program opens the file. INICIAR leaves `file_` and
    // `visible_` alone, and the launch below still needs both.
    INICIAR();
    constexpr int lastLaunchError = 32;
    if (visible_ && run_.desktop.launch(file_, {}) <= lastLaunchError)
        message(run_.desktop, "El libro está en " + file_.string() + ", pero no hay un programa que lo abra");
}

} // namespace plov
