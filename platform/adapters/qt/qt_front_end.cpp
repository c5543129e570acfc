#include "qt/qt_front_end.h"

#include "qt/qt_printer.h"

#include <QGuiApplication>

#include <array>
#include <clocale>

namespace plov {

struct QtApplication::Parts {
    std::array<std::string, 3> words{"plov", "-platform", "offscreen"};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data()};
    int argumentCount = 3;
    std::unique_ptr<QGuiApplication> application;
    QtPrinter printer;
};

QtApplication::QtApplication(Mode) : parts_{std::make_unique<Parts>()} {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    parts_->application = std::make_unique<QGuiApplication>(parts_->argumentCount, parts_->arguments.data());
    std::setlocale(LC_NUMERIC, "C");
}

QtApplication::~QtApplication() = default;

Printer& QtApplication::printer() {
    return parts_->printer;
}

Desktop& QtApplication::desktop() {
    throw Failure{"No hay ventanas disponibles"};
}

void QtApplication::run(std::function<void()> first) {
    first();
}

} // namespace plov
