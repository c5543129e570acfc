/*
 * Shows the controls of the current process with the right that a group has over each, and lets
 * the user change them. `refresh` reads the rights of the chosen group from the database and
 * rebuilds the rows, while `store` writes the one picked for the highlighted row. Group, highlight
 * and right are members bound to the controls, so both methods work from what is on screen.
 */
#include "siblings/tornis.h"

#include <algorithm>
#include <array>

namespace plov::TORNIS {
namespace {

// A right as the user reads it, with the pair of codes that stands for it in SCC.
struct Right {
    const char* name;
    const char* SCCNOEJEC;
    const char* SCCVER;
};

constexpr Right unrestricted{"Sin restricción", "", ""};
constexpr Right disabled{"Deshabilitado", "1", "D"};
constexpr Right hidden{"Oculto", "1", "O"};
constexpr Right disabledOnChange{"Deshabilitado al modificar", "2", "D"};
constexpr std::array rights{unrestricted, disabled, hidden, disabledOnChange};

// Reads more pairs than `store` writes: "1" with anything but D counts as hidden, and "2" with any
// nonblank SCCVER as disabled on change. Everything else is unrestricted.
const Right& rightOf(const KAVEL::SCC& SCC) {
    if (SCC.SCCNOEJEC == "1") return sameIgnoringCase(SCC.SCCVER, "D") ? disabled : hidden;
    return SCC.SCCNOEJEC == "2" && !isBlank(SCC.SCCVER) ? disabledOnChange : unrestricted;
}

std::vector<Choice> userGroups(Context& run) {
    std::vector<Choice> groups;
    // UNION drops duplicates, so a group with both users and rights appears once.
    Result result = run.read({"SELECT GRUPO FROM USR UNION SELECT GRUPO FROM DER ORDER BY 1"}, "USR");
    while (result.next()) groups.emplace_back(result.text(0));
    return groups;
}

class RightsWindow : public Window {
public:
    RightsWindow(Context& run, const std::vector<Text>& labels)
        : Window{run.desktop, "Seguridad de " + run.ZUL.PROCESO}, run_{run}, labels_{labels}, group_{run.ZUL.GRUPO} {
        std::vector<Choice> names;
        for (const Right& right : rights) names.emplace_back(right.name);
        add({{prompt("&Grupo:"), dropList("GRUPO", userGroups(run), group_)},
             {list(
                 "?Controles", {{"Control", 41}, {"Derecho", 26}}, [this] { return rows_; }, highlighted_)},
             {prompt("&Derecho:"), dropList("DERECHO", names, right_).onAccepted([this] { store(); })},
             {prompt("Cada cambio se guarda al instante y rige desde la próxima vez que se abra la ventana.")},
             buttonBar({closeButton("?Close", "Cerrar")})});
        // Without labels there is no highlighted row, and `store` would index an empty vector.
        control("DERECHO").view.enabled = !labels.empty();
        setGuide("informes");
        refresh();
    }

private:
    // Runs `refresh` for whichever control was accepted, so a new group brings its own rights.
    void TakeAccepted(const Control& /*control*/) override { refresh(); }

    void refresh() {
        rows_.clear();
        for (const Text& label : labels_) rows_.push_back({label, rightOf(stored(label)).name});
        // The last cell of a row is the name of its right, which makes the drop list follow the
        // highlight.
        if (!rows_.empty()) right_ = rows_.at(static_cast<std::size_t>(highlighted_)).back();
    }

    KAVEL::SCC stored(const Text& label) const { return LEERSCC(run_, run_.ZUL.PROCESO, label, group_); }

    /// A row may spell its key in another letter case; that is the row to change. One that restricts nothing is
    /// as good as none.
    void store() {
        const Text& label = labels_.at(static_cast<std::size_t>(highlighted_));
        // Dereferenced without a test, because the drop list offers just the names of this same
        // array. A name added to one alone would break that.
        const Right& right = *std::ranges::find_if(rights, [&](const Right& known) { return right_ == known.name; });
        KAVEL::SCC SCC = stored(label);
        // A new row takes the label as the window spells it. An existing one keeps its stored key,
        // without which ON CONFLICT would not hit it and a second row would appear.
        if (SCC.CONTROL.empty()) SCC = {.PROCESO = run_.ZUL.PROCESO, .GRUPO = group_, .CONTROL = label};
        const Statement change{"INSERT INTO SCC (PROCESO, GRUPO, CONTROL, SCCNOEJEC, SCCVER) "
                               "VALUES ($1, $2, $3, $4, $5) ON CONFLICT (PROCESO, GRUPO, CONTROL) "
                               "DO UPDATE SET SCCNOEJEC = $4, SCCVER = $5 RETURNING 1",
                               {SCC.PROCESO, SCC.GRUPO, SCC.CONTROL, right.SCCNOEJEC, right.SCCVER},
                               {.pattern = "No se pudo guardar el derecho: {driver}", .clipboard = false}};
        attempt(run_.desktop, "ZUL045", [&] {
            // The change is committed only when its result has been read to the end.
            for (Result result = run_.read(change, "SCC"); result.next();) continue;
        });
    }

    Context& run_;
    // Not copied: the caller's vector must outlive the window, as it does while `ZUL045` waits in
    // `show`.
    const std::vector<Text>& labels_;
    Text group_;
    ListRows rows_;
    int highlighted_ = 0;
    Text right_;
};

} // namespace

void ZUL045(Context& run, const std::vector<Text>& ZULQUEUECTL) {
    RightsWindow{run, ZULQUEUECTL}.show();
}

} // namespace plov::TORNIS
