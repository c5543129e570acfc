#include "host/launcher.h"

#include "player/exported.h"
#include "runtime/window.h"

namespace plov {
namespace {

constexpr EntryPoint offered[]{
    {"PLOV:WINPLANILLA", "Planilla de Pagos"},
    {"PLOV:WINPLANILLACNV", "Planillas por Convenio"},
    {"PLOV:WINRPTACU", "Informes de Acumulados"},
    {"PLOV:WINPRENOMANUAL", "Movimiento Liquidado Anual"},
    {"PLOV:RPTPRENOMANUAL", "Prenómina Anual"},
    {"GRAV:WINFACTNOM", "Soporte de Facturación de Nómina"},
    {"PLOV:CATNOVEDADES", "Catálogo de Novedades"},
    {"PLOV:WINNO_LABORADO", "Tiempo No Laborado"},
    {"PLOV:WININFCMPT", "Informes Comparativos"},
    {"PLOV:WINROTEMP", "Rotación de Personal"},
    {"PLOV:WININFDTRV", "Cambios de Estructuras Administrativas"},
    {"PLOV:WININFEMPCOL", "Informe Columnario por Empleados a Excel"},
    {"GRAV:MNU", "Módulo de Informes"},
};

} // namespace

std::span<const EntryPoint> entryPoints() {
    return offered;
}

void showLauncher(Session& session) {
    ListRows captions;
    std::vector<Procedure> procedures;
    for (const auto& [name, caption] : offered) {
        captions.push_back({caption});
        procedures.push_back(exportedProcedure(name));
    }

    int highlighted = 0;
    const auto rows = [&] { return captions; };
    const auto open = [&] {
        if (highlighted >= 0) session.start(procedures.at(static_cast<std::size_t>(highlighted)));
    };
    Window{session.platform.desktop,
           "PLOV - Informes de Nómina",
           {{list("?Informes", {{"Informe", 45}}, rows, highlighted).onActivated(open)},
            buttonBar({button("?Abrir", "&Abrir", open).asDefault(), closeButton("?Salir", "&Salir")})}}
        .show();
}

} // namespace plov
