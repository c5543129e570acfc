#include "host/commands.h"
#include "outputs/tool.h"
#include "qt/clerk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QWindow>

#include <fstream>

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

    /// The window that has the keyboard once the one before it has lost it.
    static QWidget& turnFrom(const QWidget& before) {
        waitUntil("a window over " + before.windowTitle().toStdString(), [&] {
            const QWidget* active = QApplication::activeWindow();
            return active != nullptr && active != &before && active->isVisible();
        });
        return *QApplication::activeWindow();
    }

    /// A window that waits on another stays above it, as the window manager sees it, and blocks it alone.
    static void expectOwnedBy(const QWidget& window, const QWidget& owner) {
        const Text title = window.windowTitle().toStdString();
        ASSERT_NE(window.windowHandle(), nullptr) << title;
        EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle()) << title;
        EXPECT_EQ(window.windowType(), Qt::Dialog) << title;
        EXPECT_EQ(window.windowModality(), Qt::WindowModal) << title;
    }

    static Text headingOf(const Text& page) {
        std::ifstream file{Path{PLOV_GUIDE} / (page + ".md")};
        Text heading;
        std::getline(file, heading);
        EXPECT_TRUE(heading.starts_with("# ")) << "the guide has no page " << page;
        return heading.substr(std::min<std::size_t>(2, heading.size()));
    }

    static Text headingShownIn(const QWidget& help) {
        return help.findChild<QTextBrowser*>()->toPlainText().section('\n', 0, 0).toStdString();
    }

    /// Alt+F11 opens the guide over the window, on that page.
    static void expectGuide(QWidget& window, const Text& page) {
        const Text title = window.windowTitle().toStdString();
        window.activateWindow();
        waitUntil("the focus on " + title, [&] { return window.isActiveWindow(); });
        press(Qt::Key_F11, Qt::AltModifier);
        QWidget& help = turnFrom(window);
        EXPECT_EQ(help.windowTitle(), "Ayuda") << title;
        EXPECT_EQ(headingShownIn(help), headingOf(page)) << title;
        expectOwnedBy(help, window);
        press(Qt::Key_Escape);
        backTo(window);
    }

    /// A window over another, with the guide's page that it shows.
    static void expectOver(QWidget& window, const QWidget& owner, const Text& page) {
        expectOwnedBy(window, owner);
        expectGuide(window, page);
    }

    /// Once the window over it has closed.
    static void backTo(const QWidget& window) {
        waitUntil("the focus back on " + window.windowTitle().toStdString(),
                  [&] { return window.isActiveWindow() && QApplication::focusWindow() == window.windowHandle(); });
        QTest::qWait(200); // a command given before the window's thread waits again would be dropped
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

// Every kind of window answers Alt+F11, and each that waits on another is owned by it.
TEST_F(DesktopProgram, ShowsTheGuideOnEveryWindowAndKeepsEachAboveTheOneItWaitsOn) {
    plan([] {
        QWidget& launcher = turnTo("PLOV - Informes");
        expectGuide(launcher, "README");
        type("\n");

        QWidget& report = turnTo("Planillas Por Nomina");
        EXPECT_EQ(report.windowHandle()->transientParent(), nullptr); // other windows stay usable
        expectGuide(report, "plov_winplanilla");
        press(Qt::Key_F11, Qt::AltModifier); // on the guide itself: its first page, in the same window
        QWidget& help = turnFrom(report);
        press(Qt::Key_F11, Qt::AltModifier);
        waitUntil("the first page", [&] { return headingShownIn(help) == headingOf("README"); });
        press(Qt::Key_Escape);
        backTo(report);

        press(Qt::Key_F12, Qt::AltModifier);
        QWidget& question = turnFrom(report); // whether to define the window's rights
        expectOver(question, report, "plov_winplanilla");
        press(Qt::Key_Escape);
        backTo(report);

        auto* definition = report.findChild<QLineEdit*>("?GLO:INFORME");
        definition->setFocus();
        type("PLANILLA\n99\n"); // no such payroll type: the list of them opens
        QWidget& lookup = turnFrom(report);
        expectOver(lookup, report, "plov_winplanilla");
        press(Qt::Key_Escape);
        backTo(report);
        type("01\n01\n2024\n12\n02\n\n");

        QWidget& classification = turnTo("Seleccion de Campos");
        expectOver(classification, report, "vek_wincla");
        press(Qt::Key_C, Qt::AltModifier);
        QWidget& warning = turnTo("! atencion"); // that no classification was chosen
        expectOver(warning, classification, "vek_wincla");
        type("\n");

        QWidget& destination = turnTo("Destino del Informe");
        expectOver(destination, report, "destino");
        type("D"); // "Disco", which needs a file
        auto* browse = destination.findChild<QPushButton*>("?Browse");
        waitUntil("the file's button", [&] { return browse->isEnabled(); });
        browse->click();
        QWidget& files = turnFrom(destination);
        expectOver(files, destination, "destino");
        press(Qt::Key_Escape);
        backTo(destination);
        type("\n");

        QWidget& preview = turnTo("Vista Previa");
        expectOver(preview, report, "plov_winplanilla"); // the report has no page of its own
        press(Qt::Key_E, Qt::AltModifier);
        QWidget& exporting = turnFrom(preview);
        expectOver(exporting, preview, "informes");
        press(Qt::Key_Escape);
        backTo(preview);
        press(Qt::Key_Escape);

        turnTo("PLOV - Informes");
        press(Qt::Key_Escape);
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
