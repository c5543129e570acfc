/*
 * Keeps a window responsive during long work by hooking itself into run.tick, so the work need not
 * poll. Calls to say, reached and pulse end in refresh, directly or when enough time has passed,
 * and refresh throws Cancelled once poll() fails. The work must therefore expect that exception
 * from these calls. Destruction puts the former tick back, so progress windows have to end in the
 * reverse order of their creation.
 */
#include "frame/progress.h"

#include "frame/procedure_window.h"
#include "siblings/tornis.h"

#include <utility>

namespace plov {
namespace {

constexpr std::chrono::milliseconds refreshInterval{50};
constexpr unsigned pulsesBetweenLooksAtTheClock = 16;

} // namespace

Progress::Progress(Context& run, Text key, Text title, bool securesCancel, bool offersCancel)
    : Window{run.desktop, std::move(title)}, run_{run}, key_{std::move(key)} {
    add({custom(ControlKind::Progress, "PROGRESO", percent_), display("TEXTO", "", text_),
         buttonBar({closeButton("?Progress:Cancel", "Cancel")})});
    control("?Progress:Cancel").view.visible = offersCancel;
    setRole(WindowView::Role::Progress);
    if (securesCancel) applyControlRights(run, *this, key_, {"?Progress:Cancel"});
    setGuide(key_, TORNIS::guideReader(run.desktop));
    // May throw, so it comes before the tick is replaced: the destructor does not run for a
    // half-built object and could not put the old tick back.
    refresh();
    outerTick_ = std::exchange(run.tick, [this] { pulse(); });
}

Progress::~Progress() {
    run_.tick = std::move(outerTick_);
}

void Progress::say(TextView phase, TextView item) {
    text_ = phase;
    text_ += item;
    if (phase == phase_) return pulse();
    phase_ = phase;
    refresh();
}

void Progress::reached(std::size_t done, std::size_t total) {
    // 3 of 8 gives 37, as the division drops the rest; an empty total gives -1, the value the bar
    // starts with.
    percent_ = total == 0 ? -1 : static_cast<int>(done * 100 / total);
    pulses_ = 0;
    pulse();
}

void Progress::pulse() {
    // The clock is read at pulses 0, 16, 32 and so on, which keeps a call per row cheap.
    if (pulses_++ % pulsesBetweenLooksAtTheClock != 0) return;
    if (std::chrono::steady_clock::now() - refreshed_ >= refreshInterval) refresh();
}

void Progress::refresh() {
    if (!poll()) throw Cancelled{};
    refreshed_ = std::chrono::steady_clock::now();
}

} // namespace plov
