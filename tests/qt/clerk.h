// A person at the keyboard of the real windows, on Qt's screen in memory.
#pragma once

#include "runtime/text.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>

namespace plov {

class Clerk : public testing::Test {
protected:
    Clerk() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

    /// The steps begin once the program serves its windows, and must lead it to its end.
    void plan(const std::function<void()>& steps) {
        const auto perform = [steps] {
            try {
                steps();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                std::_Exit(EXIT_FAILURE); // the windows would wait for ever
            }
        };
        QMetaObject::invokeMethod(&hands_, perform, Qt::QueuedConnection);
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

private:
    QObject hands_;
};

} // namespace plov
