/*
 * Builds the Qt widget for one control and wraps it in closures, so the window can drive it
 * without knowing its class. makeControlWidget picks a factory by kind; showContent and showValue
 * carry a view into the widget, and its signals leave through the reporter as text. Entries and
 * spin boxes can hold typing not yet reported, which isEdited tells and commit sends. Some signals
 * also fire when the program changes a widget, so callers must ignore reports while showing a
 * view.
 */
#include "qt/control_widgets.h"

#include "qt/list_view.h"
#include "qt/page_view.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <algorithm>

namespace plov {
namespace {

using Growth = ControlWidget::Growth;
using Type = Event::Type;

constexpr int longestField = 40; // in characters; a longer one stretches instead

QString toQt(const Text& text) {
    return QString::fromStdString(text);
}

// A short code may be all wide letters; a long text averages out.
int fieldWidth(const QWidget& widget, int characters) {
    const QFontMetrics metrics = widget.fontMetrics();
    // The first three characters count as wide as an M and the rest, up to 40 in all, as a digit:
    // 5 characters take three M and two 0, and 60 take three M and 37 0.
    const int wide = std::min(characters, 3);
    return wide * metrics.horizontalAdvance('M') +
           (std::min(characters, longestField) - wide) * metrics.horizontalAdvance('0');
}

/// Plain text that wraps only when it is long. QLabel by itself would also fold a short one.
class TextLabel final : public QLabel {
public:
    // The cap of 30 keeps the lower bound in sizeHint below the upper one, as std::clamp requires.
    explicit TextLabel(int characters) : characters_{std::min(characters, 30)} { setTextFormat(Qt::PlainText); }

    QSize sizeHint() const override {
        const int natural = fontMetrics().size(0, text()).width() + 2;
        const int width = std::clamp(natural, fieldWidth(*this, characters_), 2 * fieldWidth(*this, longestField));
        return {width, heightForWidth(width)};
    }

    void setContent(const Text& content) {
        setText(toQt(content).remove('\r'));
        // characters_ is at most 30, so wrapping starts beyond the width of 30 characters,
        // whatever the declared width.
        setWordWrap(fontMetrics().size(0, text()).width() > fieldWidth(*this, std::max(characters_, 30)));
    }

private:
    int characters_;
};

class EntryEdit final : public QLineEdit {
public:
    EntryEdit(const ControlView& view, Reporter report) : view_{view}, report_{std::move(report)} {
        setAlignment(view.numeric ? Qt::AlignRight : Qt::AlignLeft);
        if (view.live) connect(this, &QLineEdit::textEdited, [this] { commit(); });
    }

    QSize sizeHint() const override {
        return {fieldWidth(*this, view_.width == 0 ? longestField : view_.width) + 14, QLineEdit::sizeHint().height()};
    }

    void setValue(const Text& value) {
        const QString shown = toQt(view_.numeric ? trim(value) : trimRight(value));
        // A live entry hears its own text back, tidied, between two keystrokes.
        const bool echo = view_.live && sameIgnoringCase(trim(text().toStdString()), trim(value));
        if (!echo && shown != text()) {
            // setText cuts at the maximum length, so a longer value raises the limit first: width
            // 5 with a value of 8 characters gives 8, and the next short value brings back 5.
            if (view_.width > 0) setMaxLength(std::max(view_.width, static_cast<int>(shown.size())));
            setText(shown);
            if (hasFocus()) selectAll();
        }
        // What the program shows counts as no longer edited, also when the text was left as it
        // was.
        setModified(false);
    }

    void commit() {
        if (!isModified()) return;
        // Cleared before the report, because FormDialog::report commits all controls again and
        // would otherwise come back here without end.
        setModified(false);
        report_(Type::Changed, text().toStdString());
    }

private:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Looking at another window or at a menu is not leaving the entry.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) commit();
    }

    ControlView view_;
    Reporter report_;
};

template <class Widget>
auto showCaption(Widget* widget) {
    return [widget](const ControlView& view) { widget->setText(toQt(view.text)); };
}

ControlWidget makePrompt() {
    auto* label = new TextLabel{0};
    return {.widget = label, .showContent = [label](const ControlView& view) { label->setContent(view.text); }};
}

ControlWidget makeDisplay(const ControlView& view) {
    auto* label = new TextLabel{view.width};
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::ClickFocus);
    return {.widget = label,
            .growth = view.numeric ? Growth::None : Growth::Wide,
            .showValue = [label, numeric = view.numeric](const Text& value) {
                label->setContent(numeric ? trim(value) : trimRight(value));
            }};
}

ControlWidget makeEntry(const ControlView& view, const Reporter& report) {
    auto* edit = new EntryEdit{view, report};
    // Width 0 means no declared length, so the entry stretches. Width 10 gives a fixed field, and
    // width 60 a stretching one that still takes at most 60 characters.
    const bool stretches = view.width == 0 || view.width > longestField;
    if (view.width > 0) edit->setMaxLength(view.width);
    if (!stretches) edit->setFixedWidth(edit->sizeHint().width());
    return {.widget = edit,
            .growth = stretches ? Growth::Wide : Growth::None,
            .showValue = [edit](const Text& value) { edit->setValue(value); },
            .isEdited = [edit] { return edit->isModified(); },
            .commit = [edit] { edit->commit(); }};
}

ControlWidget makeSpin(const Reporter& report) {
    auto* spin = new QSpinBox;
    // Without tracking, valueChanged waits until the typing is finished, so typing 125 does not
    // report 1 and 12 on the way.
    spin->setKeyboardTracking(false);
    spin->setAlignment(Qt::AlignRight);
    QObject::connect(spin, &QSpinBox::valueChanged,
                     [report](int value) { report(Type::Changed, std::to_string(value)); });
    // While a number is being typed the text runs ahead of value(), and that gap marks it as
    // edited.
    const auto isEdited = [spin] { return spin->cleanText() != QString::number(spin->value()); };
    return {.widget = spin,
            .showContent =
                [spin](const ControlView& view) {
                    if (view.minimum != spin->minimum() || view.maximum != spin->maximum())
                        spin->setRange(view.minimum, view.maximum);
                },
            .showValue =
                [spin, isEdited](const Text& value) {
                    // Text that is no number counts as 0. An edited box is set even when the
                    // number is the same, because setValue then writes that number over the
                    // half-typed text.
                    if (const int number = toQt(value).toInt(); number != spin->value() || isEdited())
                        spin->setValue(number);
                },
            .isEdited = isEdited,
            .commit =
                [spin, isEdited] {
                    // interpretText takes over the typed text and emits valueChanged when the
                    // value differs, which makes the report.
                    if (isEdited()) spin->interpretText();
                }};
}

ControlWidget makeCheckBox(const Reporter& report) {
    auto* box = new QCheckBox;
    // clicked, unlike toggled, stays silent on setChecked, so only the person's ticks are
    // reported.
    QObject::connect(box, &QCheckBox::clicked, [report](bool ticked) { report(Type::Changed, ticked ? "1" : "0"); });
    return {.widget = box, .showContent = showCaption(box), .showValue = [box](const Text& value) {
                box->setChecked(value == "1");
            }};
}

ControlWidget makeDropList(const Reporter& report) {
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(box, &QComboBox::textActivated,
                     [report](const QString& text) { report(Type::Changed, text.toStdString()); });
    return {.widget = box,
            .showContent =
                [box, shown = std::vector<Text>{}](const ControlView& view) mutable {
                    // The closure remembers the choices and rebuilds only on a difference, since
                    // clear() also loses the selection, which showValue must then restore.
                    if (view.choices == shown) return;
                    shown = view.choices;
                    box->clear();
                    for (const Text& choice : shown) box->addItem(toQt(choice));
                },
            .showValue = [box](const Text& value) { box->setCurrentIndex(box->findText(toQt(value))); }};
}

ControlWidget makeButton(const ControlView& view, const Reporter& report) {
    auto* button = new QPushButton;
    // In a dialog Qt would make the focused button the default one; here the view's isDefault
    // decides, and FormDialog::takeEnter handles Enter itself.
    button->setAutoDefault(false);
    button->setDefault(view.isDefault);
    if (isSmallButton(view)) button->setFixedWidth(fieldWidth(*button, 2) + 8);
    QObject::connect(button, &QPushButton::clicked, [report] { report(Type::Pressed, {}); });
    return {.widget = button, .showContent = showCaption(button)};
}

ControlWidget makeList(const ControlView& view, const Reporter& report) {
    auto* list = new ListView{view.columns};
    const auto reportRow = [report](Type type) {
        return [report, type](const QModelIndex& cell) {
            // Rows are reported as numbers from 0. The index is invalid when no row is current any
            // more, as in an emptied list.
            if (cell.isValid()) report(type, std::to_string(cell.row()));
        };
    };
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, reportRow(Type::Changed));
    QObject::connect(list, &ListView::doubleClicked, reportRow(Type::Activated));
    return {.widget = list,
            .growth = Growth::WideAndTall,
            .showContent = [list](const ControlView& now) { list->setRows(now.rows); },
            .showValue = [list](const Text& value) { list->highlight(toQt(value).toInt()); }};
}

ControlWidget makeProgress() {
    auto* bar = new QProgressBar;
    bar->setMinimumWidth(fieldWidth(*bar, longestField));
    return {.widget = bar, .growth = Growth::Wide, .showValue = [bar](const Text& value) {
                const int percentage = toQt(value).toInt();
                // A maximum of 0 equals the minimum, which Qt draws as a busy bar without a
                // percentage; a negative value such as -1 asks for that.
                bar->setMaximum(percentage < 0 ? 0 : 100);
                bar->setValue(percentage);
            }};
}

ControlWidget makeCalendar(const Reporter& report) {
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateEditEnabled(false);
    calendar->setMinimumDate({1801, 1, 1});
    const auto reportDay = [calendar, report](Type type) {
        return [=] { report(type, calendar->selectedDate().toString(Qt::ISODate).toStdString()); };
    };
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, reportDay(Type::Changed));
    QObject::connect(calendar, &QCalendarWidget::activated, reportDay(Type::Activated));
    return {.widget = calendar, .growth = Growth::WideAndTall, .showValue = [calendar](const Text& value) {
                const QDate day = QDate::fromString(toQt(value), Qt::ISODate);
                // An invalid date, from empty or malformed text, compares below every valid one,
                // so it leaves the selected day as it was, as does a day before 1801.
                if (day >= calendar->minimumDate()) calendar->setSelectedDate(day);
            }};
}

ControlWidget makePage() {
    auto* page = new PageView;
    return {.widget = page,
            .growth = Growth::WideAndTall,
            .showContent = [page](const ControlView& view) { page->setZoom(view.text); },
            .showValue = [page](const Text& file) { page->setPage(file); }};
}

ControlWidget makeDocument() {
    auto* browser = new QTextBrowser;
    browser->setOpenLinks(false);
    browser->setMinimumSize(2 * fieldWidth(*browser, longestField), 26 * browser->fontMetrics().height());
    browser->document()->setDocumentMargin(12);
    return {.widget = browser,
            .growth = Growth::WideAndTall,
            .showValue = [browser, shown = Text{}](const Text& value) mutable {
                // Setting the text again would throw the reader back to the start, so the same
                // value is ignored.
                if (value == shown) return;
                shown = value;
                browser->document()->setMarkdown(toQt(value),
                                                 {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
                browser->moveCursor(QTextCursor::Start);
            }};
}

} // namespace

ControlWidget makeControlWidget(const ControlView& view, const Reporter& report) {
    switch (view.kind) {
    case ControlKind::Prompt: return makePrompt();
    case ControlKind::Display: return makeDisplay(view);
    case ControlKind::Entry: return makeEntry(view, report);
    case ControlKind::Spin: return makeSpin(report);
    case ControlKind::CheckBox: return makeCheckBox(report);
    case ControlKind::DropList: return makeDropList(report);
    case ControlKind::Button: return makeButton(view, report);
    case ControlKind::List: return makeList(view, report);
    case ControlKind::Progress: return makeProgress();
    case ControlKind::Calendar: return makeCalendar(report);
    case ControlKind::Page: return makePage();
    case ControlKind::Document: return makeDocument();
    case ControlKind::Tab:
    case ControlKind::Menu:
    case ControlKind::MenuItem: break;
    }
    // The null widget tells FormLayout to build the tab or menu part itself, and the default
    // closures do nothing.
    return {};
}

bool isSmallButton(const ControlView& view) {
    // "C" and "OK" are both small on a row of the form, but not in the button bar. Besides the
    // width, this decides which buttons Enter skips in FormDialog.
    return view.kind == ControlKind::Button && !view.inButtonBar && (view.text == "..." || length(view.text) <= 2);
}

} // namespace plov
