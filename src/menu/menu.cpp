// The module's menu. Each choice starts a window on a thread of its own, and the menu waits for none of them.
#include "catalogue/procedures.h"
#include "distribution/procedures.h"
#include "frame/procedure_window.h"
#include "statistics/procedures.h"
#include "variables/procedures.h"

namespace plov {
namespace {

struct Item {
    const char* label;
    const char* text;
    void (*window)(Context&);
};

constexpr const char* menuLabel = "?MenudeInformes";

constexpr Item items[]{
    {"?InformesDistribucióndeCentrosdeCosto", "&Distribución de Horas", GRAV::WINDISHORAS},
    {"?InformesEmpleados", "Empleados", GRAV::MEN03011},
    {"?InformesEmpleadosOficios", "Empleados Oficios", GRAV::NOM642},
    {"?InformesCumplimiento", "Cumplimiento", GRAV::WINEMPFCH},
    {"?Informesboleta", "boleta", GRAV::WINBOLCAM},
    {"?InformesItem7", "Variables de Usuarios para Empleados", GRAV::WINRPTEMV},
};

std::vector<Text> labels() {
    std::vector<Text> all{menuLabel};
    for (const Item& item : items) all.emplace_back(item.label);
    return all;
}

class MenuWindow : public ProcedureWindow {
public:
    explicit MenuWindow(Context& context)
        : ProcedureWindow{context, {.key = "Grav:Mnu", .title = "Módulo de Informes", .secured = labels()}} {}

private:
    Rows controls() override {
        Rows rows{menu(menuLabel, "&Informes")};
        for (const Item& item : items)
            rows.emplace_back(menuItem(item.label, item.text, [this, &item] { run.session.start(item.window); }));
        return rows;
    }
};

} // namespace

namespace GRAV {

void MNU(Context& run) {
    MenuWindow{run}.Run();
    // Its own copy of the shared fields is older than what the windows it started have left.
    static_cast<SharedFields&>(run) = run.session.lastUsed();
}

} // namespace GRAV
} // namespace plov

PLOV_EXPORT(GRAV, MNU)
