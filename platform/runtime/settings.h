#pragma once

#include "runtime/files.h"

#include <mutex>

namespace plov {

/// The settings manager: sections of entries in an INI file. Names match in any letter case. Safe across threads.
class INIClass {
public:
    explicit INIClass(Path file) : file_{std::move(file)} {}
    virtual ~INIClass() = default;

    /// Empty when the entry, or the file, is missing.
    virtual Text TryFetch(TextView section, TextView entry) const;

    /// Writes the file at once and leaves its other lines as they are.
    virtual void Update(TextView section, TextView entry, TextView value);

private:
    Path file_;
    mutable std::mutex mutex_;
};

} // namespace plov
