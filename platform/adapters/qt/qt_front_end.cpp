#include "qt/qt_front_end.h"

#include "qt/qt_desktop.h"
#include "qt/qt_printer.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace plov {
namespace {

void speakSpanish(QCoreApplication& application) {
    QLocale::setDefault({QLocale::Spanish, QLocale::Colombia});
    auto* translator = new QTranslator{&application};
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

/// Qt's only answer to a display that it cannot reach is to abort, after several lines in English.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type != QtFatalMsg) return;
    std::fputs("plov: no se pudo conectar con la pantalla; plov play funciona sin ella\n", stderr);
    std::_Exit(1);
}

} // namespace

struct QtApplication::Parts {
    // Qt keeps references to its command line.
    std::array<std::string, 3> words{"plov", "-platform", "offscreen"};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data()};
    int argumentCount = 3;

    std::unique_ptr<QGuiApplication> application;
    std::optional<QtDesktop> desktop;
    QtPrinter printer;
};

QtApplication::QtApplication(Mode mode) : parts_{std::make_unique<Parts>()} {
    QCoreApplication::setApplicationName("PLOV");
    if (mode == Mode::Headless) {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        qunsetenv("QT_QPA_PLATFORMTHEME"); // a desktop's theme would look for its display
        parts_->application = std::make_unique<QGuiApplication>(parts_->argumentCount, parts_->arguments.data());
    } else {
        parts_->argumentCount = 1;
        const QtMessageHandler usual = qInstallMessageHandler(exitWithoutDisplay);
        parts_->application = std::make_unique<QApplication>(parts_->argumentCount, parts_->arguments.data());
        qInstallMessageHandler(usual);
        QApplication::setStyle("Fusion");
        QApplication::setQuitOnLastWindowClosed(false);
        speakSpanish(*parts_->application);
        parts_->desktop.emplace();
    }
    std::setlocale(LC_NUMERIC, "C"); // Qt has just taken the user's, which may write decimals with a comma
}

QtApplication::~QtApplication() = default;

Printer& QtApplication::printer() {
    return parts_->printer;
}

Desktop& QtApplication::desktop() {
    return parts_->desktop.value();
}

void QtApplication::run(std::function<void()> first) {
    parts_->desktop.value().run(std::move(first));
}

} // namespace plov
