/*
 * Takes a selection window from the rights check to its response, and builds the rows of entries
 * that such windows are made of. The entries for codes, payrolls and periods share one path: a
 * typed value is looked up in its table, a miss opens the list, and a list left without a choice
 * returns the focus to the entry. The record found stays in a buffer of the context, such as
 * run.NOM or run.CPR, and the handlers that follow read it there before another lookup replaces
 * it. Handlers hold references to the fields they fill, so those fields must outlive the window.
 */
#include "frame/procedure_window.h"

#include "common/query.h"
#include "frame/classification.h"
#include "siblings/tornis.h"

#include <utility>

namespace plov {
namespace {

void call(const Handler& handler) {
    if (handler) handler();
}

/// Months and period numbers are stored with two digits, and a clerk types "3".
void zeroFill(Text& number) {
    // "3" becomes "03", while "12", "0" and an empty text stay as they are.
    if (number.size() == 1 && toInt(number) > 0) number.insert(0, 1, '0');
}

bool isReversed(const GlobalFields& GLO) {
    // Equal periods are not reversed, so a range of a single period stands.
    return periodOf(GLO, WhichPeriod::To).joined() < periodOf(GLO, WhichPeriod::From).joined();
}

// The former handler is copied into the new one and called without the test that call() makes, so
// the control must already have one. Its result is dropped: `next` runs even if a list was left
// without a choice.
void andThen(Control& control, const Handler& next) {
    control.accepted = [first = control.accepted, next] {
        first();
        next();
    };
}

/// An edited year or month names another period although its number is not entered again, so the date follows too.
Row datedBy(Row period, Context& run, WhichPeriod which) {
    const auto takeDate = [&run, which] {
        // When no such period is found the date keeps its former value.
        if (!fetchPeriod(run, which)) return;
        if (which == WhichPeriod::From)
            run.GLO.F_D = run.CPR.F_INI;
        else
            run.GLO.F_H = run.CPR.F_FIN;
    };
    // Positions 0 and 1 are year and month in the order periodEntry builds its row. The number
    // needs no addition here, since its own lookup already sets the date.
    andThen(period.controls.at(0), takeDate);
    andThen(period.controls.at(1), takeDate);
    return period;
}

/// The payroll on screen or, failing that, the only one of its type.
bool fetchTypedPayroll(Context& run, const Text& type, const Text& payrollClass) {
    if (run.fetch(run.NOM, type, payrollClass)) return true;
    auto payrolls = select(run, run.NOM, {.where = {equals("NOM.TIPO_NOM", type)}});
    // True for exactly one row: the first next() must succeed and the second fail. A type with two
    // classes therefore opens the list instead of taking whichever comes first.
    return payrolls.next() && !payrolls.next();
}

} // namespace

// The base class reads the title before the profile is moved into profile_; from then on the key
// has to be taken from profile_, as the parameter has been emptied.
ProcedureWindow::ProcedureWindow(Context& context, WindowProfile profile)
    : Window{context.desktop, profile.title}, run{context}, GLO{context.GLO}, profile_{std::move(profile)} {
    setGuide(profile_.key, TORNIS::guideReader(run.desktop));
}

void ProcedureWindow::Run() {
    run.desktop.entered(upper(profile_.key));
    // The request is taken and cleared in one step, so a window opened from this one does not
    // inherit it. It is kept in request_ for the lookups and the control rights.
    request_ = std::exchange(run.GLOBALREQUEST, Request::None);
    const Text caller = std::exchange(run.ZUL.PROCESO, profile_.key);
    // A refused right returns before show(), so the caller then finds Cancelled.
    Response response = Response::Cancelled;
    attempt(run.desktop, profile_.key, [&] {
        run.forget();
        if (!TORNIS::O_VERIFI(run, profile_.key)) return;
        RightsSum = int{run.ZUL.A_ADI} + int{run.ZUL.A_MOD} + int{run.ZUL.A_BOR} + int{run.ZUL.A_VERONLY};
        // The controls are built here and not in the constructor, where the virtual call would not
        // reach the derived class. Tips, Init() and the control rights all look controls up by
        // name, so they have to come after.
        add(controls());
        for (const auto& [text, names] : profile_.tips)
            for (const Text& name : names) control(name).view.tip = text;
        Init();
        applyControlRights(run, *this, profile_.key, profile_.secured, request_);
        response = show();
        Kill();
    });
    run.ZUL.PROCESO = caller;
    run.GLOBALRESPONSE = response;
}

void ProcedureWindow::TakeEvent(const Event& event) {
    run.forget();
    // For the length of this event, showCaller redraws this window; afterwards the outer window's
    // function is put back, so nested windows each restore their caller's.
    std::function<void()> outer = std::exchange(run.showCaller, [this] { redisplay(); });
    attempt(run.desktop, profile_.key, [&] { Window::TakeEvent(event); });
    run.showCaller = std::move(outer);
}

void ProcedureWindow::TakeKey(TextView key) {
    if (key != "Alt+F12") return;
    const Text question = messageLines("Define Seguridad en PLOV| para el Procedimiento :| ? " + profile_.key);
    // The user's right to "ZUL045" is checked after the question is confirmed, so declining it
    // ends the matter without a rights check.
    if (confirm(run.desktop, question, "PLOV VERSION " + run.ZUL.CNFOPCION, Icon::Information) &&
        TORNIS::O_VERIFI(run, "ZUL045"))
        TORNIS::ZUL045(run, profile_.secured);
}

std::optional<Request> ProcedureWindow::lookupRequest() const {
    // In a window opened for viewing no list opens, and lookUp() answers false just as if nothing
    // had been chosen. Otherwise a user whose rights add up to zero gets the list with a View
    // request.
    if (request_ == Request::View) return std::nullopt;
    return RightsSum == 0 ? Request::View : Request::Select;
}

bool ProcedureWindow::lookUp(const LookupList& list) {
    const auto request = lookupRequest();
    return request && chooseRow(run, list, *request);
}

bool ProcedureWindow::lookUp(const LookupList& list, Text& code) {
    const auto request = lookupRequest();
    return request && chooseCode(run, list, code, *request);
}

Row ProcedureWindow::codeEntry(const Text& name, Picture picture, Text& code, const LookupList& list, Text buttonLabel,
                               const Handler& after) {
    const auto typed = [this, name, &code, &list, after] {
        // A blank code that is not required skips the lookup and goes straight to `after`, which
        // must therefore cope with a buffer that does not match the entry.
        const bool checked = !isBlank(code) || isRequired(name);
        if (checked && !fetchCode(run, list, code) && !lookUp(list, code)) return select(name);
        call(after);
    };
    const auto pressed = [this, &code, &list, after] {
        if (lookUp(list, code)) call(after);
    };
    return {entry(name, std::move(picture), code).onAccepted(typed), button(std::move(buttonLabel), "...", pressed)};
}

Row ProcedureWindow::payrollEntry(Text buttonLabel, const Handler& after) {
    return payrollEntry("GLO:TIPO_NOM", GLO.TIPO_NOM, "GLO:CLASE_NOM", GLO.CLASE_NOM, std::move(buttonLabel), after);
}

Row ProcedureWindow::payrollEntry(const Text& typeName, Text& type, const Text& className, Text& payrollClass,
                                  Text buttonLabel, const Handler& after) {
    const auto take = [this, &type, &payrollClass, after] {
        type = run.NOM.TIPO_NOM;
        payrollClass = run.NOM.CLASE_NOM;
        call(after);
    };
    const auto choose = [this, &type, &payrollClass, take] {
        // The buffer serves both ways: it carries the typed type and class to the list, and holds
        // the chosen row when the list returns. Its other fields are cleared here.
        run.NOM = {.TIPO_NOM = type, .CLASE_NOM = payrollClass};
        const bool chosen = lookUp(NOM::SLCNOM);
        if (chosen) take();
        return chosen;
    };
    // The two fields are named as reference captures because the plain copy default would copy the
    // texts themselves, and the handler would go on testing the values from when the row was
    // built.
    const auto typed = [=, this, &type, &payrollClass] {
        if (isBlank(type) && !isRequired(typeName)) return;
        if (fetchTypedPayroll(run, type, payrollClass))
            take();
        else if (!choose())
            select(typeName);
    };
    // The class has no handler of its own; it counts when the type is next accepted or the list is
    // opened.
    return {entry(typeName, "@s2", type).onAccepted(typed), entry(className, "@s2", payrollClass),
            button(std::move(buttonLabel), "...", choose)};
}

Row ProcedureWindow::periodEntry(WhichPeriod which, CheckedOn checkedOn, Text buttonLabel, const Handler& after) {
    // The suffix picks the set of entries: the year is "GLO:ANO" for a single period, "GLO:ANO_D"
    // for the first of a range and "GLO:ANO_H" for the last.
    const Text suffix = which == WhichPeriod::From ? "_D" : which == WhichPeriod::To ? "_H" : "";
    const auto [year, month, number] = periodFields(GLO, which);
    const Text checkedName = (checkedOn == CheckedOn::Year ? "GLO:ANO" : "GLO:PRD") + suffix;
    const Text* checked = checkedOn == CheckedOn::Year ? &year : &number;

    const auto choose = [this, which, after] {
        const Period period = periodOf(GLO, which);
        run.CPR = {.ANO = period.ANO, .MES = period.MES, .PERIODO = period.PERIODO};
        if (!lookUp(NOM::SLCCPRN)) return false;
        setPeriod(GLO, which, {run.CPR.ANO, run.CPR.MES, run.CPR.PERIODO});
        call(after);
        return true;
    };
    const auto typedInto = [=, this](Text& field) {
        // Capturing the reference parameter by reference binds to the field of GLO behind it, so
        // it stays valid after typedInto has returned.
        return [=, this, &field] {
            zeroFill(field);
            // Addresses are compared, not texts, since month and number may both hold "03". With
            // CheckedOn::Number, leaving the month merely pads it, while leaving the number pads
            // it and looks the period up.
            if (&field != checked || (isBlank(field) && !isRequired(checkedName))) return;
            if (fetchPeriod(run, which))
                call(after);
            else if (!choose())
                select(checkedName);
        };
    };
    return {entry("GLO:ANO" + suffix, "@s4", year).onAccepted(typedInto(year)),
            entry("GLO:MES" + suffix, "@s2", month).onAccepted(typedInto(month)),
            entry("GLO:PRD" + suffix, "@s2", number).onAccepted(typedInto(number)),
            button(std::move(buttonLabel), "...", choose)};
}

Row ProcedureWindow::firstPeriodEntry() {
    const auto chosen = [this] {
        GLO.F_D = run.CPR.F_INI;
        if (!isReversed(GLO)) return;
        // With a first period of 2024 05 and a last of 2024 03, the last becomes 2024 05 too.
        // run.CPR still holds that period, so its final date serves for F_H.
        setPeriod(GLO, WhichPeriod::To, periodOf(GLO, WhichPeriod::From));
        GLO.F_H = run.CPR.F_FIN;
    };
    return datedBy(periodEntry(WhichPeriod::From, CheckedOn::Number, "?CallLookPrdIni", chosen), run,
                   WhichPeriod::From);
}

Row ProcedureWindow::periodRangeEntry() {
    Row last = periodEntry(WhichPeriod::To, CheckedOn::Number, "?CallLookPrdFnl", [this] { GLO.F_H = run.CPR.F_FIN; });
    // The last control of the row is the list button, which is why typing a last period does not
    // move the first.
    andThen(last.controls.back(), [this] {
        // This also runs after the list was left without a choice, so the last period is fetched
        // again to be sure that run.CPR holds it before F_INI is read.
        if (!isReversed(GLO) || !fetchPeriod(run, WhichPeriod::To)) return;
        setPeriod(GLO, WhichPeriod::From, periodOf(GLO, WhichPeriod::To));
        GLO.F_D = run.CPR.F_INI;
    });
    return prompt("Desde") + firstPeriodEntry() + prompt("Hasta") + datedBy(last, run, WhichPeriod::To);
}

bool ProcedureWindow::checkDateRange() {
    // Equal dates pass, as a range of one day.
    if (GLO.F_H && GLO.F_D <= GLO.F_H) return true;
    refuse("La fecha Al falta o es anterior a la fecha Del", "GLO:F_H", "Revise");
    return false;
}

Row ProcedureWindow::boundEntry(const Text& name, Picture picture, Text& bound, const Chooser& chooser,
                                Text buttonLabel, const Handler& after) {
    const auto typed = [this, name, &bound, chooser, after] {
        if (!chooser.check(bound)) return select(name);
        call(after);
    };
    // The chooser does not tell whether anything was chosen, so unlike in codeEntry `after` runs
    // in either case. The chooser is copied into the handlers, because the overload below passes a
    // local one.
    const auto pressed = [&bound, chooser, after] {
        chooser.choose(bound);
        call(after);
    };
    return {entry(name, std::move(picture), bound).onAccepted(typed),
            button(std::move(buttonLabel), "...", pressed).shownWhen(chooser.hasList)};
}

Row ProcedureWindow::boundEntry(const Text& name, Picture picture, Text& bound, const Text& kind, Text buttonLabel,
                                const Handler& after) {
    const Chooser ofKind{.hasList = [this, &kind] { return canChooseBound(run, kind); },
                         .check = [this, &kind](Text& typed) { return checkBound(run, kind, typed); },
                         .choose = [this, &kind](Text& chosen) { chooseBound(run, kind, chosen); }};
    return boundEntry(name, std::move(picture), bound, ofKind, std::move(buttonLabel), after);
}

Row ProcedureWindow::dateEntry(const Text& name, Date& date, Text buttonLabel, const Handler& afterPicking) {
    return {entry(name, "@d6.", date), button(std::move(buttonLabel), "C", [this, &date, afterPicking] {
                date = TORNIS::O_CALENDAR(run, date);
                call(afterPicking);
            })};
}

void ProcedureWindow::refuse(TextView text, TextView focus, const Text& caption, Icon icon) {
    run.message(text, caption, icon);
    select(focus);
}

void applyControlRights(Context& run, Window& window, const Text& key, const std::vector<Text>& secured,
                        Request request) {
    // Without a definition for the whole window the single controls are not looked up; an empty
    // record then matches neither case and locks nothing.
    const bool defined = !secured.empty() && TORNIS::LEERSPR(run, key);
    for (const Text& label : secured) {
        Control& control = window.control(label);
        const KAVEL::SCC rights = defined ? TORNIS::LEERSCC(run, key, label) : KAVEL::SCC{};
        // "1" locks at any request: SCCVER "D" or "d" disables the control, anything else hides
        // it. "2" takes effect for a Change request alone, and then disables if SCCVER is filled.
        // A lock already set is not lifted here.
        if (rights.SCCNOEJEC == "1")
            control.lock = upper(rights.SCCVER) == "D" ? Control::Lock::Disabled : Control::Lock::Hidden;
        else if (rights.SCCNOEJEC == "2" && request == Request::Change && !isBlank(rights.SCCVER))
            control.lock = Control::Lock::Disabled;
    }
}

} // namespace plov
