// The employees that a listing walks over.
#pragma once

#include "common/query.h"

namespace plov {

enum class Terminated {
    WhenAsked, ///< with "Incluye Retirados ?" (GLO.RETIRADOS); any state but a blank one counts as terminated
    Always
};

/// The employees of GLO.FILTRADO in the order GLO.ORDEN, and then by code:
/// `for (const auto& EMP : select(run, run.EMP, chosenEmployees(run.GLO)))`.
inline Query chosenEmployees(const GlobalFields& GLO, Terminated terminated = Terminated::WhenAsked) {
    const bool everyone = GLO.RETIRADOS || terminated == Terminated::Always;
    return {.where = {GLO.FILTRADO, everyone ? "" : equals("EMP.ESTADO", "")},
            .order = GLO.ORDEN,
            .stop = {"{code} EMP {driver} {sql}"}};
}

} // namespace plov
