#pragma once

#include "qt/event_queue.h"

#include <QDialog>

namespace plov {

/// For a view whose role is OpenFile or SaveFile.
std::unique_ptr<QDialog> makeFileDialog(const WindowView& view, EventQueue& events, QWidget* parent);

} // namespace plov
