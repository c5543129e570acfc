/*
 * Reads a script into steps, and turns a step into the event that a person would have caused in a
 * given window. parseScript works line by line and gives each step its place for error messages.
 * eventFor has three outcomes that Player relies on: an event; nothing when the window has no such
 * control or list, so that another window can be tried; and a Failure when the target is there but
 * cannot take the step. Names from the script and from the window are both put through nameForm
 * before they are compared.
 */
#include "player/script.h"

#include "runtime/files.h"
#include "runtime/value.h"

#include <algorithm>
#include <map>

namespace plov {
namespace {

using Verb = Step::Verb;
using enum ControlKind;

Text unquoted(TextView written) {
    const Text text = trim(written);
    // A lone quote is shorter than 2 and stays. Blanks inside the quotes survive, because the trim
    // comes before their removal.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// After a step, only a "#" that stands alone and outside quotes starts a comment: values may hold one.
Text withoutComment(TextView written) {
    // The added blank lets a `#` at the very end match the search for ` # `. `set Nota #5 #
    // prueba` gives `set Nota #5`, since no blank follows the first `#`.
    const Text line = trim(replaceAll(replaceAll(written, "\t", " "), "\r", "")) + ' ';
    if (line.starts_with('#')) return {};
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        if (!quoted && line.compare(at, 3, " # ") == 0) return trim(line.substr(0, at));
    }
    return trim(line);
}

Step parseStep(const Text& line, const Text& place) {
    static const std::map<Text, Verb> verbs{{"OPEN", Verb::Open}, {"SET", Verb::Set}, {"PRESS", Verb::Press},
                                            {"PICK", Verb::Pick}, {"KEY", Verb::Key}, {"CLOSE", Verb::Close}};
    const Text word = line.substr(0, line.find(' '));
    const Text rest = trim(line.substr(word.size()));
    const auto found = verbs.find(upper(word));
    // Close must stand alone and the other verbs need an argument, so a step is valid only when
    // both conditions are equal.
    if (found == verbs.end() || rest.empty() != (found->second == Verb::Close))
        throw Failure{place + ": paso no válido: " + line};
    // Set keeps its quotes, because set() has yet to find where the name ends and the value
    // begins.
    return {found->second, found->second == Verb::Set ? rest : unquoted(rest), place};
}

Text nameForm(TextView name) {
    // Drops the shortcut marks, the outer blanks and one final colon, so `&Nomina :` and `Nomina`
    // come out alike.
    Text form = searchForm(trim(replaceAll(name, "&", "")));
    if (form.ends_with(':')) form.pop_back();
    return trim(form);
}

bool usable(const ControlView& control) {
    return control.visible && control.enabled;
}

/// The control of one of those kinds with that name. Of several, one that can be used, then the one named most exactly.
std::optional<std::size_t> findControl(const WindowView& window, TextView name, const std::vector<ControlKind>& kinds) {
    const Text wanted = nameForm(name);
    // An empty name would otherwise match a control that lacks a field, label or text.
    if (wanted.empty()) return std::nullopt;
    // The key is unusable first, then the position in `names`. A usable control matched by its
    // prompt, {false, 3}, thus comes before a hidden one matched by its field, {true, 0}. With
    // equal keys try_emplace keeps the control that comes first in the window.
    std::map<std::pair<bool, std::ptrdiff_t>, std::size_t> matches;
    for (std::size_t index = 0; index < window.controls.size(); ++index) {
        const ControlView& control = window.controls[index];
        if (std::ranges::find(kinds, control.kind) == kinds.end()) continue;
        const bool prompted = index > 0 && window.controls[index - 1].kind == Prompt;
        const std::vector<Text> names{control.field, control.label, control.text,
                                      prompted ? window.controls[index - 1].text : "",
                                      replaceAll(control.label, "?", "")};
        if (const auto match = std::ranges::find(names, wanted, nameForm); match != names.end())
            matches.try_emplace({!usable(control), match - names.begin()}, index);
    }
    if (matches.empty()) return std::nullopt;
    const ControlView& best = window.controls[matches.begin()->second];
    // Usable matches sort first, so an unusable best one means that there is no other. The Failure
    // tells the reason and also ends the search in other windows.
    if (!usable(best))
        throw Failure{concat("el control ", name, best.visible ? " está deshabilitado" : " está oculto")};
    return matches.begin()->second;
}

Text typedInto(const ControlView& control, const Text& value) {
    if (control.kind == CheckBox && value != "1" && value != "0")
        throw Failure{"una casilla admite 1 o 0, no \"" + value + '"'};
    if (control.kind == DropList) {
        // The exact text wins over the looser match by nameForm. Either way the choice's own
        // spelling is returned, not the script's.
        auto choice = std::ranges::find(control.choices, value);
        if (choice == control.choices.end()) choice = std::ranges::find(control.choices, nameForm(value), nameForm);
        if (choice != control.choices.end()) return *choice;
        throw Failure{'"' + value + "\" no está entre las opciones: " + join(control.choices, ", ")};
    }
    // A width of 0 sets no limit.
    return control.width > 0 ? cut(value, static_cast<std::size_t>(control.width)) : value;
}

/// A file to open is picked from what the dialog lists: the files that one of its masks shows.
void checkListed(const Text& path, const std::vector<Text>& masks) {
    if (masks.empty()) return;
    // A backslash does not separate folders in a POSIX path, so Windows spelling is converted
    // before the masks are tried.
    const Path file{replaceAll(path, "\\", "/")};
    if (std::ranges::any_of(masks, [&file](const Text& mask) { return FileMask{mask}.shows(file); })) return;
    throw Failure{'"' + path + "\" no aparece con ningún filtro: " + join(masks, ", ")};
}

/// Both the name and the value may hold blanks, so the longest name that the window knows is taken.
std::optional<Event> set(const Text& argument, const WindowView& window) {
    // Starts with the whole argument and steps back one blank at a time: `Tipo Nom 01` is tried
    // whole, then `Tipo Nom`, which leaves `01` as the value. If the whole argument is a name, the
    // value is empty. The argument is trimmed, so `end` never becomes 0 and `end - 1` cannot wrap.
    for (std::size_t end = argument.size(); end != Text::npos; end = argument.rfind(' ', end - 1)) {
        const Text name = unquoted(argument.substr(0, end));
        if (const auto index = findControl(window, name, {Entry, Spin, CheckBox, DropList, Calendar})) {
            const ControlView& control = window.controls[*index];
            const Text value = typedInto(control, unquoted(argument.substr(end)));
            // In this role the choices of the control are the file masks.
            if (window.role == WindowView::Role::OpenFile) checkListed(value, control.choices);
            return Event{Event::Type::Changed, static_cast<int>(*index), value};
        }
    }
    return std::nullopt;
}

std::optional<Event> press(const Text& name, const WindowView& window) {
    const auto index = findControl(window, name, {Button, MenuItem, Tab, CheckBox});
    if (!index) return std::nullopt;
    const ControlView& control = window.controls[*index];
    if (control.kind != CheckBox) return Event{Event::Type::Pressed, static_cast<int>(*index)};
    // Pressing a check box toggles it: `1` becomes `0`, and anything else becomes `1`.
    return Event{Event::Type::Changed, static_cast<int>(*index), control.value == "1" ? "0" : "1"};
}

bool rowReads(const std::vector<Text>& cells, const Text& text) {
    // Grows from cell to cell. A row `01`, `Mensual`, `Activa` is found by any one cell or by `01
    // Mensual`, but not by `Mensual Activa`.
    Text leading;
    return std::ranges::any_of(cells, [&](const Text& cell) {
        appendTo(leading, " ", trim(cell));
        return trim(cell) == text || leading == text;
    });
}

std::optional<Event> pick(const Text& text, const WindowView& window) {
    bool hasList = false;
    for (std::size_t index = 0; index < window.controls.size(); ++index) {
        const ControlView& list = window.controls[index];
        if (list.kind != List || !usable(list)) continue;
        hasList = true;
        const auto row = std::ranges::find_if(*list.rows, [&](const auto& cells) { return rowReads(cells, text); });
        // The event carries the row's index from 0 as text, so the third row gives `2`.
        if (row != list.rows->end())
            return Event{Event::Type::Changed, static_cast<int>(index), concat(row - list.rows->begin())};
    }
    // Reached when the window has a usable list but none holds the row. Without such a list the
    // result is empty, and the caller can try another window.
    if (hasList) throw Failure{"la lista de \"" + window.title + "\" no tiene la fila " + text};
    return std::nullopt;
}

Event key(const Text& name) {
    // Esc becomes a Close event, not a key. The other keys match in any case but are sent in the
    // spelling listed below.
    if (sameIgnoringCase(name, "Esc")) return {Event::Type::Close};
    for (const char* known : {"Alt+F11", "Alt+F12", "PgUp", "PgDown"})
        if (sameIgnoringCase(name, known)) return {.type = Event::Type::Key, .value = known};
    throw Failure{"tecla desconocida: " + name};
}

} // namespace

Script parseScript(const Text& name, TextView text) {
    if (constexpr TextView byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    Script script;
    int number = 0;
    for (const Text& written : split(text, '\n')) {
        // Counted before blank and comment lines are dropped, so the place agrees with the line in
        // the script.
        ++number;
        if (const Text line = withoutComment(written); !line.empty())
            script.push_back(parseStep(line, concat(name, ":", number)));
    }
    return script;
}

std::optional<Event> eventFor(const Step& step, const WindowView& window) {
    switch (step.verb) {
    case Verb::Set: return set(step.argument, window);
    case Verb::Press: return press(step.argument, window);
    case Verb::Pick: return pick(step.argument, window);
    case Verb::Key: return key(step.argument);
    // Meant for Close. Player starts Open steps itself and does not deliver them to a window.
    default: return Event{Event::Type::Close};
    }
}

} // namespace plov
