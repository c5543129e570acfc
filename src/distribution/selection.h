// From the window's choices to the condition and the order of the movement.
#pragma once

#include "dictionary/context.h"

namespace plov::distribution {

/// The choices that only the window knows.
struct Selection {
    bool CONNOMINA = true; ///< the payroll counts, not just the periods
    bool FILTEV = false;   ///< only the events of the batch ENVIO
    Text ENVIO;
};

/// A range of periods, rather than the list GLO.QCN.
bool isRange(const GlobalFields& GLO);

/// Sets GLO.FILTRADO, GLO.FILTRADO_EXP and GLO.ORDEN.
void applySelection(GlobalFields& GLO, const Selection& selection);

} // namespace plov::distribution
