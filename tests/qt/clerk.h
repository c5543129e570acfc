// A person at the keyboard of the real windows, on Qt's screen in memory.
#pragma once

#include "qt/qt_front_end.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gmock/gmock.h>

namespace plov {

class Clerk : public testing::Test {
protected:
    /// Runs `program` as the first thread while `steps` act on its windows, and must lead it to its end.
    void work(const std::function<void()>& program, const std::function<void()>& steps) {
        QTimer::singleShot(0, [&] {
            try {
                steps();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                std::_Exit(EXIT_FAILURE); // the windows would wait for ever
            }
        });
        application.run(program);
    }

    static void waitUntil(const Text& what, const std::function<bool()>& happened) {
        constexpr int patience = 60'000;
        if (QTest::qWaitFor(happened, patience)) return;
        Text open;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) appendTo(open, ", ", window->windowTitle().toStdString());
        throw std::runtime_error{"Waited in vain for " + what + ". Open: " + open};
    }

    static QWidget* shown(const Text& title) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle().startsWith(QString::fromStdString(title))) return window;
        return nullptr;
    }

    /// Waits for the window whose title starts so, and gives it the keyboard.
    static QWidget& turnTo(const Text& title) {
        waitUntil(title, [&] { return shown(title) != nullptr; });
        QWidget& window = *shown(title);
        window.activateWindow();
        waitUntil("the focus on " + title, [&] { return window.isActiveWindow(); });
        return window;
    }

    static void waitUntilGone(const Text& title) {
        waitUntil("the end of " + title, [&] { return shown(title) == nullptr; });
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyPress(QApplication::focusWindow(), key, modifiers);
    }

    /// "\t" is Tab and "\n" is Enter.
    static void type(TextView keys) {
        for (const char key : keys) QTest::keyPress(QApplication::focusWindow(), key == '\n' ? '\r' : key);
    }

    bool inMemory = qputenv("QT_QPA_PLATFORM", "offscreen");
    QtApplication application{QtApplication::Mode::Windows};
    Desktop& desktop = application.desktop();
};

} // namespace plov
