#pragma once

#include "runtime/files.h"

#include <optional>

namespace plov {

/// RRU, the process log: a text file in the user's data folder, one for each open window.
class ProcessLog {
public:
    explicit ProcessLog(Path folder) : folder_{std::move(folder)} {}

    /// Starts the log anew, empty.
    void recreate();

    /// Cut to 1500 characters.
    void add(TextView line);

    std::size_t lineCount() const { return lineCount_; }

    /// Writes out what was added, and answers the file.
    const Path& flushed();

private:
    Path folder_;
    std::optional<ReservedFile> name_;
    std::optional<OutputFile> file_;
    std::size_t lineCount_ = 0;
};

} // namespace plov
