// What every selection window has in common: rights, lookups, the help and security keys, and the usual entries.
#pragma once

#include "common/periods.h"
#include "dictionary/context.h"
#include "siblings/lookups.h"

namespace plov {

struct WindowProfile {
    Text key; ///< the rights key; in capitals it is the procedure's name
    Text title;
    std::vector<Text> secured; ///< the labels of the controls that rights may restrict

    struct Tip {
        Text text;
        std::vector<Text> controls;
    };
    std::vector<Tip> tips;
};

class ProcedureWindow : public Window {
public:
    /// Checks the user's right, shows the window and leaves its response in `run.GLOBALRESPONSE`.
    void Run();

protected:
    ProcedureWindow(Context& context, WindowProfile profile);

    virtual Rows controls() = 0;

    /// Sets the defaults, once the controls exist.
    virtual void Init() {}
    virtual void Kill() {}

    /// Opens a lookup list as far as the user's rights allow. True when a row was chosen, which is then in its buffer.
    bool lookUp(const LookupList& list);
    bool lookUp(const LookupList& list, Text& code);

    // The usual entries, each with its button. A typed value that its table lacks opens the list; if that is left
    // without a choice the entry keeps the text and the focus. `after` runs when the row is in its buffer, and for a
    // code also when the entry was emptied.

    Row codeEntry(const Text& name, Picture picture, Text& code, const LookupList& list, Text buttonLabel,
                  const Handler& after = {});

    /// GLO.TIPO_NOM and GLO.CLASE_NOM.
    Row payrollEntry(Text buttonLabel, const Handler& after = {});

    /// The same for a window that keeps its payroll in other fields.
    Row payrollEntry(const Text& typeName, Text& type, const Text& className, Text& payrollClass, Text buttonLabel,
                     const Handler& after = {});

    /// Year, month and number of a period of the payroll GLO.TIPO_NOM, CLASE_NOM; leaving the entry `checkedOn` looks
    /// the period up.
    enum class CheckedOn { Year, Number };
    Row periodEntry(WhichPeriod which, CheckedOn checkedOn, Text buttonLabel, const Handler& after = {});

    /// The first period of a range. It sets GLO.F_D; a last period that lies before it follows it, with GLO.F_H.
    Row firstPeriodEntry();

    /// The first and the last period, which sets GLO.F_H. Chosen from the list, not typed, the last one draws back a
    /// first period that lies after it, with GLO.F_D.
    Row periodRangeEntry();

    /// Whether any day lies from GLO.F_D to GLO.F_H; refuses the dates when none does.
    bool checkDateRange();

    /// For a bound whose list changes with the window's other choices.
    struct Chooser {
        Condition hasList;
        std::function<bool(Text&)> check; ///< a typed bound, which it may replace; false refuses it
        std::function<void(Text&)> choose;
    };
    Row boundEntry(const Text& name, Picture picture, Text& bound, const Chooser& chooser, Text buttonLabel,
                   const Handler& after = {});

    /// A bound of a range over the classification kind that `kind` holds at the time.
    Row boundEntry(const Text& name, Picture picture, Text& bound, const Text& kind, Text buttonLabel,
                   const Handler& after = {});

    /// A date with the picker's "C" button; `afterPicking` runs for the button only.
    Row dateEntry(const Text& name, Date& date, Text buttonLabel, const Handler& afterPicking = {});

    /// Whether the entries above look a blank value up too.
    virtual bool isRequired(TextView /*name*/) const { return false; }

    /// Says what is wrong and puts the focus where it can be mended.
    void refuse(TextView text, TextView focus, const Text& caption = {}, Icon icon = Icon::Information);

    Context& run;
    GlobalFields& GLO;

private:
    void TakeEvent(const Event& event) override;
    void TakeKey(TextView key) override;
    std::optional<Request> lookupRequest() const;

    WindowProfile profile_;
    Request request_ = Request::None;
    int RightsSum = 0;
};

/// Disables or hides the secured controls as the rights of the user's group say.
void applyControlRights(Context& run, Window& window, const Text& key, const std::vector<Text>& secured,
                        Request request = Request::None);

/// A range's upper bound follows a lower bound that has passed it.
template <class T>
void raiseUpperBound(const T& lower, T& upperBound) {
    if (upperBound < lower) upperBound = lower;
}

} // namespace plov
