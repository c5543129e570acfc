#include "host/commands.h"
#include "outputs/tool.h"
#include "qt/clerk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

namespace plov {
namespace {

using testing::HasSubstr;

class DesktopProgram : public Clerk {
protected:
    DesktopProgram() {
        qputenv("HOME", home.path().c_str());
        qunsetenv("XDG_DATA_HOME");
    }

    /// Waits for the question asked on leaving the launcher, and gives it the keyboard.
    static QPointer<QWidget> turnToTheQuestion() {
        const auto question = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                const auto* text = window->findChild<QLabel*>("?MENSAJE");
                if (window->isVisible() && window->windowTitle() == "PLOV" && text != nullptr &&
                    text->text() == "Hay ventanas abiertas. ¿Desea cerrar PLOV?")
                    return window;
            }
            return static_cast<QWidget*>(nullptr);
        };
        waitUntil("the question", [&] { return question() != nullptr; });
        QPointer<QWidget> window = question();
        window->activateWindow();
        waitUntil("the focus on the question", [&] { return window->isActiveWindow(); });
        return window;
    }

    const TemporaryFolder home;
};

TEST_F(DesktopProgram, PrintsTheRegisterByKeyboardAndEndsWithWindowsOpen) {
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
        turnToTheQuestion();
        press(Qt::Key_S, Qt::AltModifier); // "Sí"
    });
    runDesktop({});

    const Text pdf = home.path() / "Plov_RptPlanillaEMP.pdf";
    EXPECT_THAT(join(Tool{{"pdftotext", "-layout", pdf, "-"}}.lines(), "\n"),
                AllOf(HasSubstr("Nomina : 01 01 Nómina quincenal"), HasSubstr("Del 16.12.2024 Al 31.12.2024"),
                      HasSubstr("E000001"), HasSubstr("E000200")));
}

// Leaving the launcher would end what the clerk has filled in, by Esc as by the window manager's close box.
TEST_F(DesktopProgram, AsksBeforeLeavingWindowsOpen) {
    plan([] {
        turnTo("PLOV - Informes");
        type("\n");
        auto* definition = turnTo("Planillas Por Nomina").findChild<QLineEdit*>("?GLO:INFORME");
        QTest::keyClicks(definition, "PLANILLA");

        for (const bool byCloseBox : {false, true}) {
            QWidget& launcher = turnTo("PLOV - Informes");
            byCloseBox ? static_cast<void>(launcher.close()) : press(Qt::Key_Escape);
            const QPointer<QWidget> question = turnToTheQuestion();
            type("\n"); // "No" is the default
            waitUntil("the answer", [&] { return question.isNull() || !question->isVisible(); });
            QTest::qWait(100);
            EXPECT_TRUE(shown("PLOV - Informes") && shown("Planillas Por Nomina")) << byCloseBox;
            EXPECT_EQ(definition->text(), "PLANILLA") << byCloseBox;
        }

        turnTo("PLOV - Informes").close();
        turnToTheQuestion();
        press(Qt::Key_S, Qt::AltModifier); // "Sí"
    });
    runDesktop({});
}

TEST_F(DesktopProgram, LeavesAtOnceWhenNoOtherWindowIsOpen) {
    plan([] {
        turnTo("PLOV - Informes");
        press(Qt::Key_Escape);
        waitUntilGone("PLOV - Informes");
    });
    runDesktop({});
}

} // namespace
} // namespace plov
