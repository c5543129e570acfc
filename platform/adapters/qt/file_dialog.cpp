#include "qt/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <algorithm>

namespace plov {
namespace {

/// A mask is "Historicos (*.his)" or "*.xlsx", and may give several patterns.
bool showsEveryFile(const QString& mask) {
    const QRegularExpressionMatch named = QRegularExpression{R"(\(([^)]*)\)\s*$)"}.match(mask);
    const QStringList patterns = (named.hasMatch() ? named.captured(1) : mask).split(' ', Qt::SkipEmptyParts);
    return patterns.contains("*") || patterns.contains("*.*");
}

} // namespace

std::unique_ptr<QDialog> makeFileDialog(const WindowView& view, EventQueue& events, QWidget* parent) {
    constexpr int pathEntry = 0;
    constexpr int acceptButton = 1;
    const ControlView& path = view.controls.at(pathEntry);
    const QString start = QString::fromStdString(replaceAll(path.value, "\\", "/"));

    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(view.title), start);
    dialog->setOption(QFileDialog::DontUseNativeDialog); // the desktop's own would block the other threads' windows

    QStringList filters;
    for (const Text& pattern : path.choices) filters << QString::fromStdString(pattern);
    if (std::ranges::none_of(filters, showsEveryFile)) filters << "Todos los archivos (*)";
    dialog->setNameFilters(filters);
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
