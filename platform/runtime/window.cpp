/*
 * Builds controls that are tied to the caller's variables and runs windows made of them. A window
 * turns its controls into a fresh view, hands it to a surface, waits for an event, stores what was
 * typed, runs the handler and starts over until a response is set. Conditions, list rows and field
 * values are evaluated anew for each view, so handlers need only change variables. The windows
 * open on a thread are kept in a shared list, which the guide uses to look beneath the current
 * one. Message and file dialogs are windows of the same sort.
 */
#include "runtime/window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plov {
namespace {

/// The windows that this thread has on the screen, in the order it opened them: each lies over the one before it.
thread_local std::vector<const Window*> windowsOnThisThread;

// Lets the modifiers below leave their object as it was and return an altered copy, so a call
// whose result is dropped has no effect.
template <class T, class Change>
T changed(T copy, Change change) {
    change(copy);
    return copy;
}

Control bound(ControlKind kind, Text name, Picture picture, Field field) {
    const ControlView view{.kind = kind,
                           .field = name,
                           .label = '?' + name,
                           .width = static_cast<int>(picture.width()),
                           .numeric = picture.kind() == Picture::Kind::Number};
    return {.view = view, .picture = std::move(picture), .field = field};
}

Control unbound(ControlKind kind, Text label, Text text, Handler accepted = {}) {
    return {.view = {.kind = kind, .label = std::move(label), .text = std::move(text)},
            .accepted = std::move(accepted)};
}

bool allHold(const std::vector<Condition>& conditions) {
    return std::ranges::all_of(conditions, [](const Condition& holds) { return holds(); });
}

bool isVisible(const Control& control) {
    return control.view.visible && control.lock != Control::Lock::Hidden && allHold(control.shownIf);
}

bool isEnabled(const Control& control) {
    return control.view.enabled && control.lock == Control::Lock::None && allHold(control.enabledIf);
}

Text shownValue(const Control& control) {
    const Value value = control.field.get();
    switch (control.view.kind) {
    case ControlKind::CheckBox: return value.number() != 0 ? "1" : "0";
    case ControlKind::Calendar: return value.date().iso();
    case ControlKind::DropList:
        // Choices are compared as text, so a number matches a choice that holds the same number as
        // text. A value without a choice shows as empty.
        for (const Choice& choice : control.choices)
            if (choice.value.text() == value.text()) return choice.text;
        return {};
    default: return control.picture.show(value);
    }
}

ControlView viewOf(const Control& control) {
    ControlView view = control.view;
    view.visible = isVisible(control);
    view.enabled = isEnabled(control);
    for (const Choice& choice : control.choices) view.choices.push_back(choice.text);
    if (control.rows) {
        view.rows = std::make_shared<const ListRows>(control.rows());
        // The highlight is kept within the rows: with 5 rows, 9 becomes 4. With none, `last` is -1
        // and so is the highlight, a case that `std::clamp` does not allow. This writes to the
        // caller's variable, and must come before the value is read for the view.
        const int last = static_cast<int>(view.rows->size()) - 1;
        control.field.set(std::min(std::max(control.field.get().number().toInt(), 0), last));
    }
    view.value = shownValue(control);
    return view;
}

std::optional<Value> typedValue(const Control& control, const Text& typed) {
    switch (control.view.kind) {
    case ControlKind::Spin: {
        const auto number = Decimal::parse(typed);
        // The limits apply to the number as typed, before its decimals are dropped: with limits 1
        // to 5, "4.7" gives 4 but "5.5" is refused.
        if (!number || *number < control.view.minimum || *number > control.view.maximum) return std::nullopt;
        return number->truncated();
    }
    case ControlKind::Calendar: return Picture{"@d6."}.parse(typed);
    case ControlKind::DropList:
        for (const Choice& choice : control.choices)
            if (choice.text == typed) return choice.value;
        return std::nullopt;
    default: return control.picture.parse(typed);
    }
}

Control messageText(Text& text) {
    return display("MENSAJE", "", text);
}

/// A question whose other button, the default, says no.
bool answeredYes(Desktop& desktop, const Text& text, const Text& caption, Icon icon, const Control& no) {
    // A display control needs a variable it could write to, so the constant text is copied. The
    // copy must outlive the box.
    Text shown = text;
    Window box{desktop, caption};
    // Rows are added after construction because the handler of the yes button refers to the box
    // itself.
    box.add({{messageText(shown)}, buttonBar({button("?Yes", "&Sí", [&] { box.close(); }), no.asDefault()})});
    box.setRole(WindowView::Role::Message, icon);
    return box.show() == Response::Completed;
}

} // namespace

Control Control::onAccepted(Handler handler) const {
    return changed(*this, [&](Control& copy) { copy.accepted = std::move(handler); });
}

Control Control::onActivated(Handler handler) const {
    return changed(*this, [&](Control& copy) { copy.activated = std::move(handler); });
}

Control Control::shownWhen(Condition condition) const {
    // Conditions add up: the control shows only while all of them hold, along with any it had
    // before.
    return changed(*this, [&](Control& copy) { copy.shownIf.push_back(std::move(condition)); });
}

Control Control::enabledWhen(Condition condition) const {
    return changed(*this, [&](Control& copy) { copy.enabledIf.push_back(std::move(condition)); });
}

Control Control::labelled(Text label) const {
    return changed(*this, [&](Control& copy) { copy.view.label = std::move(label); });
}

Control Control::asDefault() const {
    return changed(*this, [](Control& copy) { copy.view.isDefault = true; });
}

Control Control::live() const {
    return changed(*this, [](Control& copy) { copy.view.live = true; });
}

Control prompt(Text text) {
    return unbound(ControlKind::Prompt, {}, std::move(text));
}

Control display(Text name, Picture picture, Field field) {
    return bound(ControlKind::Display, std::move(name), std::move(picture), field);
}

Control entry(Text name, Picture picture, Field field) {
    return bound(ControlKind::Entry, std::move(name), std::move(picture), field);
}

Control spin(Text name, int minimum, int maximum, int& field) {
    Control control = custom(ControlKind::Spin, std::move(name), field);
    control.view.minimum = minimum;
    control.view.maximum = maximum;
    return control;
}

Control checkBox(Text name, Text text, Field field) {
    Control control = custom(ControlKind::CheckBox, std::move(name), field);
    control.view.text = std::move(text);
    return control;
}

Control dropList(Text name, std::vector<Choice> choices, Field field) {
    Control control = custom(ControlKind::DropList, std::move(name), field);
    control.choices = std::move(choices);
    return control;
}

Control button(Text label, Text text, Handler pressed) {
    return unbound(ControlKind::Button, std::move(label), std::move(text), std::move(pressed));
}

Control closeButton(Text label, Text text) {
    Control control = button(std::move(label), std::move(text), {});
    // Ends the window as cancelled, without a handler being run.
    control.closes = true;
    return control;
}

Control list(Text label, std::vector<ListColumn> columns, std::function<ListRows()> rows, int& highlighted) {
    Control control = unbound(ControlKind::List, std::move(label), {});
    control.view.columns = std::move(columns);
    control.rows = std::move(rows);
    // Binds the caller's variable, which must outlive the control; each view may correct it to fit
    // the rows.
    control.field = highlighted;
    return control;
}

Control tab(Text text) {
    return unbound(ControlKind::Tab, {}, std::move(text));
}

Control menu(Text label, Text text) {
    return unbound(ControlKind::Menu, std::move(label), std::move(text));
}

Control menuItem(Text label, Text text, Handler chosen) {
    return unbound(ControlKind::MenuItem, std::move(label), std::move(text), std::move(chosen));
}

Control custom(ControlKind kind, Text name, Field field) {
    return bound(kind, std::move(name), {}, field);
}

Row Row::shownWhen(const Condition& condition) const {
    return changed(*this, [&](Row& copy) {
        // Reaches just the controls that the row has now, so those joined later with `+` are not
        // bound by the condition.
        for (Control& control : copy.controls) control.shownIf.push_back(condition);
    });
}

Row Row::enabledWhen(const Condition& condition) const {
    return changed(*this, [&](Row& copy) {
        for (Control& control : copy.controls) control.enabledIf.push_back(condition);
    });
}

Row operator+(Row left, const Row& right) {
    left.controls.insert(left.controls.end(), right.controls.begin(), right.controls.end());
    return left;
}

Row buttonBar(std::initializer_list<Control> buttons) {
    Row row{buttons};
    // Marks the buttons as belonging to the window as a whole; `view` then leaves them out of the
    // tab or menu that comes before them.
    for (Control& control : row.controls) control.view.inButtonBar = true;
    return row;
}

Window::Window(Desktop& desktop, Text title, const Rows& rows) : desktop_{desktop}, frame_{.title = std::move(title)} {
    add(rows);
}

Window::~Window() {
    // Also takes the window off the thread's list, which would otherwise keep a pointer to a
    // destroyed object.
    closeSurface();
}

void Window::add(const Rows& rows) {
    for (const Row& row : rows) {
        // The window holds copies, and row numbers run on from one call to the next. Growing
        // `controls_` can move its elements, so a reference from `control` must not be used after
        // more rows are added.
        for (const Control& control : row.controls) controls_.emplace_back(control).view.row = rowCount_;
        ++rowCount_;
    }
}

void Window::setRole(WindowView::Role role, Icon icon) {
    frame_.role = role;
    frame_.icon = icon;
}

void Window::setGuide(Text topic, GuideReader reader) {
    guideTopic_ = std::move(topic);
    guideReader_ = std::move(reader);
}

Response Window::show() {
    // A window that already has a response does not open: it returns that response at once, as
    // nothing here resets it.
    while (response_ == Response::None) {
        const WindowView current = view();
        TakeEvent(surface(current).wait(current));
    }
    closeSurface();
    return response_;
}

bool Window::poll() {
    const WindowView current = view();
    // Handles one event at most and returns whether the window goes on. Unlike `show`, it leaves
    // the surface open at the end, until the window is destroyed or `show` is called.
    if (const auto event = surface(current).poll(current)) TakeEvent(*event);
    return response_ == Response::None;
}

Surface& Window::surface(const WindowView& view) {
    // The surface opens with the first view, and only then does the window join the list, so a
    // failed opening leaves no entry behind.
    if (!surface_) {
        surface_ = desktop_.open(view);
        windowsOnThisThread.push_back(this);
    }
    return *surface_;
}

void Window::closeSurface() {
    if (!surface_) return;
    surface_.reset();
    // Removed by address rather than from the end, since windows that are polled need not close in
    // the reverse order of opening.
    std::erase(windowsOnThisThread, this);
}

void Window::readGuide() const {
    std::vector<Text> topics;
    GuideReader reader;
    const auto consult = [&](const Window& window) {
        if (!isBlank(window.guideTopic_)) topics.push_back(window.guideTopic_);
        // Topics are gathered from each window, but the reader is the first one found, so the
        // nearest window decides.
        if (!reader) reader = window.guideReader_;
    };
    consult(*this);
    const auto self = std::ranges::find(windowsOnThisThread, this);
    // A reverse iterator made from a position refers to the element before it, so the walk starts
    // just below this window. With A, B and C opened in that order, a call from B consults B and
    // then A, not C.
    for (auto below = std::make_reverse_iterator(self); below != windowsOnThisThread.rend(); ++below) consult(**below);
    if (reader) reader(topics);
}

void Window::redisplay() {
    if (!surface_) return;
    // Building a view uses up the requested focus, so it is set aside here and put back
    // afterwards.
    const int focus = std::exchange(frame_.focus, -1);
    surface_->show(view());
    frame_.focus = focus; // for the next wait, once the handler is done
}

void Window::close(Response response) {
    // Merely notes the response. The handler that called this runs to its end, and the loop in
    // `show` then stops and closes the surface.
    response_ = response;
}

Control& Window::control(TextView name) {
    for (Control& control : controls_)
        if (sameIgnoringCase(control.view.label, name) || sameIgnoringCase(control.view.field, name)) return control;
    // A wrong name is a programming error, not a case to test for.
    throw std::logic_error{"La ventana " + frame_.title + " no tiene el control " + Text{name}};
}

void Window::select(TextView name) {
    // Stored as an index and applied by the next view that waits for an event.
    frame_.focus = static_cast<int>(&control(name) - controls_.data());
}

WindowView Window::view() {
    WindowView view = frame_;
    // The copy above has taken the focus along; clearing it here makes each request count once, so
    // later views do not pull the user back.
    frame_.focus = -1;
    std::optional<ControlView> container; // the tab or menu that the controls lie on
    for (const Control& control : controls_) {
        // The reference holds only until the next control is added, which may move the others. For
        // that reason the container is kept as a copy.
        ControlView& shown = view.controls.emplace_back(viewOf(control));
        if (shown.kind == ControlKind::Tab || shown.kind == ControlKind::Menu) {
            container = shown;
        } else if (container && !shown.inButtonBar) {
            // Controls follow the last tab or menu before them: if it is hidden or disabled, so
            // are they. Those ahead of the first one depend on themselves alone.
            shown.visible = shown.visible && container->visible;
            shown.enabled = shown.enabled && container->enabled;
        }
    }
    return view;
}

bool Window::store(Control& control, const Text& value) {
    if (const auto typed = typedValue(control, value)) {
        control.field.set(*typed);
        return true;
    }
    const bool isDate = control.picture.kind() == Picture::Kind::Day || control.view.kind == ControlKind::Calendar;
    message(desktop_, isDate ? "Fecha no válida (día.mes.año): " + value : "Valor no válido: " + value, "Atencion");
    // Sends the user back to the faulty entry. The variable keeps its old value, and the false
    // result keeps the handler from running.
    frame_.focus = static_cast<int>(&control - controls_.data());
    return false;
}

void Window::TakeEvent(const Event& event) {
    if (event.type == Event::Type::Close) return close(Response::Cancelled);
    if (event.type == Event::Type::Key) return event.value == "Alt+F11" ? readGuide() : TakeKey(event.value);

    // `at` throws on an index outside the controls; a negative one becomes huge in the cast and is
    // caught too.
    Control& control = controls_.at(static_cast<std::size_t>(event.control));
    // An event can overtake the redisplay that hides or disables its control.
    if (!isVisible(control) || !isEnabled(control)) return;
    // The value is stored before any handler runs, so the handler sees the new contents of the
    // variable. A pressed button brings no value to store.
    if (event.type != Event::Type::Pressed && !store(control, event.value)) return;
    if (control.closes) return close(Response::Cancelled);
    // Activation runs its own handler instead of the accepting one, not as well as it.
    if (const Handler& handler = event.type == Event::Type::Activated ? control.activated : control.accepted) handler();
    TakeAccepted(control);
}

void message(Desktop& desktop, const Text& text, const Text& caption, Icon icon) {
    Text shown = text;
    Window box{desktop, caption, {{messageText(shown)}, buttonBar({closeButton("?OK", "Aceptar").asDefault()})}};
    box.setRole(WindowView::Role::Message, icon);
    // The response is of no interest: the only button closes the box, as does dismissing it.
    box.show();
}

Text messageLines(TextView text) {
    return replaceAll(text, "|", "\n");
}

bool confirm(Desktop& desktop, const Text& text, const Text& caption, Icon icon) {
    // The caller gets true only from the yes button; the default button and closing the box both
    // mean no.
    return answeredYes(desktop, text, caption, icon, closeButton("?Cancel", "Cancelar"));
}

bool askYesOrNo(Desktop& desktop, const Text& text, const Text& caption, Icon icon) {
    return answeredYes(desktop, text, caption, icon, closeButton("?No", "&No"));
}

std::optional<Text> chooseFile(Desktop& desktop, WindowView::Role role, const Text& title, const Text& start,
                               const std::vector<Text>& patterns) {
    Text path = start;
    Control name = entry("ARCHIVO", "@s", path);
    // The patterns go straight into the view. The control has no choices of its own, so `viewOf`
    // appends nothing to them.
    name.view.choices = patterns;
    Window dialog{desktop, title};
    dialog.add(
        {{name}, buttonBar({button("?Ok", "Aceptar", [&] { dialog.close(); }), closeButton("?Cancel", "Cancelar")})});
    dialog.setRole(role);
    // Accepting a blank name counts the same as cancelling.
    if (dialog.show() != Response::Completed || isBlank(path)) return std::nullopt;
    return path;
}

} // namespace plov
