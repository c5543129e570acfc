#pragma once

#include "dictionary/context.h"

#include <chrono>

namespace plov {

/// The progress window. While it exists, every row that the context reads keeps it alive, and its "Cancel" ends the
/// work by throwing Cancelled.
class Progress : private Window {
public:
    /// `securesCancel`: whether the control rights of `key` apply to the button.
    Progress(Context& run, Text key, Text title, bool securesCancel = false, bool offersCancel = true);
    ~Progress() override;

    /// Shows what is being done: the phase ("Cargando Concepto  ") followed by the item it is at. A new phase shows at
    /// once, however little work it does; a new item, like the bar, when the clock allows. Cheap enough for every row.
    void say(TextView phase, TextView item);

    /// An item under no phase: the employee being printed.
    void say(TextView item) { say({}, item); }

    /// Moves the bar, for work whose size is known.
    void reached(std::size_t done, std::size_t total);

    void pulse();

private:
    void refresh();

    Context& run_;
    Text key_;
    Text phase_;
    Text text_;
    int percent_ = -1;
    unsigned pulses_ = 0;
    std::chrono::steady_clock::time_point refreshed_;
    std::function<void()> outerTick_;
};

} // namespace plov
