// ID cards. Each format is a library of its own, which lays the cards out and prints them.
#include "catalogue/procedures.h"
#include "frame/procedure_window.h"
#include "runtime/libraries.h"
#include "siblings/briso.h"

#include <utility>

namespace plov {
namespace {

/// A format's code must not lead out of the folder of formats.
bool isPlainName(const Text& code) {
    return code.find_first_of("/\\") == Text::npos && code.find("..") == Text::npos;
}

/// The library gets the user's row restriction as part of the filter, and cannot change the selection for the next
/// print.
class RestrictedSelection {
public:
    // The old filter and order are copied before the restriction is appended, so the copies hold
    // the selection without it.
    explicit RestrictedSelection(Context& run) : GLO{run.GLO}, filter_{GLO.FILTRADO}, order_{GLO.ORDEN} {
        appendTo(GLO.FILTRADO, " AND ", BRISO::O_VERSELFSV(run, "EMP"));
    }
    // A copy would restore the selection a second time when it is destroyed.
    RestrictedSelection(const RestrictedSelection&) = delete;
    RestrictedSelection& operator=(const RestrictedSelection&) = delete;

    // As a destructor this also runs when printing ends with an exception.
    ~RestrictedSelection() {
        GLO.FILTRADO = std::move(filter_);
        GLO.ORDEN = std::move(order_);
    }

private:
    // Must stay declared before the two copies: members are initialised in this order, and the
    // copies read from it.
    GlobalFields& GLO;
    Text filter_, order_;
};

class CardsWindow : public ProcedureWindow {
public:
    explicit CardsWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinRptCarnet",
                           .title = "Impresion de Carnets",
                           .secured = {"?CallLookup", "?loc:formato", "?Button6", "?Close"}}} {}

private:
    Rows controls() override {
        const auto choose = [this](Text& code) { return lookUp(NUV::BRWPLT, code); };
        // A blank code passes here, so that the field can be left empty; print() refuses it.
        const auto check = [this, choose](Text& code) {
            return isBlank(code) || run.fetch(run.PLT, code) || choose(code);
        };
        return {prompt("Formato :") + boundEntry("LOC:FORMATO", "@s8", FORMATO,
                                                 Chooser{[] { return true; }, check, choose}, "?CallLookup"),
                buttonBar({button("?Button6", "&Impresion", [this] { print(); }), closeButton("?Close", "&Salir")})};
    }

    void Init() override {
        GLO.TIPOPLT = "Documento";
        FORMATO = cut(BRISO::LEERVSV(run, "Plov:Carnet", "Carnt"), 8);
    }

    void Kill() override { GLO.TIPOPLT.clear(); }

    void print() {
        // Looked up again, because a blank passes the field's check and the code set by Init may
        // never have been through it.
        if (isBlank(FORMATO) || !run.fetch(run.PLT, FORMATO)) {
            FORMATO.clear();
            return refuse("Debe Indicar Campos de Pantalla ", "LOC:FORMATO", "Revise");
        }
        const Text name = FORMATO + ".so";
        // A folder in GLO.PATHDLL is joined to the name as plain text, so it has to end with its
        // own separator.
        const Path file = isBlank(GLO.PATHDLL) ? moduleFolder() / name : run.path(GLO.PATHDLL + name);
        // The name is judged first, so a code with a path in it is turned down before the disk is
        // asked.
        if (!isPlainName(FORMATO) || !fileExists(file))
            return run.message("Formato de Carnets NO encontrado " + file.string(), "Revise", Icon::Question);

        // For "Carnt" the procedure is CARNT_F. The cast is not checked by the compiler, so a
        // format must export exactly this signature: one Context pointer and no result.
        const auto printCards = reinterpret_cast<void (*)(Context*)>(loadProcedure(file, upper(FORMATO) + "_F"));
        // Needs a name to live until the end of the function; an unnamed temporary would put the
        // old filter back before the cards are printed.
        const RestrictedSelection selection{run};
        printCards(&run);
    }

    Text FORMATO;
};

} // namespace

void PLOV::WINRPTCARNET(Context& run) {
    CardsWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINRPTCARNET)
