#pragma once

#include "dictionary/context.h"
#include "siblings/briso.h"

namespace plov {

/// Lines for the process log, written only while a debugging system variable is not 0.
class Trace {
public:
    Trace(Context& run, TextView variable) : log_{toInt(BRISO::LEERVSV(run, variable)) != 0 ? &run.RRU : nullptr} {}

    explicit operator bool() const { return log_ != nullptr; }

    /// One line of the parts run together; dates are written as people read them.
    template <class... Parts>
    void operator()(const Parts&... parts) const {
        if (log_ != nullptr) log_->add(concat(shown(parts)...));
    }

private:
    static Value shown(const Value& part) { return part.isDate() ? Value{dateText(part.date())} : part; }

    ProcessLog* log_;
};

} // namespace plov
