/*
 * Shows one window of the model as a dialog and turns what the person does into events on the
 * queue. present brings each new view into the widgets with reports muted; in the other direction
 * widgets, menu and keys go through report, which first commits half-typed entries so that their
 * changes precede the event. Keys reach takeKey by the event filter on each control or by the
 * dialog's own keyPressEvent. Controls go by their index in the view, so each presented view must
 * have the same controls in the same order.
 */
#include "qt/form_dialog.h"

#include "qt/list_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScopedValueRollback>

#include <algorithm>

namespace plov {
namespace {

using Type = Event::Type;

bool isText(const ControlView& control) {
    return control.kind == ControlKind::Prompt || control.kind == ControlKind::Display;
}

// These turn their own pages with PgUp and PgDown.
bool pagesItself(ControlKind kind) {
    return kind == ControlKind::List || kind == ControlKind::Calendar || kind == ControlKind::Document;
}

} // namespace

// The members are built in the order of the header: makeControls reads view_, and the layout then
// arranges the finished controls. muted_ starts true, so nothing is reported before the
// constructor ends.
FormDialog::FormDialog(const WindowView& view, EventQueue& events, QWidget* parent)
    : QDialog{parent}, events_{events}, view_{view}, controls_{makeControls()}, layout_{
                                                                                    *this, view, controls_,
                                                                                    [this](int item) {
                                                                                        report({Type::Pressed, item});
                                                                                    }} {
    // A window of its own thread stands alone. One opened over another is a dialog, which the window manager keeps
    // above the window it waits on; a page may still fill the screen.
    if (parent == nullptr && view.role == WindowView::Role::Form)
        setWindowFlags(Qt::Window);
    else if (find(ControlKind::Page) >= 0)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    chainControls();
    muted_ = false;
}

FormDialog::~FormDialog() {
    // A widget that loses the focus while it is destroyed may still commit its text; muting keeps
    // that out of the queue.
    muted_ = true;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); // while what they call back is still here
}

void FormDialog::present(const WindowView& view) {
    const QScopedValueRollback mute{muted_, true};
    // A view that sets the focus overrules the person: queued events are dropped and typing gives
    // way to the view's values. Otherwise a control with unreported typing, or with a change still
    // queued, keeps what it shows, since this view does not know of it yet.
    const bool refocus = view.focus >= 0;
    if (refocus) events_.clear();
    view_ = view;
    setWindowTitle(QString::fromStdString(view.title));
    for (int index = 0; index < std::ssize(controls_); ++index) {
        const ControlWidget& control = controls_[index];
        control.showContent(view.controls[index]);
        const bool personIsAhead = !refocus && (control.isEdited() || events_.holdsChangeOf(index));
        if (!personIsAhead) control.showValue(view.controls[index].value);
    }
    // Rows are hidden and shown before the window is sized, or fit would measure the old ones.
    layout_.update(view);
    if (!isVisible()) layout_.fit();
    if (refocus || !isVisible()) focusControl(refocus ? view.focus : firstFocus());
}

std::vector<ControlWidget> FormDialog::makeControls() {
    std::vector<ControlWidget> controls;
    for (const ControlView& view : view_.controls) {
        const int index = static_cast<int>(controls.size());
        controls.push_back(makeControlWidget(view, [this, index](Type type, const Text& value) {
            report({type, index, value});
        }));
        QWidget* widget = controls.back().widget;
        if (widget == nullptr) continue;
        widget->setObjectName(QString::fromStdString(view.label));
        widget->setToolTip(QString::fromStdString(view.tip));
        widget->installEventFilter(this);
    }
    return controls;
}

// Tab follows the order of the controls, and a prompt's accelerator leads to the control after it.
void FormDialog::chainControls() {
    QWidget* previous = nullptr;
    QLabel* prompt = nullptr;
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        QWidget* widget = controls_[index].widget;
        if (view_.controls[index].kind == ControlKind::Prompt) prompt = static_cast<QLabel*>(widget);
        if (widget == nullptr || isText(view_.controls[index])) continue;
        // The exchange clears the prompt, so it leads only to the first control after it: in
        // prompt, entry, button, the entry becomes the buddy.
        if (prompt != nullptr) std::exchange(prompt, nullptr)->setBuddy(widget);
        if (previous != nullptr) setTabOrder(previous, widget);
        if (widget->focusPolicy() != Qt::NoFocus) previous = widget;
    }
}

void FormDialog::report(Event event) {
    if (muted_) return;
    // Typing first, then the event: for a half-typed entry and a click on a button, the queue gets
    // Changed and then Pressed.
    commitEdits();
    events_.push(std::move(event));
}

void FormDialog::commitEdits() {
    for (const ControlWidget& control : controls_) control.commit();
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    if (const auto* bar = qobject_cast<QMenuBar*>(watched)) {
        // The bar keeps the focus after a choice, and would swallow the Escape that leaves the window.
        const bool leaves = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && bar->activeAction() == nullptr;
        if (leaves) reject();
        return leaves;
    }
    if (event->type() == QEvent::KeyPress) return takeKey(*static_cast<QKeyEvent*>(event));
    // A double click on a button is one press, except where quick clicks leaf through pages.
    return event->type() == QEvent::MouseButtonDblClick && watched->inherits("QPushButton") &&
           find(ControlKind::Page) < 0;
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    if (!takeKey(*event)) QDialog::keyPressEvent(event);
}

// Leaving abandons a half-typed entry, whose refusal would otherwise keep the window open.
void FormDialog::reject() {
    // Goes past report, which would commit the entry. QDialog::reject is not called, so closing
    // the window is left to whoever takes the event.
    events_.push({Type::Close});
}

bool FormDialog::takeKey(QKeyEvent& key) {
    const int control = focused();
    const int code = key.key();
    const bool pages = code == Qt::Key_PageUp || code == Qt::Key_PageDown;
    const int list = find(ControlKind::List);

    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        // A held Enter counts once; its repeats are swallowed.
        if (!key.isAutoRepeat()) takeEnter(control);
    } else if ((code == Qt::Key_F11 || code == Qt::Key_F12) && key.modifiers() == Qt::AltModifier) {
        report({Type::Key, -1, code == Qt::Key_F11 ? "Alt+F11" : "Alt+F12"});
    } else if ((pages || code == Qt::Key_Up || code == Qt::Key_Down) && list >= 0 && control >= 0 && control != list &&
               view_.controls[control].live) {
        // From a live entry, the arrow and page keys move the list while the person keeps typing.
        // Calling event() directly avoids the dialog's own filter on the list, which would lead
        // back here without end; the cast is needed because QWidget makes event protected.
        static_cast<QObject*>(controls_[list].widget)->event(&key);
        // Qt offers an unaccepted key to the parent next, even after a filter took it, and the
        // list may have ignored this one.
        key.accept();
    } else if (pages && (control < 0 || !pagesItself(view_.controls[control].kind))) {
        report({Type::Key, -1, code == Qt::Key_PageUp ? "PgUp" : "PgDown"});
    } else {
        return false;
    }
    return true;
}

void FormDialog::takeEnter(int control) {
    const ControlKind kind = control < 0 ? ControlKind::Prompt : view_.controls[control].kind;
    if (kind == ControlKind::Button) return report({Type::Pressed, control});
    if (kind == ControlKind::List) {
        const int row = static_cast<ListView*>(controls_[control].widget)->highlighted();
        if (row >= 0) report({Type::Activated, control, std::to_string(row)});
        return;
    }
    if (const int button = defaultButton(); button >= 0) return report({Type::Pressed, button});
    // No event follows on this path, so nothing else would commit the typing before the focus
    // moves.
    commitEdits();
    if (const int page = find(ControlKind::Page); page >= 0) return focusControl(page);
    // From entry to entry, past the lookup buttons between them, and drawn as Tab would draw it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Bounded by the number of controls, so a window with only small buttons cannot loop forever.
    // From an entry with "..." beside it, the first step lands on that button and the second on
    // the control after it.
    for (std::size_t step = 0; step < controls_.size() && focusNextChild(); ++step)
        if (focused() < 0 || !isSmallButton(view_.controls[focused()])) break;
}

void FormDialog::focusControl(int control) {
    QWidget* widget = control < 0 ? nullptr : controls_[control].widget;
    if (widget == nullptr) return;
    // A widget on a hidden tab cannot take the focus, so its tab comes forward first.
    layout_.reveal(widget);
    setAttribute(Qt::WA_KeyboardFocusChange); // where the window puts the focus, the person must see it
    widget->clearFocus();                     // taking it anew selects an entry's text
    widget->setFocus(Qt::TabFocusReason);
}

int FormDialog::firstFocus() const {
    if (const int page = find(ControlKind::Page); page >= 0) return page;
    const int first = find([](const ControlView& control) {
        return !isText(control) && control.kind != ControlKind::Tab && control.kind != ControlKind::Menu &&
               control.kind != ControlKind::MenuItem && control.kind != ControlKind::Progress;
    });
    const int usual = defaultButton();
    // When nothing before the button bar can take the focus, the default button gets it: with Yes
    // and No in the bar and No as default, No is chosen, not Yes.
    return first >= 0 && usual >= 0 && view_.controls[first].inButtonBar ? usual : first;
}

int FormDialog::defaultButton() const {
    return find([](const ControlView& control) { return control.isDefault; });
}

int FormDialog::focused() const {
    const auto found = std::ranges::find_if(controls_, [focus = focusWidget()](const ControlWidget& control) {
        // The focus may sit in an inner part, such as the calendar's day table; isAncestorOf is
        // also true for the widget itself and false for null.
        return control.widget != nullptr && control.widget->isAncestorOf(focus);
    });
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

// The first such control that the person can use, or -1.
int FormDialog::find(const std::function<bool(const ControlView&)>& wanted) const {
    const auto found = std::ranges::find_if(view_.controls, [&](const ControlView& control) {
        return control.visible && control.enabled && wanted(control);
    });
    return found == view_.controls.end() ? -1 : static_cast<int>(found - view_.controls.begin());
}

int FormDialog::find(ControlKind kind) const {
    return find([kind](const ControlView& control) { return control.kind == kind; });
}

} // namespace plov
