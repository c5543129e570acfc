/*
 * Plays scripts on the menu window to check that a setting made in a window opened from it
 * outlasts both, and that a right stored for a menu reaches the items under it.
 */
#include "dictionary/context.h"
#include "support/scenario.h"

namespace plov {
namespace {

using namespace testing;

class Menu : public Scenario {};
PLOV_ON_EACH_DATABASE(Menu);

TEST_P(Menu, ClosingItKeepsWhatItsWindowsLeft) {
    play("open GRAV:MNU\npress ?InformesEmpleados\nset GLO:RETIRADOS 1\nclose\nclose");
    EXPECT_TRUE(entered("GRAV:MEN03011"));
    withContext([](Context& run) { EXPECT_TRUE(run.GLO.RETIRADOS); });
}

TEST_P(Menu, RightsOnTheMenuCoverItsItems) {
    // The row names only the menu, yet the press on an item must fail.
    sql("INSERT INTO SCC (PROCESO, GRUPO, CONTROL, SCCNOEJEC, SCCVER) VALUES "
        "('Grav:Mnu', 'ADMIN', '?MenudeInformes', '1', 'D')");
    EXPECT_FALSE(tryPlay("open GRAV:MNU\npress boleta\nclose\nclose"));
    EXPECT_FALSE(entered("GRAV:WINBOLCAM"));
}

} // namespace
} // namespace plov
