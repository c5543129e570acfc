// Widgets live on the main thread. A window's own thread hands each view over to it and sleeps until it answers.
#pragma once

#include "runtime/desktop.h"

#include <list>
#include <thread>

namespace plov {

class QtDesktop final : public Desktop {
public:
    /// Throws what `first` threw.
    void run(std::function<void()> first);

    std::unique_ptr<Surface> open(const WindowView& view) override;
    void start(std::function<void()> work) override;
    int launch(const Path& document, const Text& program) override;
    void copyToClipboard(const Text& text) override;

private:
    struct OpenWindow;
    class QtSurface;

    void end();

    // Touched on the main thread only.
    std::list<std::shared_ptr<OpenWindow>> windows_; ///< in the order they were opened
    std::list<std::thread> threads_;
    bool ending_ = false;
};

} // namespace plov
