/*
 * Plays a script against windows that run on threads of their own. A window that needs input parks
 * its thread in wait(), and takeSteps hands out a step only when `running_` is 0, that is, when
 * the threads are parked or done. The exception is poll(), which takes steps for a progress window
 * while its report works. One mutex guards the steps, threads, flags and transcript, and one
 * condition variable signals both ways. finish() closes what is left and joins the threads, so the
 * player can take another script.
 */
#include "player/player.h"

#include "player/exported.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace plov {
namespace {

using Role = WindowView::Role;

constexpr int launched = 33;
constexpr int fileNotFound = 2;

Text oneLine(TextView text) {
    return replaceAll(replaceAll(text, "\r", ""), "\n", " ");
}

std::vector<Event> buttonPresses(const WindowView& view) {
    std::vector<Event> presses;
    for (std::size_t index = 0; index < view.controls.size(); ++index)
        if (view.controls[index].kind == ControlKind::Button)
            presses.push_back({Event::Type::Pressed, static_cast<int>(index)});
    return presses;
}

// A message is known by its text, which is its first control, so it must have at least one.
Text describe(const WindowView& view) {
    return '"' + oneLine(view.role == Role::Message ? view.controls.front().value : view.title) + '"';
}

} // namespace

class Player::PlayedWindow : public Surface {
public:
    explicit PlayedWindow(Player& player) : player_{player} {}

    Event wait(const WindowView& view) override { return player_.wait(view); }
    std::optional<Event> poll(const WindowView& view) override { return player_.poll(view); }
    void show(const WindowView& /*view*/) override {}

private:
    Player& player_;
};

void Player::play(const Script& script, Session& session, const Procedure& first) {
    steps_.assign(script.begin(), script.end());
    try {
        if (first) session.start(first);
        takeSteps(session);
    } catch (...) {
        // The threads are joined before the exception leaves. The stop message is dropped so that
        // the next script does not report it.
        finish();
        firstStop_.reset();
        throw;
    }
    finish();
    if (const auto stop = std::exchange(firstStop_, {})) throw Failure{"apareció un mensaje de error: " + *stop};
}

void Player::takeSteps(Session& session) {
    Lock lock = settled();
    Text place;
    for (; !steps_.empty(); lock = settled()) {
        const Step step = steps_.front();
        // Taken off before the answered thread wakes, because poll and skipPress look at the front
        // for the step that comes next.
        steps_.pop_front();
        place = step.place + ": ";
        try {
            if (step.verb != Step::Verb::Open) deliver(step);
        } catch (const Failure& failure) {
            throw Failure{place + failure.what()};
        }
        // start() and print() lock the mutex themselves and it is not recursive, so it must be
        // free before a procedure starts and before settled() runs again.
        lock.unlock();
        if (step.verb != Step::Verb::Open) continue;
        const Procedure procedure = exportedProcedure(step.argument);
        if (!procedure) throw Failure{place + "no se puede abrir el procedimiento " + step.argument};
        session.start(procedure);
    }
    for (auto thread = threads_.rbegin(); thread != threads_.rend(); ++thread)
        if (thread->waitingIn != nullptr)
            throw Failure{place + "el guion termina con la ventana " + describe(*thread->waitingIn) + " abierta"};
}

void Player::deliver(const Step& step) {
    Text tried;
    // The newest thread is asked first. Close and key steps fit any window, so they go to the
    // newest one waiting; set, press and pick go on to older ones until a window has the control
    // or list.
    for (auto thread = threads_.rbegin(); thread != threads_.rend(); ++thread) {
        if (thread->waitingIn == nullptr) continue;
        if (auto event = eventFor(step, *thread->waitingIn)) return answer(*thread, std::move(*event));
        appendTo(tried, " ni en ", describe(*thread->waitingIn));
    }
    if (tried.empty()) throw Failure{"no hay ninguna ventana abierta"};
    throw Failure{"no hay " + (step.verb == Step::Verb::Pick ? "una lista" : "control " + step.argument) + " en " +
                  tried};
}

void Player::answer(Thread& thread, Event event) {
    thread.answer = std::move(event);
    thread.waitingIn = nullptr;
    // Counted here and not by the woken thread: otherwise settled() could still find 0 before that
    // thread has run. The caller holds the mutex.
    ++running_;
    changed_.notify_all();
}

Player::Lock Player::settled() {
    Lock lock{mutex_};
    changed_.wait(lock, [&] { return running_ == 0; });
    return lock;
}

bool Player::skipPress(TextView name) {
    if (steps_.empty() || steps_.front().verb != Step::Verb::Press || steps_.front().argument != name) return false;
    steps_.pop_front();
    return true;
}

void Player::finish() {
    {
        const Lock lock{mutex_};
        ending_ = true;
        steps_.clear();
        for (Thread& thread : threads_)
            if (thread.waitingIn != nullptr) answer(thread, {Event::Type::Close});
    }
    const Lock lock = settled();
    // A thread lowers `running_` for the last time under the mutex, so at 0 none needs the lock
    // again and joining while holding it cannot hang.
    for (Thread& thread : threads_) thread.thread.join();
    threads_.clear();
    ending_ = false;
}

Event Player::wait(const WindowView& view) {
    Lock lock{mutex_};
    // A message with a single button is answered at once. A `press OK` step is optional: if it
    // comes next, it is used up here.
    if (const auto presses = buttonPresses(view); view.role == Role::Message && presses.size() == 1) {
        skipPress("OK");
        return presses.front();
    }
    const auto found = std::ranges::find(threads_, std::this_thread::get_id(),
                                         [](const Thread& thread) { return thread.thread.get_id(); });
    // A thread that start() did not make, such as the one that plays the script, has no entry and
    // could never be handed a step, so it gets Close.
    if (ending_ || found == threads_.end()) return {Event::Type::Close};

    // The reference stays good while other threads are added, since push_back on a deque does not
    // move its elements.
    Thread& self = *found;
    self.waitingIn = &view;
    --running_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return self.waitingIn == nullptr; });
    return self.answer;
}

std::optional<Event> Player::poll(const WindowView& view) {
    const Lock lock{mutex_};
    if (ending_) return Event{Event::Type::Close};
    if (view.role != Role::Progress) return std::nullopt;
    // The test for buttons comes first, so a window without any does not use up the step.
    if (const auto presses = buttonPresses(view); !presses.empty() && skipPress("Cancel")) return presses.front();
    // A key reaches the progress window while the report works: Alt+F11, say.
    if (!steps_.empty() && steps_.front().verb == Step::Verb::Key) {
        std::optional<Event> key = eventFor(steps_.front(), view);
        steps_.pop_front();
        return key;
    }
    return std::nullopt;
}

std::unique_ptr<Surface> Player::open(const WindowView& view) {
    const bool isMessage = view.role == Role::Message;
    const Text text = oneLine(isMessage ? view.controls.front().value : view.title);
    // Comes before the lock below, since print() takes the same mutex.
    print(isMessage ? "message" : "window", text);
    const Lock lock{mutex_};
    if (isMessage && view.icon == Icon::Stop && !firstStop_) firstStop_ = text;
    return std::make_unique<PlayedWindow>(*this);
}

void Player::start(std::function<void()> work) {
    // Held until the count is raised, so even a very short task cannot lower `running_` first, and
    // wait() is sure to find the thread's entry.
    const Lock lock{mutex_};
    threads_.push_back({std::thread{[this, work = std::move(work)] {
        work();
        const Lock ended{mutex_};
        --running_;
        changed_.notify_all();
    }}});
    ++running_;
}

int Player::launch(const Path& document, const Text& /*program*/) {
    // The document is not really opened; it only has to exist.
    if (!fileExists(document)) return fileNotFound;
    print("opened", document.native());
    return launched;
}

void Player::entered(TextView procedure) {
    print("enter", procedure);
}

void Player::wrote(const Path& file) {
    print("wrote", file.native());
}

void Player::print(TextView event, TextView detail) {
    const Lock lock{mutex_};
    transcript_ << event << ' ' << detail << '\n';
}

} // namespace plov
