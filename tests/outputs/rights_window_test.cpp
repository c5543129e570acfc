/*
 * Plays a session in the window that sets what a group may do with each labelled control, then
 * reads the stored rights back as users of two groups. A change made for one group must not show
 * in the other.
 */
#include "siblings/tornis.h"
#include "support/scenario.h"

namespace plov {
namespace {

using testing::ElementsAre;

class RightsWindow : public Scenario {};
PLOV_ON_EACH_DATABASE(RightsWindow);

TEST_P(RightsWindow, SetsTheRightsOfTheChosenGroupAlone) {
    // The first row differs in case from the process and label asked for, and must still be found.
    // The quote in the group's name has to survive the program's own SQL.
    sql("INSERT INTO USR (USUARIO, GRUPO) VALUES ('LUZ', 'D''ARC');"
        "INSERT INTO SCC VALUES ('PLOV:WIN', 'D''ARC', '?AÑO', '1', 'd'), ('Plov:Win', 'ADMIN', '?Mes', '1', ''),"
        "('Plov:Win', 'D''ARC', '?Ok', '1', 'X')");
    const std::vector<Text> labels{"?Año", "?Mes", "?Ok", "?Salir"};
    withContext(
        [&](Context& run) {
            run.ZUL.PROCESO = "Plov:Win";
            TORNIS::ZUL045(run, labels);
        },
        R"(pick ?Mes Oculto
           set GRUPO D'ARC
           pick ?Año Deshabilitado
           set DERECHO Oculto
           pick ?Mes Sin restricción
           set DERECHO Deshabilitado
           pick ?Ok Oculto
           set DERECHO Sin restricción
           pick ?Salir
           set DERECHO Deshabilitado al modificar
           pick ?Salir Deshabilitado al modificar
           press Cerrar)");

    // The user is set before the context opens, since the rights read there are those of that
    // user's group.
    const auto codesOf = [&](const Text& someone) {
        user = someone;
        Lines codes;
        withContext([&](Context& run) {
            for (const Text& label : labels) {
                const KAVEL::SCC SCC = TORNIS::LEERSCC(run, "Plov:Win", label);
                codes.push_back(SCC.SCCNOEJEC + SCC.SCCVER);
            }
        });
        return codes;
    };
    // ?Ok had a right and lost it, so its codes are empty again.
    EXPECT_THAT(codesOf("LUZ"), ElementsAre("1O", "1D", "", "2D"));
    // The ADMIN row keeps its single code, for ?Mes was changed only after the group was switched.
    EXPECT_THAT(codesOf("ANA"), ElementsAre("", "1", "", ""));
}

} // namespace
} // namespace plov
