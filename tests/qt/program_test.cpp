#include "host/commands.h"
#include "outputs/tool.h"
#include "qt/clerk.h"

#include <QSpinBox>

namespace plov {
namespace {

using testing::HasSubstr;

class DesktopProgram : public Clerk {};

TEST_F(DesktopProgram, PrintsTheRegisterByKeyboardAndEndsWithWindowsOpen) {
    const TemporaryFolder home;
    qputenv("HOME", home.path().c_str());
    qunsetenv("XDG_DATA_HOME");

    plan([] {
        turnTo("PLOV - Informes");
        type("\n");
        turnTo("Planillas Por Nomina");
        while (QApplication::focusWidget()->inherits("QCheckBox")) type("\t");
        type("PLANILLA\n01\n01\n2024\n12\n02\n\n");

        turnTo("Seleccion de Campos");
        press(Qt::Key_C, Qt::AltModifier);
        turnTo("! atencion"); // that no classification was chosen
        type("\n");

        turnTo("Destino del Informe");
        type("D\n");
        const auto* page = turnTo("Vista Previa").findChild<QSpinBox*>();
        press(Qt::Key_PageDown);
        waitUntil("the second page", [&] { return page->value() == 2; });

        turnTo("PLOV - Informes");
        press(Qt::Key_Escape);
    });
    runDesktop({});

    const Text pdf = home.path() / "Plov_RptPlanillaEMP.pdf";
    EXPECT_THAT(join(Tool{{"pdftotext", "-layout", pdf, "-"}}.lines(), "\n"),
                AllOf(HasSubstr("Nomina : 01 01 Nómina quincenal"), HasSubstr("Del 16.12.2024 Al 31.12.2024"),
                      HasSubstr("E000001"), HasSubstr("E000200")));
}

} // namespace
} // namespace plov
