// What the turnover window and its report share.
#pragma once

#include "siblings/briso.h"

namespace plov::statistics {

/// The values of GLO.STRING.
namespace movement {
inline constexpr TextView terminations = "1", hires = "2", both = "3", rehires = "4";
}

inline Text movementName(TextView kind) {
    if (kind == movement::terminations) return "Retirados";
    if (kind == movement::hires) return "Ingresados";
    return kind == movement::rehires ? "Reingresos" : "Ambos";
}

/// "S": a termination counts only between the two dates. Otherwise every termination does, however old.
inline Text limitsTerminations(Context& run) {
    return cut(BRISO::LEERVSV(run, "Plov:RptRotEmpRet", "N"), 4);
}

/// "S": the seniority date stands for the hire date.
inline Text hiresBySeniority(Context& run) {
    return cut(BRISO::LEERVSV(run, "Plov:RptRotEmpFch", "N"), 4);
}

} // namespace plov::statistics
