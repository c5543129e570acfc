/*
 * Builds the tab that lists the system variables of the given procedures. controls gathers them in
 * a sorted map, copies them into rows_, and hands the list a function that reads rows_ through
 * `this` whenever it is called.
 */
#include "frame/variables_tab.h"

#include "siblings/briso.h"

namespace plov {
namespace {

int priorityOf(const KAVEL::VSV& VSV) {
    const bool debugging =
        upper(VSV.IDVARIABLE).find("DEBUG") != Text::npos || upper(VSV.DESCRIPCION).find("VISUALIZAR") != Text::npos;
    return debugging ? 0 : 9;
}

} // namespace

Rows VariablesTab::controls(Context& run, const Options& options) {
    // The key sorts by priority, 0 for debugging before 9 for the rest, then by name. Variables
    // that agree in both appear once, as first found, since try_emplace keeps the entry already
    // there.
    std::map<std::pair<int, Text>, KAVEL::VSV> LQVSV;
    for (const Text& key : options.procedures)
        for (const KAVEL::VSV& VSV : BRISO::O_LLENACOLAVSV(run, key))
            if (!options.onlyAsLastUser || upper(VSV.PROCESO).ends_with(upper(key)))
                LQVSV.try_emplace({priorityOf(VSV), trim(VSV.IDVARIABLE)}, VSV);

    for (const auto& [key, VSV] : LQVSV)
        rows_.push_back({concat(VSV.CHG), key.second, VSV.RELACION, VSV.ARGUMENTO, VSV.DESCRIPCION, VSV.TP_VARIABLE,
                         VSV.DATO, VSV.DATO_DF,
                         cut(options.shownProcess.empty() ? VSV.PROCESO : options.shownProcess, 50)});
    const std::vector<ListColumn> columns{{"Cambio", 6},    {"Variable", 18},    {"Relacion", 8},
                                          {"Argumento", 9}, {"Descripcion", 24}, {"Tipo", 10},
                                          {"Dato", 5},      {"Default", 7},      {"Proceso", 14}};
    return {tab("Tabla de Variables"), list(
                                           "?Variables", columns, [this] { return rows_; }, highlighted_)};
}

} // namespace plov
