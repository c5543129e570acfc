// What the person did in one window and its thread has not taken yet. Used on the main thread only.
#pragma once

#include "runtime/desktop.h"

#include <deque>
#include <future>

namespace plov {

class EventQueue {
public:
    /// A command (a press, a double click, a key) is dropped while the one before it is still being carried out.
    void push(Event event);

    /// For a thread that has finished with its last event.
    std::optional<Event> take();
    std::future<Event> await();

    bool holdsChangeOf(int control) const;
    void clear() { events_.clear(); }

    /// From now on the only answer is Close.
    void end();

private:
    void deliver();

    std::deque<Event> events_;
    std::optional<std::promise<Event>> waiting_;
    bool commandRunning_ = false;
    bool ended_ = false;
};

} // namespace plov
