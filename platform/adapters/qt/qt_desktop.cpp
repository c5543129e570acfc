/*
 * Serves dialogs from the main thread to work that runs on threads of its own. Work given to start
 * may call open, which builds a dialog on the main thread and hands back a surface; each view
 * passed to that surface crosses over through onMainThread, and the answers come back as events
 * from the window's queue. The window list, the thread list and the ending flag are used on the
 * main thread alone, so they need no lock.
 */
#include "qt/qt_desktop.h"

#include "qt/file_dialog.h"
#include "qt/form_dialog.h"
#include "qt/launch.h"
#include "runtime/window.h"

#include <QApplication>
#include <QClipboard>
#include <QThread>

namespace plov {
namespace {

// Runs the work on the main thread and returns its result or throws what it threw, since the
// future carries both. The caller sleeps until then, so the work may refer to the caller's locals.
template <class Work>
auto onMainThread(Work work) {
    // Queued work would wait for the very loop that this wait holds up, so the main thread runs it
    // at once.
    if (QThread::currentThread() == qApp->thread()) return work();
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    QMetaObject::invokeMethod(
        qApp, [task] { (*task)(); }, Qt::QueuedConnection);
    return result.get();
}

} // namespace

struct QtDesktop::OpenWindow {
    std::thread::id thread;
    std::shared_ptr<OpenWindow> below; ///< its dialog is the parent of this one, and must outlive it
    EventQueue events;
    std::unique_ptr<QDialog> dialog;
    FormDialog* form = nullptr; ///< unless it is a file dialog
};

class QtDesktop::QtSurface final : public Surface {
public:
    QtSurface(QtDesktop& desktop, OpenWindow& window) : desktop_{desktop}, window_{window} {}

    ~QtSurface() override {
        onMainThread([this] {
            window_.dialog->hide();
            if (window_.below && window_.below->dialog->isVisible()) window_.below->dialog->activateWindow();
            desktop_.windows_.remove_if([this](const auto& open) { return open.get() == &window_; });
        });
    }

    Event wait(const WindowView& view) override {
        // Only the future is fetched on the main thread; sleeping on it there would stop the
        // dialog from ever answering.
        std::future<Event> next = onMainThread([&] { return showing(view).await(); });
        return next.get();
    }

    std::optional<Event> poll(const WindowView& view) override {
        return onMainThread([&] { return showing(view).take(); });
    }

    void show(const WindowView& view) override {
        onMainThread([&] { showing(view); });
    }

private:
    EventQueue& showing(const WindowView& view) {
        if (desktop_.ending_) {
            window_.events.end();
        } else {
            if (window_.form != nullptr) window_.form->present(view);
            // A file dialog that was already accepted is not shown again; its queue is enough.
            if (window_.form == nullptr && window_.dialog->result() == QDialog::Accepted) return window_.events;
            window_.dialog->show();
        }
        return window_.events;
    }

    QtDesktop& desktop_;
    OpenWindow& window_;
};

void QtDesktop::run(std::function<void()> first) {
    std::exception_ptr thrown;
    start([&] {
        try {
            first();
        } catch (...) {
            // Kept for the caller of run, so that start does not show it as a message.
            thrown = std::current_exception();
        }
        onMainThread([this] { end(); });
    });
    while (!threads_.empty()) QApplication::exec(); // the desktop may ask it to quit while threads still need it
    if (thrown) std::rethrow_exception(thrown);
}

std::unique_ptr<Surface> QtDesktop::open(const WindowView& view) {
    return onMainThread([&, thread = std::this_thread::get_id()]() -> std::unique_ptr<Surface> {
        const auto window = std::make_shared<OpenWindow>();
        window->thread = thread;
        // The last match wins: with open windows of threads A, B and A, a new one of A goes above
        // the third.
        for (const auto& earlier : windows_)
            if (earlier->thread == thread) window->below = earlier;
        QWidget* parent = window->below ? window->below->dialog.get() : nullptr;

        if (view.role == WindowView::Role::OpenFile || view.role == WindowView::Role::SaveFile)
            window->dialog = makeFileDialog(view, window->events, parent);
        else
            window->dialog.reset(window->form = new FormDialog{view, window->events, parent});
        if (parent != nullptr) window->dialog->setWindowModality(Qt::WindowModal);

        windows_.push_back(window);
        return std::make_unique<QtSurface>(*this, *window);
    });
}

void QtDesktop::start(std::function<void()> work) {
    onMainThread([&] {
        // A list keeps this iterator valid while other threads come and go.
        const auto self = threads_.emplace(threads_.end());
        const auto finish = [this, self] {
            self->join();
            threads_.erase(self);
            if (threads_.empty()) QApplication::exit();
        };
        *self = std::thread{[this, finish, work = std::move(work)]() mutable {
            try {
                work();
            } catch (const std::exception& error) {
                message(*this, error.what(), {}, Icon::Stop);
            }
            work = nullptr; // what it holds may still need the main thread, which is about to wait for this one
            // Queued without waiting for it: finish joins this thread, which must be free to end.
            QMetaObject::invokeMethod(qApp, finish, Qt::QueuedConnection);
        }};
    });
}

int QtDesktop::launch(const Path& document, const Text& program) {
    return launchDocument(document, program);
}

void QtDesktop::copyToClipboard(const Text& text) {
    onMainThread([&] { QApplication::clipboard()->setText(QString::fromStdString(text)); });
}

void QtDesktop::end() {
    ending_ = true;
    for (const auto& window : windows_) window->events.end();
}

} // namespace plov
