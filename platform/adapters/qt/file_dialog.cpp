#include "qt/file_dialog.h"

#include "runtime/files.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QShortcut>

namespace plov {
namespace {

/// The mask as it was written, which the dialog shows, followed by the patterns that it goes by, which the dialog
/// hides: on its own, "*.*" would pass over a file without an extension.
QString filterOf(const Text& written) {
    return QString::fromStdString(written + " (" + join(FileMask{written}.patterns, " ") + ')');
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
    bool everyFile = false;
    for (const Text& choice : path.choices) {
        filters << filterOf(choice);
        everyFile = everyFile || FileMask{choice}.showsEveryFile();
    }
    if (!everyFile) filters << filterOf("Todos los archivos (*)");
    dialog->setOption(QFileDialog::HideNameFilterDetails);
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
    QObject::connect(new QShortcut{QKeySequence{Qt::ALT | Qt::Key_F11}, dialog.get()}, &QShortcut::activated,
                     [&events] {
                         events.push({Event::Type::Key, -1, "Alt+F11"});
                     });
    return dialog;
}

} // namespace plov
