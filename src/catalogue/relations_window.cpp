// Asks which relation is to be listed, and for which range of its codes.
#include "catalogue/procedures.h"
#include "common/query.h"
#include "frame/breaks.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"

#include <algorithm>

namespace plov {
namespace {

const LookupList groupingList{
    "Agrupaciones", "AGR", "AGRUPACION", {{"AGRUPACION", "Código"}, {"DESCRIPCION", "Descripción"}}};
const LookupList bankList{"Bancos", "BCO", "BANCO", {{"BANCO", "Código"}, {"NOMBRE", "Nombre"}}};

// A row with just a name has no range to choose. `box`, `detailList` and `columns` belong
// together: isDetailed tests the box alone, and isKnown and choose then use the other two
// untested.
struct Relation {
    Text name;
    // Null hides both bounds, through the chooser's hasList. isKnown and choose dereference it, so
    // they may be called only for a relation that has a list.
    const LookupList* list = nullptr;

    // While that box is ticked, a bound is the two `columns` of a row of `detailList`, run together.
    bool GlobalFields::*box = nullptr;
    const LookupList* detailList = nullptr;
    Text columns;
};

// The name is both the text offered in the drop list and the key kept in GLO.INFOREL, so names
// must be unique, and a renamed row no longer matches a value stored earlier. The first row is the
// default that Init sets. Both bank rows share USASUC, so its tick carries over from one to the
// other.
const std::vector<Relation> relations{
    {"Dependientes"},
    {"Agrupaciones", &groupingList, &GlobalFields::USADAT, &GAL::BRWAGR, "AGD.AGRUPACION,AGD.DATO"},
    {"Asociaciones", &GAL::BRWASO},
    {"Fondos", &GAL::BRWFNC},
    {"Seguridad Social", &PEX::BRWESS},
    {"Variables", &HOS::BRWVEP},
    {"Forma Pago", &XIRPA::BRWFPF_G},
    {"Banco Girador", &bankList, &GlobalFields::USASUC, &XIRPA::BRWBCO, "BCU.BANCO,BCU.SUCURSAL"},
    {"Banco Empleado", &bankList, &GlobalFields::USASUC, &XIRPA::BRWBCO, "BCU.BANCO,BCU.SUCURSAL"},
};

// The relation named in GLO.INFOREL steers the window: it decides whether the bounds show, which
// box shows, and which list checks and supplies a bound. Nothing is cached, so a new choice takes
// effect the next time a callback asks relation().
class RelationsWindow : public ProcedureWindow {
public:
    explicit RelationsWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "Vek:WinRelEMP",
               .title = "Catálogo de Relaciones de Empleados",
               .secured = {"?glo:relaciond", "?Button9", "?glo:relacionh", "?Button11", "?Button4", "?Close"},
               .tips = {{"Tipo de Información :", {"GLO:INFOREL"}},
                        {"Usar el Dato de la Agrupación", {"GLO:USADAT"}},
                        {"Usa Sucursal del Banco", {"GLO:USASUC"}},
                        {"Desde", {"GLO:RELACIOND"}},
                        {"Hasta", {"GLO:RELACIONH"}}}}} {}

private:
    Rows controls() override {
        std::vector<Choice> names;
        for (const Relation& each : relations) names.emplace_back(each.name);
        // A blank bound passes, and so does a known one; otherwise the list opens, and the check
        // fails if nothing is chosen there. Both entries share these callbacks, which receive the
        // bound they work on as a reference.
        const Chooser chooser{
            .hasList = [this] { return relation().list != nullptr; },
            .check = [this](Text& bound) { return isBlank(bound) || isKnown(bound) || choose(bound); },
            .choose = [this](Text& bound) { choose(bound); }};
        const Handler lowerBoundSet = fillsBlank(GLO.RELACIOND, GLO.RELACIONH);
        return {
            {prompt("Tipo de Datos :"), dropList("GLO:INFOREL", names, GLO.INFOREL)},
            detailBox("GLO:USADAT", "Usar el Dato de la Agrupación", &GlobalFields::USADAT),
            detailBox("GLO:USASUC", "Usar Sucursal del Banco", &GlobalFields::USASUC),
            (prompt("Desde") + boundEntry("GLO:RELACIOND", "@s40", GLO.RELACIOND, chooser, "?Button9", lowerBoundSet))
                .shownWhen(chooser.hasList),
            (prompt("Hasta") + boundEntry("GLO:RELACIONH", "@s40", GLO.RELACIONH, chooser, "?Button11"))
                .shownWhen(chooser.hasList),
            buttonBar({button("?Button4", "&Informe", [this] { close(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        // relation() dereferences its search result directly, so the name must be one from the
        // table before any callback runs.
        if (isBlank(GLO.INFOREL)) GLO.INFOREL = relations.front().name;
    }

    /// The box changes what a bound means: a range of the other form would leave employees out unnoticed.
    Control detailBox(Text name, Text text, bool GlobalFields::*box) {
        // The box is recognised by comparing member pointers, so a single USASUC box serves both
        // bank relations. Ticking or clearing it empties both bounds.
        return checkBox(std::move(name), std::move(text), GLO.*box)
            .shownWhen([this, box] { return relation().box == box; })
            .onAccepted([this] { GLO.RELACIOND = GLO.RELACIONH = {}; });
    }

    const Relation& relation() const { return *std::ranges::find(relations, GLO.INFOREL, &Relation::name); }

    // The null test must come first, because most relations have no box and a null member pointer
    // may not be applied to GLO.
    bool isDetailed() const { return relation().box != nullptr && GLO.*relation().box; }

    // In the detailed form the range runs from the bound to itself, so a row matches only if its
    // two columns, run together, equal the bound. One such row is enough.
    bool isKnown(const Text& bound) {
        if (!isDetailed()) return fetchCode(run, *relation().list, bound);
        return plov::select(run, relation().detailList->table, {.where = {between(relation().columns, bound, bound)}})
            .next();
    }

    // In the detailed form the bound is rebuilt from both columns of the chosen row, which is why
    // valueOfFields has to follow the successful choice. A cancelled choice returns false before
    // that step.
    bool choose(Text& bound) {
        if (!isDetailed()) return chooseCode(run, *relation().list, bound, Request::Select);
        if (!chooseCode(run, *relation().detailList, bound, Request::Select)) return false;
        bound = valueOfFields(run, relation().columns);
        return true;
    }
};

} // namespace

void VEK::WINRELEMP(Context& run) {
    RelationsWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(VEK, WINRELEMP)
