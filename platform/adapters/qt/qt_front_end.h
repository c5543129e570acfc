// The front end made with Qt: real windows, the system's printers and PDF files.
#pragma once

#include "runtime/desktop.h"
#include "runtime/page.h"

#include <functional>
#include <memory>

namespace plov {

/// One at a time, made on the main thread.
class QtApplication {
public:
    enum class Mode {
        Windows,
        Headless, ///< only the printer; needs no display
    };

    explicit QtApplication(Mode mode);
    ~QtApplication();

    Printer& printer();

    /// In Windows mode only.
    Desktop& desktop();

    /// Starts `first` on a thread of its own and serves the windows. When `first` returns the program is ending:
    /// every window is told to close, and this returns once all threads have ended.
    void run(std::function<void()> first);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace plov
