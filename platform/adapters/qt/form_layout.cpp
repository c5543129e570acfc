/*
 * Arranges a window's controls once, when it is built, and afterwards only adapts to each view.
 * The constructor walks the controls in order and puts neighbours of the same row side by side in
 * the current grid, which each tab replaces with its own; menus go to the menu bar and button bars
 * below the scrolling body. Each part leaves a closure in updates_ that later applies a view to it
 * by control index. fit sizes the window to its content, when called by the window and again when
 * the body's layout changes.
 */
#include "qt/form_layout.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace plov {
namespace {

using Growth = ControlWidget::Growth;

/// Asks for all the room that its content does, so it scrolls only on a screen too small for that.
class BodyArea final : public QScrollArea {
public:
    BodyArea(QWidget* body, std::function<void()> changed) : changed_{std::move(changed)} {
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(body);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    // The least size stays within 900 by 500, so larger content can scroll instead of forcing the
    // window to its size.
    QSize minimumSizeHint() const override { return widget()->minimumSizeHint().boundedTo({900, 500}); }

private:
    bool event(QEvent* event) override {
        // The content asks for another size, as when rows appear: the new hint is announced first,
        // then changed_ lets the window fit itself to it.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            changed_();
        }
        return QScrollArea::event(event);
    }

    std::function<void()> changed_;
};

QGridLayout* makeGrid(QWidget* owner) {
    auto* grid = new QGridLayout{owner};
    // Column 0 holds leading prompts at their own width, and column 1 takes the rest.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(10);
    return grid;
}

// Keeps the rows at the top when none of them takes the spare height.
void closeGrid(QGridLayout* grid) {
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->rowStretch(row) > 0) return;
    grid->setRowStretch(grid->rowCount(), 1);
}

QStyle::StandardPixmap pictureOf(Icon icon) {
    switch (icon) {
    case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case Icon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case Icon::Halt:
    case Icon::Stop: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

QLabel* makeIcon(Icon icon) {
    auto* label = new QLabel;
    label->setPixmap(label->style()->standardIcon(pictureOf(icon)).pixmap(36));
    return label;
}

/// What the window needs for its whole title: the window manager writes it in bold between the frame's buttons, which
/// may stand on both sides of a centred title.
int titleWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics title{bold};
    constexpr int buttonsOnBothSides = 10; // in lines of text: an icon and three buttons, and a margin, a side
    // With a line height of 20, a title 300 wide needs 300 + 10 * 20 = 500.
    return title.horizontalAdvance(window.windowTitle()) + buttonsOnBothSides * title.height();
}

} // namespace

FormLayout::FormLayout(QWidget& window, const WindowView& view, const std::vector<ControlWidget>& controls,
                       const std::function<void(int)>& choose)
    : window_{window}, controls_{controls}, column_{new QVBoxLayout{&window}}, body_{new QWidget}, grid_{makeGrid(
                                                                                                       body_)} {
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    if (view.icon != Icon::None) top->addWidget(makeIcon(view.icon), 0, Qt::AlignTop);
    top->addWidget(new BodyArea{body_, [this] { fit(); }}, 1);
    column_->addLayout(top, 1);
    column_->setSpacing(12);
    grid_->setContentsMargins({});

    const std::vector<ControlView>& all = view.controls;
    // One pass for each tab, menu part or run of neighbours with the same row: rows 1, 1, 2 give a
    // run of two controls and a run of one. last is one past the run.
    for (std::size_t first = 0, last = 0; first < all.size(); first = last) {
        last = first + 1;
        // A tab has no widget either, so it must be tested before the menu parts.
        if (all[first].kind == ControlKind::Tab) {
            addTab(first);
        } else if (controls[first].widget == nullptr) {
            addMenuPart(first, all[first], choose);
        } else {
            while (last < all.size() && all[last].row == all[first].row && controls[last].widget != nullptr) ++last;
            addRow(view, first, last);
        }
    }
    if (view.role != WindowView::Role::Message) closeGrid(grid_);
}

void FormLayout::update(const WindowView& view) {
    for (const auto& update : updates_) update(view);
}

void FormLayout::reveal(QWidget* widget) {
    for (int tab = 0; tabs_ != nullptr && tab < tabs_->count(); ++tab)
        if (tabs_->widget(tab)->isAncestorOf(widget)) tabs_->setCurrentIndex(tab);
}

void FormLayout::fit() {
    // Once visible, a maximized window or one with a tall control keeps its size.
    if (window_.isVisible() && (roomy_ || window_.isMaximized())) return;
    // Activating the layout anew forgets what its inner layouts knew of rows that have just been hidden.
    column_->invalidate();
    column_->activate();
    const QMargins titleAndBorders{20, 10, 20, 50};
    const QSize wanted = column_->totalSizeHint()
                             .expandedTo({menu_ != nullptr ? 640 : 340, menu_ != nullptr ? 320 : 0})
                             .expandedTo({titleWidth(window_), 0});
    // Resizing can cause layout requests that lead back here; an unchanged wish ends that round,
    // and also leaves alone a size the person has dragged.
    if (wanted == fitted_) return;
    fitted_ = wanted;
    // A visible window may grow but does not get narrower: 700 wide with a wish of 500 by 400, it
    // becomes 700 by 400.
    const QSize size = wanted.expandedTo({window_.isVisible() ? window_.width() : 0, 0});
    // Of a free area of 1920 by 1080 the margins leave 1880 by 1020.
    const QRect room = window_.screen()->availableGeometry().marginsRemoved(titleAndBorders);
    window_.resize(size.boundedTo(room.size()));
    // Centred over its parent, a window as tall as the screen would have its title out of reach.
    if (size.height() > room.height()) window_.move(room.center().x() - window_.width() / 2, room.top());
}

void FormLayout::addMenuPart(std::size_t index, const ControlView& view, const std::function<void(int)>& choose) {
    if (column_->menuBar() == nullptr) {
        column_->setMenuBar(new QMenuBar);
        column_->menuBar()->installEventFilter(&window_);
    }
    auto* bar = static_cast<QMenuBar*>(column_->menuBar());
    QAction* action = nullptr;
    if (view.kind == ControlKind::Menu) {
        // Items join the menu made last, so a menu must come before its items; items before any
        // menu go on the bar itself.
        menu_ = bar->addMenu(QString{});
        action = menu_->menuAction();
    } else {
        action = (menu_ != nullptr ? static_cast<QWidget*>(menu_) : bar)->addAction(QString{});
        QObject::connect(action, &QAction::triggered, [choose, index] { choose(static_cast<int>(index)); });
    }
    updates_.emplace_back([action, index](const WindowView& now) {
        action->setText(QString::fromStdString(now.controls[index].text));
        action->setVisible(now.controls[index].visible);
        action->setEnabled(now.controls[index].enabled);
    });
}

void FormLayout::addTab(std::size_t index) {
    if (tabs_ == nullptr) {
        tabs_ = new QTabWidget;
        tabs_->setUsesScrollButtons(false);
        const int row = grid_->rowCount();
        grid_->addWidget(tabs_, row, 0, 1, 2);
        grid_->setRowStretch(row, 1);
    } else {
        closeGrid(grid_);
    }
    auto* sheet = new QWidget;
    // From here on grid_ is the new tab's sheet, so the rows that follow land there and no longer
    // in the main grid.
    grid_ = makeGrid(sheet);
    // The captured tab number stays valid because tabs are hidden rather than removed.
    updates_.emplace_back([this, index, tab = tabs_->addTab(sheet, {})](const WindowView& now) {
        const ControlView& view = now.controls[index];
        if (const QString text = QString::fromStdString(view.text); text != tabs_->tabText(tab))
            tabs_->setTabText(tab, text);
        if (view.visible != tabs_->isTabVisible(tab)) tabs_->setTabVisible(tab, view.visible);
        if (view.enabled != tabs_->isTabEnabled(tab)) tabs_->setTabEnabled(tab, view.enabled);
    });
}

void FormLayout::addRow(const WindowView& view, std::size_t first, std::size_t last) {
    const bool isButtonBar = view.controls[first].inButtonBar;
    // A first prompt with something after it stands in column 0 and the rest share the box in
    // column 1: of prompt, entry and "..." button, the box gets the last two. A prompt alone spans
    // both columns.
    const bool leads = !isButtonBar && view.controls[first].kind == ControlKind::Prompt && last > first + 1;
    const std::size_t firstInBox = leads ? first + 1 : first;

    auto* box = new QWidget;
    auto* line = new QHBoxLayout{box};
    line->setContentsMargins({});
    if (isButtonBar) line->addStretch();
    Growth growth = Growth::None;
    for (std::size_t index = firstInBox; index < last; ++index) {
        const ControlWidget& control = controls_[index];
        const ControlKind kind = view.controls[index].kind;
        // Text grows only at the end of its row, so as not to push its neighbours away.
        const bool isText = kind == ControlKind::Prompt || kind == ControlKind::Display;
        const Growth own = !isText ? control.growth : index + 1 == last ? Growth::Wide : Growth::None;
        if (kind == ControlKind::Prompt && index > firstInBox) line->addSpacing(8);
        line->addWidget(control.widget, own == Growth::None ? 0 : 1);
        growth = std::max(growth, own);
    }

    if (isButtonBar) {
        // Outside the scrolling body and the tabs, so the buttons stay in sight whichever tab is
        // open.
        column_->addWidget(box);
    } else {
        // A stretch of 0 takes spare width only when no widget in the row does, which keeps short
        // fields at the left.
        line->addStretch(0);
        const int row = grid_->rowCount();
        if (leads)
            grid_->addWidget(controls_[first].widget, row, 0,
                             growth == Growth::WideAndTall ? Qt::AlignTop : Qt::Alignment{});
        grid_->addWidget(box, row, leads ? 1 : 0, 1, leads ? 1 : 2);
        if (growth == Growth::WideAndTall) {
            grid_->setRowStretch(row, 1);
            roomy_ = true;
        }
    }

    updates_.emplace_back([this, box, first, firstInBox, last](const WindowView& now) {
        // The leading prompt lies outside the box and does not count, so a box whose own controls
        // are all hidden takes no room.
        bool anyInBox = false;
        for (std::size_t index = first; index < last; ++index) {
            const ControlView& control = now.controls[index];
            controls_[index].widget->setEnabled(control.enabled);
            controls_[index].widget->setVisible(control.visible);
            anyInBox = anyInBox || (control.visible && index >= firstInBox);
        }
        box->setVisible(anyInBox);
    });
}

} // namespace plov
