#pragma once

#include "runtime/desktop.h"

#include <random>

namespace plov {

/// A front end that uses whatever window it is shown as a careless person might: it types hostile texts, chooses at
/// random and presses any button. The same seed always does the same.
class Monkey : public Desktop {
public:
    /// After that many events it closes every window.
    void wake(unsigned seed, int events);

    std::unique_ptr<Surface> open(const WindowView& view) override;
    void start(std::function<void()> work) override { work(); }
    int launch(const Path&, const Text&) override { return 33; }
    void copyToClipboard(const Text&) override {}

    std::vector<Text> stopMessages;
    int reportsStarted = 0;

private:
    class Played;

    Event act(const WindowView& view, int eventsSoFar);
    Event change(const WindowView& view, int index);
    std::size_t below(std::size_t limit) { return random_() % limit; }

    std::minstd_rand random_;
    int eventsLeft_ = 0;
    int depth_ = 0;
};

} // namespace plov
