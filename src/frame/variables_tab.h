#pragma once

#include "dictionary/context.h"

namespace plov {

/// The tab "Tabla de Variables": the system variables of some procedures, those for debugging first. Read-only.
class VariablesTab {
public:
    struct Options {
        std::vector<Text> procedures; ///< rights keys
        bool onlyAsLastUser = false;  ///< the key must end the variable's list of procedures, not just be in it
        Text shownProcess;            ///< for the column "Proceso"; the variable's own list unless given
    };

    /// Reads the variables. The object must outlive the controls.
    Rows controls(Context& run, const Options& options);

private:
    ListRows rows_;
    int highlighted_ = 0;
};

} // namespace plov
