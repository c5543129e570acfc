/*
 * Hands the person's events to the window's thread, which either takes the next one or waits on a
 * future. deliver joins the two sides: whichever comes last, the event or the wait, completes the
 * promise. Asking for an event also says that the last one is done, which lets the next command
 * in.
 */
#include "qt/event_queue.h"

#include <algorithm>

namespace plov {
namespace {

bool isCommand(const Event& event) {
    return event.type != Event::Type::Changed && event.type != Event::Type::Close;
}

bool isChangeOf(const Event& event, int control) {
    return event.type == Event::Type::Changed && event.control == control;
}

} // namespace

void EventQueue::push(Event event) {
    // Close is no command here, so leaving gets through while one is running.
    if (isCommand(event) && (commandRunning_ || std::ranges::any_of(events_, isCommand))) return;
    // Of a run of keystrokes or of rows passed over, only the last matters.
    if (event.type == Event::Type::Changed && !events_.empty() && isChangeOf(events_.back(), event.control))
        events_.pop_back();
    events_.push_back(std::move(event));
    deliver();
}

std::optional<Event> EventQueue::take() {
    commandRunning_ = false;
    if (ended_) return Event{Event::Type::Close};
    if (events_.empty()) return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    commandRunning_ = isCommand(event);
    return event;
}

std::future<Event> EventQueue::await() {
    // One waiter at a time: a second wait would replace the promise and break the first future.
    std::future<Event> next = waiting_.emplace().get_future();
    deliver();
    return next;
}

bool EventQueue::holdsChangeOf(int control) const {
    return std::ranges::any_of(events_, [&](const Event& event) { return isChangeOf(event, control); });
}

void EventQueue::end() {
    ended_ = true;
    deliver();
}

void EventQueue::deliver() {
    if (!waiting_) return;
    if (auto event = take()) {
        waiting_->set_value(std::move(*event));
        waiting_.reset();
    }
}

} // namespace plov
