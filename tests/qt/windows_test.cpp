/*
 * Drives windows as a person at the keyboard would and checks what the program behind them ends up
 * with. An interactive test pairs a program, which opens windows on the desktop and blocks while
 * they are shown, with steps that find those windows by title and send keys or clicks; work runs
 * the two together. Both sides share the test's local variables by reference, and latches hold a
 * handler still where the steps have to get ahead of it. The steps also have to close the windows,
 * or work would not return to the final checks. Launching a program and drawing a page are tested
 * by direct calls, without steps.
 */
#include "qt/clerk.h"
#include "qt/page_view.h"
#include "qt/qt_front_end.h"
#include "qt/underlined_page.h"
#include "runtime/window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleOption>

#include <atomic>
#include <latch>

namespace plov {
namespace {

class Windows : public Clerk {
protected:
    // The steps are planned before run because run returns only after the program is over, and the
    // program waits for the steps to answer its windows. Handlers and steps are on different
    // threads, which is why a handler may block on a latch that a step counts down.
    void work(const std::function<void()>& program, const std::function<void()>& steps) {
        plan(steps);
        application.run(program);
    }

    // Declared above desktop, which is a reference obtained from it: members are initialised in
    // the order of their declaration.
    QtApplication application{QtApplication::Mode::Windows};
    Desktop& desktop = application.desktop();
};

TEST_F(Windows, KeepWhatIsTypedWhileAHandlerIsBusy) {
    Text first, second, third;
    // Keeps the handler of the first entry busy until keys for the second and third have been
    // typed, so the test does not depend on how fast either thread is.
    std::latch typedAhead{1};
    const auto slowly = [&] {
        typedAhead.wait();
        first = upper(first);
    };
    const auto program = [&] {
        Window window{desktop, "Datos"};
        window.add({{entry("A", "@s5", first).onAccepted(slowly), button("?Lookup", "...", [] {})},
                    {entry("B", "@s5", second)},
                    {entry("C", "@s5", third)},
                    buttonBar({button("?Ok", "&Aceptar", [&] { window.close(); })})});
        window.show();
    };
    work(program, [&] {
        const QWidget& window = turnTo("Datos");
        // Each newline leaves an entry. The first one starts the handler, which blocks, so "dos"
        // and "tr" arrive while it is still running.
        type("uno\ndos\ntr");
        typedAhead.count_down();
        waitUntil("the handler", [&] { return window.findChild<QLineEdit*>("?A")->text() == "UNO"; });
        // Typed after the handler has rewritten the first entry: the focus has to be in the third
        // by now, with "tr" still in it, for this to complete "tres".
        type("es");
        press(Qt::Key_A, Qt::AltModifier);
    });
    // "UNO" is the handler's work, "dos" was typed wholly during it, and "tres" is "tr" from
    // during it joined to "es" from after it.
    EXPECT_EQ(first + second + third, "UNOdostres");
}

TEST_F(Windows, ForgetThePressThatFollowedARefusedEntry) {
    Date day;
    std::vector<Date> accepted;
    const auto program = [&] {
        Window window{desktop, "Fecha"};
        // Records each press that gets through, so a press of the default button carried over from
        // the refused entry would show as an extra date.
        const auto accept = [&] {
            accepted.push_back(day);
            window.close();
        };
        window.add({{entry("DIA", "@d6.", day)}, buttonBar({button("?Ok", "Aceptar", accept).asDefault()})});
        window.show();
    };
    work(program, [&] {
        const auto* typed = turnTo("Fecha").findChild<QLineEdit*>();
        // Enter both accepts the entry and presses the default button. The text is no date, so the
        // entry is refused and the press has to be dropped with it. The tag shows whether the
        // complaint repeats the text literally instead of rendering it as bold.
        type("<b>31\n");
        const auto* complaint = turnTo("Atencion").findChild<QLabel*>("?MENSAJE");
        EXPECT_TRUE(complaint->text().endsWith("<b>31"));
        EXPECT_EQ(complaint->textFormat(), Qt::PlainText);
        type("\n");
        // The test for a closed window comes first, so that typed is not followed once its window
        // has gone.
        waitUntil("the entry to be cleared", [&] { return shown("Fecha") == nullptr || typed->text().isEmpty(); });
        turnTo("Fecha");
        type("29.02.2024\n");
    });
    // One date only: the leap day typed last, with nothing from the refused attempt.
    EXPECT_EQ(accepted, std::vector{Date::of(2024, 2, 29)});
}

TEST_F(Windows, RunAHandlerOnceForADoubleClick) {
    int runs = 0;
    // Holds the first run until both clicks have been made. Once counted down it lets later waits
    // straight through, so a second run would raise runs to 2 rather than hang the test.
    std::latch clickedTwice{1};
    const auto run = [&] {
        clickedTwice.wait();
        ++runs;
    };
    work(
        [&] {
            Window{desktop, "Informe", {{button("?Run", "Imprimir", run)}}}.show();
        },
        [&] {
            auto* print = turnTo("Informe").findChild<QPushButton*>();
            QTest::mouseClick(print, Qt::LeftButton);
            QTest::mouseClick(print, Qt::LeftButton);
            clickedTwice.count_down();
            press(Qt::Key_Escape);
        });
    EXPECT_EQ(runs, 1);
}

TEST_F(Windows, MoveThroughAListFromItsSearchEntry) {
    Text search;
    int highlighted = 0;
    const auto program = [&] {
        Window window{desktop, "Buscar"};
        window.add({{entry("BUSCAR", "@s20", search).live()},
                    {list(
                        "?List", {{"Nombre"}}, [] { return ListRows(5, {"Luz"}); }, highlighted)},
                    buttonBar({button("?Ok", "Seleccionar", [&] { window.close(); }).asDefault()})});
        window.show();
    };
    work(program, [&] {
        turnTo("Buscar");
        type("de la o");
        // The focus stays in the search entry while the arrows move the list: from row 0 three
        // down give 3, one up gives 2, and Enter presses the default button. The search text has
        // to come through unchanged.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) press(key);
    });
    EXPECT_EQ(search, "de la o");
    EXPECT_EQ(highlighted, 2);
}

// A handler that takes its time lets the changed drop list be laid out before the rows that it shows change.
TEST_F(Windows, GiveBackTheRoomOfRowsThatAreHidden) {
    Text kind = "Fechas";
    Date from, to;
    Text payrollType, payrollClass, year;
    std::latch listLaidOut{1};
    const auto program = [&] {
        Window window{desktop, "Novedades"};
        const auto kindChosen = [&] {
            // Blocks only on the way back to "Fechas", so the change to "Periodo" shows its rows
            // without waiting.
            if (kind == "Fechas") listLaidOut.wait();
        };
        // Captures kind by reference, so each condition sees the current choice whenever it is
        // evaluated, not the one held when the window was built.
        const auto asking = [&kind](const char* what) { return [&kind, what] { return kind == what; }; };
        window.add(
            {{prompt("Tipo :"), dropList("KIND", {"Fechas", "Periodo"}, kind).onAccepted(kindChosen)},
             Row{prompt("Fecha :"), entry("F_D", "@d6.", from), entry("F_H", "@d6.", to)}.shownWhen(asking("Fechas")),
             Row{prompt("Nomina :"), entry("TIPO", "@s2", payrollType), entry("CLASE", "@s2", payrollClass)}.shownWhen(
                 asking("Periodo")),
             Row{prompt("Año :"), entry("ANO", "@s4", year)}.shownWhen(asking("Periodo")),
             buttonBar({closeButton("?Close", "Salir")})});
        window.show();
    };
    work(program, [&] {
        QWidget& window = turnTo("Novedades");
        // The height with the single row of dates. "Periodo" replaces it with two rows, so the
        // window grows, and going back has to return it to exactly this height.
        const int low = window.height();
        press(Qt::Key_Down);
        waitUntil("the rows of a period", [&] { return window.height() > low; });
        const int high = window.height();
        press(Qt::Key_Up);
        // Gives the drop list time to be laid out with its new value while the handler still holds
        // back the change of rows.
        QTest::qWait(100);
        listLaidOut.count_down();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.height() == low; }, 2'000))
            << "from " << high << " to " << window.height() << ", not " << low;
        press(Qt::Key_Escape);
    });
}

// A window manager writes the title in bold between the frame's buttons, and cuts what does not fit.
TEST_F(Windows, AreWideEnoughForTheirWholeTitle) {
    const Text title = "Informes de Cambios de Estructuras Administrativas";
    Text kind = "Solo Cambios";
    const auto program = [&] {
        Window{desktop,
               title,
               {{prompt("Tipo de Informe :"), dropList("KIND", {"Solo Cambios"}, kind)},
                buttonBar({closeButton("?Close", "Salir")})}}
            .show();
    };
    work(program, [&] {
        const QWidget& window = turnTo(title);
        QFont bold = window.font();
        bold.setBold(true);
        const QFontMetrics metrics{bold};
        // Counts three square buttons as high as the bold text. With a text height of 16 that
        // makes 48 on one side, and the check below asks for 96 beyond the title, since it
        // reserves the same room on both sides.
        const int frameButtons = 3 * metrics.height(); // on one side at the least
        EXPECT_GE(window.width(), metrics.horizontalAdvance(QString::fromStdString(title)) + 2 * frameButtons);
        press(Qt::Key_Escape);
    });
}

// Fusion draws the focus of a check box or a drop list only once the keyboard has moved it.
TEST_F(Windows, ShowWhereEnterAndARefusalLeaveTheFocus) {
    Text code;
    bool retired = false;
    Text order = "Codigo";
    const auto program = [&] {
        Window window{desktop, "Catalogo"};
        const auto print = [&] {
            // The test leaves the code blank, so the print button takes the other path: the
            // message first, then select, which moves the focus once the message has been
            // answered.
            if (!isBlank(code)) return window.close();
            message(desktop, "Diligencie campos de Pantalla", "Revise");
            window.select("ORDEN");
        };
        window.add({{prompt("Empleado :"), entry("EMPLEADO", "@s7", code)},
                    checkBox("RETIRADOS", "Incluye Retirados ?", retired),
                    {prompt("Orden :"), dropList("ORDEN", {"Codigo", "Apellido"}, order)},
                    buttonBar({button("?Print", "&Informe", print), closeButton("?Close", "&Salir")})});
        window.show();
    };
    const auto focusIsDrawn = [](const char* what) {
        QStyleOption option;
        option.initFrom(QApplication::focusWidget());
        // testFlags asks for both flags together; having the focus without the keyboard flag is
        // not enough for it to be drawn.
        EXPECT_TRUE(option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange)) << what;
    };
    work(program, [&] {
        turnTo("Catalogo");
        type("\n");
        waitUntil("the check box", [] { return QApplication::focusWidget()->inherits("QCheckBox"); });
        focusIsDrawn("on the check box");
        // Pressed from the check box, so the focus has to travel to the drop list through the
        // refusal and not by tabbing.
        press(Qt::Key_I, Qt::AltModifier);
        turnTo("Revise");
        type("\n");
        waitUntil("the drop list", [] { return QApplication::focusWidget()->inherits("QComboBox"); });
        focusIsDrawn("on the drop list");
        press(Qt::Key_Escape);
    });
}

TEST_F(Windows, CloseAMenuWithEscapeOnceItsMenuHasBeenUsed) {
    int chosen = 0;
    const auto program = [&] {
        Window{desktop, "Menu", {menu("?Menu", "&Informes"), menuItem("?Uno", "&Uno", [&] { ++chosen; })}}.show();
    };
    // A menu's list takes the keys without being the focus window, and may leave none behind.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        if (QWidget* list = QApplication::activePopupWidget()) return QTest::keyClick(list, key, modifiers);
        QTest::keyClick(shown("Menu")->windowHandle(), key, modifiers);
    };
    const auto inTheMenu = [&](Qt::Key key) {
        turnTo("Menu");
        press(Qt::Key_I, Qt::AltModifier);
        waitUntil("the menu", [] { return QApplication::activePopupWidget() != nullptr; });
        press(key);
    };
    work(program, [&] {
        inTheMenu(Qt::Key_Return);
        waitUntil("the choice", [&] { return chosen == 1; });
        // This Escape is meant for the menu alone. The pause after the menu has closed gives a
        // wrongly passed on Escape time to close the window too, before the assertion looks for
        // it.
        inTheMenu(Qt::Key_Escape);
        waitUntil("the menu to close", [] { return QApplication::activePopupWidget() == nullptr; });
        QTest::qWait(100);
        ASSERT_NE(shown("Menu"), nullptr) << "closed with its menu";
        for (int times = 0; times < 2 && shown("Menu") != nullptr; ++times) { // the first may leave the bar
            press(Qt::Key_Escape);
            QTest::qWait(100);
        }
        waitUntilGone("Menu");
    });
    // Still 1, so leaving the menu by Escape chose nothing.
    EXPECT_EQ(chosen, 1);
}

TEST_F(Windows, BlockOnlyTheirOwnThreadAndAllEndWithTheFirst) {
    Text covered;
    // Atomic because the two started programs add to it from threads of their own.
    std::atomic<int> ended = 0;
    const auto nested = [&] {
        const auto warn = [&] { message(desktop, "Espere", "Aviso"); };
        Window{desktop, "Debajo", {{entry("A", "@s5", covered).live()}, {button("?Warn", "Avisar", warn).asDefault()}}}
            .show();
        // Reached while everything is ending, after "Debajo" has been closed from outside. It has
        // to return without waiting for an answer, or ended would stay short of 2.
        message(desktop, "Nadie llega a verlo");
        ++ended;
    };
    const auto busy = [&] {
        // Never waits for input; the loop is left only when poll returns false, here because the
        // first window has closed.
        for (Window progress{desktop, "Progreso"}; progress.poll();) {
        }
        ++ended;
    };
    const auto program = [&] {
        desktop.start(nested);
        desktop.start(busy);
        Window{desktop, "Inicio"}.show();
    };
    work(program, [&] {
        for (const char* title : {"Inicio", "Progreso"}) turnTo(title);
        QWidget& below = turnTo("Debajo");
        type("a\n");
        turnTo("Aviso");
        // Sent straight to the covered window, past the focus, so that the block itself is tested:
        // the live entry must still read "a".
        QTest::keyClick(below.windowHandle(), 'b');
        EXPECT_EQ(below.findChild<QLineEdit*>()->text().toStdString(), "a");
        turnTo("Inicio");
        press(Qt::Key_Escape);
    });
    // Both programs got past their windows before run returned, though the steps closed only
    // "Inicio".
    EXPECT_EQ(ended, 2);
}

TEST_F(Windows, LaunchAProgramWithThePathAsOneArgument) {
    const TemporaryFolder folder;
    const Path document = folder.path() / "a b; $(c).txt";
    const Path program = folder.path() / "mi visor";
    writeFile(document, "texto");
    // Renames the document it is given to its own path plus the number of its arguments. "mi
    // visor.1" therefore appears only if the whole path, with its space, semicolon and dollar
    // sign, arrived as one argument.
    writeFile(program, "#!/bin/sh\nmv \"$1\" \"$0.$#\"\n");

    // The result tells the failures apart: 2 for a missing document or program, 3 for a missing
    // folder, 5 for a program without permission to execute, 11 for a file that may be executed
    // but is no program. Above 32 the launch succeeded. The permissions are granted only after the
    // case of 5, and the success comes last because it moves the document away.
    EXPECT_EQ(desktop.launch(folder.path() / "otro.txt", program), 2);
    EXPECT_EQ(desktop.launch(folder.path() / "otra/otro.txt", program), 3);
    EXPECT_EQ(desktop.launch(document, folder.path() / "ninguno"), 2);
    EXPECT_EQ(desktop.launch(document, program), 5);
    for (const Path& file : {program, document}) std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(desktop.launch(document, document), 11);
    EXPECT_GT(desktop.launch(document, program), 32);
    waitUntil("the program", [&] { return fileExists(folder.path() / "mi visor.1"); });
}

TEST_F(Windows, OfferFileMasksAsWrittenWithStarDotStarShowingEveryFile) {
    const TemporaryFolder folder;
    for (const char* name : {"cambios", "m.txt", "a.his"}) writeFile(folder.path() / name, "");
    std::optional<Text> chosen;
    const auto program = [&] {
        chosen = chooseFile(desktop, WindowView::Role::OpenFile, "Buscar", folder.path().string() + "/",
                            {"Historicos (*.his)", "Todos (*.*)"});
    };
    work(program, [&] {
        // The cast to a reference throws if the window is not Qt's own dialog, whose inner widgets
        // are looked up below by the object names Qt gives them.
        auto& dialog = dynamic_cast<QFileDialog&>(turnTo("Buscar"));
        auto* masks = dialog.findChild<QComboBox*>("fileTypeCombo");
        std::vector<Text> offered;
        for (int index = 0; index < masks->count(); ++index) offered.push_back(masks->itemText(index).toStdString());
        EXPECT_THAT(offered, testing::ElementsAre("Historicos (*.his)", "Todos (*.*)"));

        const auto* files = dialog.findChild<QListView*>("listView");
        const auto listed = [files] {
            QStringList names;
            for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row)
                names << files->model()->index(row, 0, files->rootIndex()).data().toString();
            return names;
        };
        waitUntil("the histories alone", [&] { return listed() == QStringList{"a.his"}; });
        QTest::keyClick(masks, Qt::Key_Down);
        // "cambios" has no dot, so it is listed only if the second mask is taken as every file and
        // not matched literally.
        waitUntil("every file", [&] { return listed() == QStringList{"a.his", "cambios", "m.txt"}; });
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText("cambios");
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, (folder.path() / "cambios").string());
}

TEST_F(Windows, PreviewTheLineUnderAnUnderlinedTextAndNoFurther) {
    Page page = underlinedPage();
    ASSERT_THAT(page.rules, testing::SizeIs(1));
    // In thousandths of an inch, as the conversion to pixels at the end shows: a width of 1500 at
    // 96 dots per inch is 144 pixels.
    const int length = page.rules[0].box.width;

    // What the line adds to the picture of the page on the screen.
    const TemporaryFolder folder;
    int dpi = 0;
    // The view loads its page from a file, so each variant is written out first. Size and zoom are
    // the same for both, which lets the two pictures be compared pixel by pixel.
    const auto drawn = [&](const Page& shown, const Text& name) {
        writePage(shown, folder.path() / name);
        PageView view;
        dpi = view.logicalDpiX();
        view.resize(900, 700);
        view.setZoom("100");
        view.setPage(folder.path() / name);
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage underlined = drawn(page, "underlined");
    page.rules.clear();
    const QImage plain = drawn(page, "plain");
    // Grows into the smallest rectangle around the pixels that are clearly darker with the rule
    // than without it; the margin of 40 grey levels leaves out faint differences.
    QRect added;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qGray(underlined.pixel(x, y)) + 40 < qGray(plain.pixel(x, y))) added |= QRect{x, y, 1, 1};
    ASSERT_FALSE(added.isEmpty());
    EXPECT_LE(added.height(), 3);
    EXPECT_NEAR(added.width(), length * dpi / 1000.0, 3);
}

} // namespace
} // namespace plov
