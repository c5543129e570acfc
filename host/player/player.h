// The front end without a screen: takes a script's steps in place of a person, and prints one line for each event.
#pragma once

#include "dictionary/session.h"
#include "player/script.h"

#include <condition_variable>
#include <deque>
#include <iosfwd>
#include <thread>

namespace plov {

class Player : public Desktop {
public:
    explicit Player(std::ostream& transcript) : transcript_{transcript} {}

    /// Starts `first`, if given, and takes each step once every thread is waiting or has ended; then closes whatever
    /// is still open. Throws a Failure unless every step could be done, no stop message has appeared since the last
    /// script, and no window was left waiting.
    void play(const Script& script, Session& session, const Procedure& first = {});

    std::unique_ptr<Surface> open(const WindowView& view) override;
    void start(std::function<void()> work) override;
    int launch(const Path& document, const Text& program) override;
    void copyToClipboard(const Text&) override {}
    void entered(TextView procedure) override;
    void wrote(const Path& file) override;

private:
    class PlayedWindow;
    using Lock = std::unique_lock<std::mutex>;

    struct Thread {
        std::thread thread;
        const WindowView* waitingIn = nullptr; ///< its top window, while it waits for a step
        Event answer;
    };

    Event wait(const WindowView& view);
    std::optional<Event> poll(const WindowView& view);

    void takeSteps(Session& session);
    void deliver(const Step& step);
    void answer(Thread& thread, Event event);
    Lock settled();
    bool skipPress(TextView name);
    void finish();
    void print(TextView event, TextView detail);

    std::ostream& transcript_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Step> steps_;     ///< those not taken yet
    std::deque<Thread> threads_; ///< oldest first
    int running_ = 0;            ///< threads that are neither waiting nor ended
    bool ending_ = false;
    std::optional<Text> firstStop_;
};

} // namespace plov
