// The widget for each kind of control, behind one small face.
#pragma once

#include "runtime/desktop.h"

#include <QWidget>

namespace plov {

struct ControlWidget {
    enum class Growth { None, Wide, WideAndTall };

    QWidget* widget = nullptr; ///< none for a tab, a menu or a menu item
    Growth growth = Growth::None;

    /// Captions, choices and rows: all but the value.
    std::function<void(const ControlView&)> showContent = [](const ControlView&) {};
    std::function<void(const Text&)> showValue = [](const Text&) {};

    /// Whether it holds typing that is not reported yet, and the order to report that now.
    std::function<bool()> isEdited = [] { return false; };
    std::function<void()> commit = [] {};
};

/// Told what the person did to the control.
using Reporter = std::function<void(Event::Type, const Text& value)>;

ControlWidget makeControlWidget(const ControlView& view, const Reporter& report);

/// The "..." or "C" beside an entry.
bool isSmallButton(const ControlView& view);

} // namespace plov
