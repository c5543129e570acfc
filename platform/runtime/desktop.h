// What a front end (Qt, or the script player) is asked to do. It sees a window only as a picture of its present
// state, and answers with what the person did; it never touches the module's fields.
#pragma once

#include "runtime/files.h"
#include "runtime/text.h"

#include <functional>
#include <memory>
#include <optional>

namespace plov {

enum class ControlKind {
    Prompt,   ///< fixed text
    Display,  ///< a value that cannot be edited
    Entry,    ///< typed text
    Spin,     ///< a whole number from `minimum` to `maximum`
    CheckBox, ///< value "1" or "0"
    DropList, ///< value is one of `choices`, or blank
    Button,
    List, ///< `rows` under `columns`; value is the highlighted row's index, from 0
    Tab,  ///< the rows after it, up to the next tab or the button bar, lie on this tab
    Menu, ///< the menu items after it belong to it
    MenuItem,
    Progress, ///< value is a percentage, or -1 while the total is unknown
    Calendar, ///< a month to pick a day from; value is YYYY-MM-DD
    Page,     ///< a report page; value is its page file, `text` the zoom: a percentage, "Ancho" or "Página"
    Document, ///< long text to read; value is Markdown
};

struct ListColumn {
    Text heading;
    int width = 10; ///< in characters
    bool operator==(const ListColumn&) const = default;
};

using ListRows = std::vector<std::vector<Text>>;

struct ControlView {
    ControlKind kind = ControlKind::Prompt;
    Text field; ///< "GLO:TIPO_NOM"
    Text label; ///< "?CallLookup"
    Text text;  ///< "&" marks an accelerator
    Text value;
    Text tip;      ///< shown while the pointer rests on it
    int width = 0; ///< the most characters that an entry takes; 0 is no limit
    bool numeric = false;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false; ///< the button that Enter presses
    bool live = false;      ///< an entry that reports every keystroke
    int minimum = 0;
    int maximum = 0;
    std::vector<Text> choices;
    std::vector<ListColumn> columns;
    std::shared_ptr<const ListRows> rows;
    int row = 0;              ///< controls with the same number stand side by side, in order
    bool inButtonBar = false; ///< at the window's foot, outside any tab
};

/// Halt shows the same sign as Stop, but only Stop tells of a failure.
enum class Icon { None, Information, Question, Exclamation, Halt, Stop };

struct WindowView {
    enum class Role {
        Form,
        Message,  ///< a Display with the text, then its buttons; Icon::Stop marks a failure
        Progress, ///< only polled
        /// An Entry with the path, whose `choices` are masks ("Historicos (*.his)", "*.xlsx"), then "Aceptar" and
        /// "Cancelar". The file opened is one that a mask shows.
        OpenFile,
        SaveFile, ///< likewise, for a file that need not exist
    };

    Role role = Role::Form;
    Text title;
    Icon icon = Icon::None;
    std::vector<ControlView> controls; ///< the same controls in every view of one window

    /// The control that must take the focus now, or -1. What the person did after the last event taken no longer
    /// counts then: a click on "Aceptar" does not outlive the refusal of the entry it left.
    int focus = -1;
};

struct Event {
    enum class Type {
        Changed,   ///< `control` now holds `value`: an entry was edited and left, a box ticked, a row highlighted
        Pressed,   ///< a button or a menu item
        Activated, ///< double click or Enter on row `value` of a list
        Key,       ///< `value` is "Alt+F11", "Alt+F12", "PgUp" or "PgDown"
        Close,     ///< the close box, Esc, or the program is ending
    };

    Type type = Type::Close;
    int control = -1;
    Text value;
};

/// One window on the screen, until the object ends. Used only by the thread that opened it.
class Surface {
public:
    virtual ~Surface() = default;

    /// Shows the new state and blocks until the person does something.
    virtual Event wait(const WindowView& view) = 0;

    /// Shows the new state and returns at once.
    virtual std::optional<Event> poll(const WindowView& view) = 0;

    /// Shows the new state and returns at once, leaving what the person did for the next wait or poll.
    virtual void show(const WindowView& view) = 0;
};

/// Safe across threads. Once the program is ending, every wait and poll answers Close.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The window lies over the one that the calling thread opened last, and blocks that one alone.
    virtual std::unique_ptr<Surface> open(const WindowView& view) = 0;

    /// Runs `work` on a thread of its own. The front end ends only after all its threads have.
    virtual void start(std::function<void()> work) = 0;

    /// Opens a document with `program` (no shell, the path as one argument), or with the desktop's default program
    /// when that is blank. Above 32 is success; 2 file not found, 3 path not found, 5 access denied, 8 out of memory,
    /// 11 not a program, 31 no program for this file.
    virtual int launch(const Path& document, const Text& program) = 0;

    virtual void copyToClipboard(const Text& text) = 0;

    // Notices, for a front end that keeps a transcript.
    virtual void entered(TextView /*procedure*/) {}
    virtual void wrote(const Path& /*file*/) {}
};

} // namespace plov
