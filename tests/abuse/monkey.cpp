#include "abuse/monkey.h"

#include <algorithm>

namespace plov {
namespace {

// Relative and without "..", since some of them end up as file names.
const std::vector<Text> hostileTexts{
    "'",     "' OR ''='", "%",      "_%",         "a;b",        "'; DROP TABLE EMP; --",
    "\"x\"", "Ñandú",     "a\\",    "$1",         "{sql}",      "-1",
    "",      "0",         "zzzz",   "9999",       "1",          "01",
    "12",    "2024",      "202401", "31.12.2024", "01.01.2024", Text(300, 'x'),
    "=1+1",  "<&>"};

template <class Wanted>
std::vector<int> usable(const WindowView& view, Wanted wanted) {
    std::vector<int> found;
    for (int index = 0; const ControlView& control : view.controls) {
        if (control.visible && control.enabled && wanted(control)) found.push_back(index);
        ++index;
    }
    return found;
}

bool leaves(const ControlView& control) {
    const Text text = replaceAll(control.text, "&", "");
    return text == "Salir" || text == "Cancelar" || text == "Cerrar";
}

bool isCommand(const ControlView& control) {
    return (control.kind == ControlKind::Button && control.inButtonBar && !leaves(control)) ||
           control.kind == ControlKind::MenuItem;
}

bool isInput(const ControlView& control) {
    using enum ControlKind;
    if (control.kind == Button) return !control.inButtonBar;
    if (control.kind == List) return !control.rows->empty();
    if (control.kind == DropList) return !control.choices.empty();
    return control.kind == Entry || control.kind == Spin || control.kind == CheckBox;
}

} // namespace

class Monkey::Played : public Surface {
public:
    explicit Played(Monkey& monkey) : monkey_{monkey} { ++monkey_.depth_; }
    ~Played() override { --monkey_.depth_; }

    Event wait(const WindowView& view) override { return monkey_.act(view, events_++); }

    std::optional<Event> poll(const WindowView& /*view*/) override { return std::nullopt; }

    void show(const WindowView& /*view*/) override {}

private:
    Monkey& monkey_;
    int events_ = 0;
};

void Monkey::wake(unsigned seed, int events) {
    random_.seed(seed);
    eventsLeft_ = events;
}

std::unique_ptr<Surface> Monkey::open(const WindowView& view) {
    if (view.icon == Icon::Stop) stopMessages.push_back(view.controls.front().value);
    if (view.role == WindowView::Role::Progress) ++reportsStarted;
    return std::make_unique<Played>(*this);
}

Event Monkey::act(const WindowView& view, int eventsSoFar) {
    const bool isOutermost = depth_ == 1;
    const std::vector<int> commands = usable(view, isCommand);
    const std::vector<int> inputs = usable(view, isInput);
    // It stays in the first window, and is quick to leave those that open over it.
    if (--eventsLeft_ < 0 || (commands.empty() && inputs.empty()) || (!isOutermost && eventsSoFar > 12))
        return {Event::Type::Close};
    const bool isDialog = std::ranges::any_of(view.controls, &ControlView::isDefault);
    if (!isOutermost && below(isDialog ? 8 : 5) == 0) return {Event::Type::Close};
    if (inputs.empty() || (!commands.empty() && below(isOutermost ? 5 : 2) == 0))
        return {Event::Type::Pressed, commands[below(commands.size())]};
    return change(view, inputs[below(inputs.size())]);
}

Event Monkey::change(const WindowView& view, int index) {
    const ControlView& control = view.controls[static_cast<std::size_t>(index)];
    const auto to = [&](Text value) { return Event{Event::Type::Changed, index, std::move(value)}; };
    switch (control.kind) {
    case ControlKind::Button: return {Event::Type::Pressed, index};
    case ControlKind::CheckBox: return to(control.value == "1" ? "0" : "1");
    case ControlKind::DropList: return to(control.choices[below(control.choices.size())]);
    case ControlKind::List: return to(std::to_string(below(control.rows->size())));
    case ControlKind::Spin: return to(std::to_string(control.minimum + 1));
    default: return to(hostileTexts[below(hostileTexts.size())]);
    }
}

} // namespace plov
