#include "qt/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace plov {

std::unique_ptr<QDialog> makeFileDialog(const WindowView& view, EventQueue& events, QWidget* parent) {
    constexpr int pathEntry = 0;
    constexpr int acceptButton = 1;
    const ControlView& path = view.controls.at(pathEntry);
    const QString start = QString::fromStdString(replaceAll(path.value, "\\", "/"));

    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(view.title), start);
    dialog->setOption(QFileDialog::DontUseNativeDialog); // the desktop's own would block the other threads' windows

    QStringList filters;
    for (const Text& pattern : path.choices) filters << QString::fromStdString(pattern);
    dialog->setNameFilters(filters << "Todos los archivos (*)");
    if (view.role == WindowView::Role::SaveFile) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QRegularExpression{R"(\*\.(\w+))"}.match(filters.first()).captured(1));
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }

    QObject::connect(dialog.get(), &QFileDialog::fileSelected, [&events](const QString& file) {
        events.push({Event::Type::Changed, pathEntry, file.toStdString()});
        events.push({Event::Type::Pressed, acceptButton});
    });
    QObject::connect(dialog.get(), &QDialog::rejected, [&events] { events.push({Event::Type::Close}); });
    return dialog;
}

} // namespace plov
