/*
 * Shows the procedures that a user can open and starts the chosen one through the session. The
 * table `offered` feeds both the launcher's list and entryPoints, and procedureToLaunch turns a
 * name from it into something that runs. The annual pre-payroll first goes through a window that
 * fills the shared fields of the same Context that the report is then given. The launcher stays
 * open beside what it starts, and both ways out of it lead through leave().
 */
#include "host/launcher.h"

#include "dictionary/context.h"
#include "player/exported.h"
#include "runtime/window.h"
#include "siblings/tornis.h"

#include <algorithm>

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

/// The annual pre-payroll has no window of its own: it prints what the host has put in the shared fields.
bool choosePrePayroll(Context& run) {
    GlobalFields& GLO = run.GLO;
    Window window{run.desktop, "Prenómina Anual"};
    window.setGuide("PLOV:RPTPRENOMANUAL", TORNIS::guideReader(run.desktop));
    // The fields are read at the press, not when the window is built. DESDE may stay blank; if one
    // of the four listed is blank, the window stays open.
    const auto accept = [&] {
        const auto required = {GLO.TIPO_NOM, GLO.CLASE_NOM, GLO.ANO_D, GLO.HASTA};
        if (std::ranges::any_of(required, isBlank)) return run.message("Debe Indicar Campos de Pantalla");
        window.close();
    };
    GLO.DESDE = GLO.HASTA = {}; // other windows keep ranges of other codes in them
    window.add(
        {{prompt("Nomina :"), entry("GLO:TIPO_NOM", "@s2", GLO.TIPO_NOM), entry("GLO:CLASE_NOM", "@s2", GLO.CLASE_NOM)},
         {prompt("Año :"), entry("GLO:ANO_D", "@s4", GLO.ANO_D)},
         {prompt("Empleado :"), entry("GLO:DESDE", "@s20", GLO.DESDE), entry("GLO:HASTA", "@s20", GLO.HASTA)},
         buttonBar({button("?Ok", "&Reporte", accept).asDefault(), closeButton("?Close", "&Salir")})});
    // Any other response gives false, and procedureToLaunch then skips the report.
    return window.show() == Response::Completed;
}

/// Leaving it ends the program, and with it every window that the clerk may still be filling in.
class Launcher : public Window {
public:
    explicit Launcher(Session& session)
        : Window{session.platform.desktop, "PLOV - Informes de Nómina"}, session_{session} {
        ListRows captions;
        // Captions and procedures grow in step, so the index of a row is also the index of its
        // procedure.
        for (const auto& [name, caption] : offered) {
            captions.push_back({caption});
            procedures_.push_back(procedureToLaunch(name));
        }
        const auto open = [this] {
            // A negative index stands for no row. Cast to size_t it would become huge, and `at`
            // would throw.
            if (highlighted_ >= 0) session_.start(procedures_.at(static_cast<std::size_t>(highlighted_)));
        };
        // `captions` is copied into the lambda because the window lives on after the constructor's
        // local is gone.
        add({{list(
                  "?Informes", {{"Informe", 45}}, [captions] { return captions; }, highlighted_)
                  .onActivated(open)},
             buttonBar(
                 {button("?Abrir", "&Abrir", open).asDefault(), button("?Salir", "&Salir", [this] { leave(); })})});
        setGuide(Text{TORNIS::firstGuidePage}, TORNIS::guideReader(session.platform.desktop));
    }

private:
    void TakeEvent(const Event& event) override {
        // The close box takes the same way out as the Salir button, so it cannot skip the
        // question.
        if (event.type == Event::Type::Close) return leave();
        Window::TakeEvent(event);
    }

    /// Once the launcher has closed, the front end closes the other windows as their own close box would.
    void leave() {
        // With nothing running the question is not asked. Answering no leaves the launcher open.
        if (session_.running() == 0 ||
            askYesOrNo(session_.platform.desktop, "Hay ventanas abiertas. ¿Desea cerrar PLOV?", "PLOV"))
            close(Response::Cancelled);
    }

    Session& session_;
    std::vector<Procedure> procedures_;
    // Begins on the first row, so Abrir has something to start at once.
    int highlighted_ = 0;
};

} // namespace

std::span<const EntryPoint> entryPoints() {
    // The table has static storage, so the span stays valid for the whole run.
    return offered;
}

Procedure procedureToLaunch(TextView name) {
    Procedure procedure = exportedProcedure(name);
    if (name != "PLOV:RPTPRENOMANUAL") return procedure;
    // The wrapper holds its own copy of the exported procedure, so it can be kept and called
    // later.
    return [procedure](Context& run) {
        if (choosePrePayroll(run)) procedure(run);
    };
}

void showLauncher(Session& session) {
    Launcher{session}.show();
}

} // namespace plov
