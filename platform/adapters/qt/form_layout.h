// Places a window's controls by rule: rows under one another, leading prompts in one column, buttons at the foot.
#pragma once

#include "qt/control_widgets.h"

class QGridLayout;
class QMenu;
class QTabWidget;
class QVBoxLayout;

namespace plov {

class FormLayout {
public:
    /// `choose` is told which menu item was chosen.
    FormLayout(QWidget& window, const WindowView& view, const std::vector<ControlWidget>& controls,
               const std::function<void(int control)>& choose);

    /// Shows, hides, enables and disables. A row with nothing to show takes no room.
    void update(const WindowView& view);

    /// Brings a widget's tab to the front.
    void reveal(QWidget* widget);

    /// Gives the window the size that its controls ask for, as far as the screen allows.
    void fit();

private:
    void addMenuPart(std::size_t index, const ControlView& view, const std::function<void(int)>& choose);
    void addTab(std::size_t index);
    void addRow(const WindowView& view, std::size_t first, std::size_t last);

    QWidget& window_;
    const std::vector<ControlWidget>& controls_;
    QVBoxLayout* column_;
    QWidget* body_;
    QGridLayout* grid_; ///< where the next row goes
    QTabWidget* tabs_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<std::function<void(const WindowView&)>> updates_;
    bool roomy_ = false; ///< it has a control that takes whatever room there is
    QSize fitted_;
};

} // namespace plov
