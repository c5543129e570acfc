// A window is rows of controls bound to fields, and handlers that block like any other code.
#pragma once

#include "runtime/desktop.h"
#include "runtime/picture.h"

#include <functional>

namespace plov {

using Handler = std::function<void()>;
using Condition = std::function<bool()>;

/// An item of a drop-down list. The field receives `value`, which is the text unless given.
struct Choice {
    Choice(const char* shown) : text{shown}, value{shown} {}
    Choice(const Text& shown) : text{shown}, value{shown} {}
    Choice(Text shown, Value stored) : text{std::move(shown)}, value{std::move(stored)} {}

    Text text;
    Value value;
};

/// Made by the functions below and refined by chaining: `entry("GLO:ANO", "@s4", GLO.ANO).onAccepted(...)`.
struct Control {
    /// Runs after the field has taken a new value, or when the button is pressed.
    Control onAccepted(Handler handler) const;

    /// A list's double click or Enter.
    Control onActivated(Handler handler) const;

    // Asked again at every redisplay.
    Control shownWhen(Condition condition) const;
    Control enabledWhen(Condition condition) const;

    /// The label that control rights know it by, where that is not "?" and the field's name.
    Control labelled(Text label) const;
    Control asDefault() const;
    Control live() const;

    ControlView view; ///< the part that does not change; handlers may switch `visible` and `enabled`
    Picture picture;
    Field field;
    std::vector<Choice> choices;
    std::function<ListRows()> rows;
    Handler accepted;
    Handler activated;
    std::vector<Condition> shownIf;
    std::vector<Condition> enabledIf;
    bool closes = false;

    /// Set by the control rights; nothing that the window does later lifts it.
    enum class Lock { None, Disabled, Hidden } lock = Lock::None;
};

Control prompt(Text text);
Control display(Text name, Picture picture, Field field);
Control entry(Text name, Picture picture, Field field);
Control spin(Text name, int minimum, int maximum, int& field);
Control checkBox(Text name, Text text, Field field);
Control dropList(Text name, std::vector<Choice> choices, Field field);
Control button(Text label, Text text, Handler pressed);

/// Ends the window as cancelled.
Control closeButton(Text label, Text text);

/// `rows` is asked again at every redisplay; `highlighted` is kept within them, and is -1 when there are none.
Control list(Text label, std::vector<ListColumn> columns, std::function<ListRows()> rows, int& highlighted);
Control tab(Text text);
Control menu(Text label, Text text);
Control menuItem(Text label, Text text, Handler chosen);

/// A control of any other kind that shows a field: Progress, Calendar, Page, Document.
Control custom(ControlKind kind, Text name, Field field);

/// Controls that stand side by side. A leading prompt lines up with those of the other rows.
struct Row {
    Row(Control only) : controls{std::move(only)} {}
    Row(std::initializer_list<Control> all) : controls{all} {}

    Row shownWhen(const Condition& condition) const;
    Row enabledWhen(const Condition& condition) const;

    std::vector<Control> controls;
};

Row operator+(Row left, const Row& right);

Row buttonBar(std::initializer_list<Control> buttons);

using Rows = std::vector<Row>;

enum class Response { None = 0, Completed = 1, Cancelled = 2 };

/// Shows the guide's page on the first of `topics` that has one.
using GuideReader = std::function<void(const std::vector<Text>& topics)>;

class Window {
public:
    Window(Desktop& desktop, Text title, const Rows& rows = {});
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void add(const Rows& rows);
    void setRole(WindowView::Role role, Icon icon = Icon::None);

    /// What Alt+F11 shows here: the guide's page on `topic`, read by `reader`. A window that lacks either takes it
    /// from the window below it on its thread, the one that opened it; a topic without a page gives way to theirs.
    void setGuide(Text topic, GuideReader reader = {});

    /// Shows the window and handles its events until it is closed.
    Response show();

    /// Shows the window and handles what has happened meanwhile, without waiting. False once it is closed.
    bool poll();

    /// Shows the window as its fields now stand, from within one of its handlers; what the person does meanwhile
    /// waits until the handler returns. Nothing before the window is first shown.
    void redisplay();

    /// Ends the window once the running handler returns.
    void close(Response response = Response::Completed);

    /// The control with that label or field name, in any letter case. There must be one.
    Control& control(TextView name);

    /// Gives a control the focus, as after refusing its value.
    void select(TextView name);

protected:
    /// One event, from first to last.
    virtual void TakeEvent(const Event& event);

    /// After the control's own handler: the place for rules that any change may set off.
    virtual void TakeAccepted(const Control& /*control*/) {}

    /// Any key but Alt+F11, which always shows the guide.
    virtual void TakeKey(TextView /*key*/) {}

private:
    WindowView view();
    Surface& surface(const WindowView& view);
    void closeSurface();
    bool store(Control& control, const Text& value);
    void readGuide() const;

    Desktop& desktop_;
    WindowView frame_;
    std::vector<Control> controls_;
    int rowCount_ = 0;
    std::unique_ptr<Surface> surface_;
    Response response_ = Response::None;
    Text guideTopic_;
    GuideReader guideReader_;
};

/// A message box with one button. The text is shown as it is; `messageLines` makes line breaks of "|".
void message(Desktop& desktop, const Text& text, const Text& caption = {}, Icon icon = Icon::Information);
Text messageLines(TextView text);

/// A question with "Sí" and "Cancelar", the latter being the default.
bool confirm(Desktop& desktop, const Text& text, const Text& caption, Icon icon = Icon::Question);

/// A question with "Sí" and "No", the latter being the default. Closing the box answers No.
bool askYesOrNo(Desktop& desktop, const Text& text, const Text& caption, Icon icon = Icon::Question);

/// The file dialog; `role` is OpenFile or SaveFile. No value when it was cancelled.
std::optional<Text> chooseFile(Desktop& desktop, WindowView::Role role, const Text& title, const Text& start,
                               const std::vector<Text>& patterns);

} // namespace plov
