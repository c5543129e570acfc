// Script steps that most scenarios need.
#pragma once

#include "runtime/value.h"

namespace plov::steps {

/// In the classification window: makes the kind a break level with that range.
inline Text level(TextView kind, int priority, TextView from, TextView to) {
    return concat("pick ", kind, "\npress Indicar Clasificacion\nset QCL:CNS ", priority, "\nset QCL:DESDE ", from,
                  "\nset QCL:HASTA ", to, "\npress Aceptar\n");
}

/// Leaves the classification window.
inline const Text goOn = "press Continuar con Informe\n";

/// In the destination dialog: the text file "out.vut". The preview follows, unless there is nothing to print.
inline const Text toTextFile = "set ZUL:DESTINO Archivo\nset ZUL:TMPFILE out\npress Aceptar\n";

/// From the destination dialog to the closed preview, so that `lines()`, `fileLines("out.vut")` and `exported()` all
/// have the report.
inline const Text toAllOutputs = toTextFile + "press Exportacion\nset FORMATO EXCEL\npress Exportar\npress Cerrar\n";

} // namespace plov::steps
