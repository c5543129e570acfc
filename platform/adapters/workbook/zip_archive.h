#pragma once

#include "runtime/files.h"

#include <deque>

struct zip;
struct zip_source;

namespace plov {

Failure tooLarge(const Path& file);

/// The container of .xlsx and .docx files. The file changes only at `commit`; every fault throws a Failure.
class ZipArchive {
public:
    enum class Mode { Existing, New };

    ZipArchive(Path path, Mode mode);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const Path& path() const { return path_; }

    /// Reads every entry through, to find damage and to refuse a file that would unpack to more than memory holds.
    void verify();

    /// Hands over an entry's bytes, piece by piece.
    void read(const Text& entry, const std::function<void(std::string_view)>& take);

    /// Adds or replaces an entry.
    void put(const Text& entry, std::string bytes);

    /// As `put`, from a file that must last until `commit`.
    void putFile(const Text& entry, const Path& file);

    void remove(const Text& entry);

    void commit();

private:
    void putSource(const Text& entry, zip_source* source);
    [[noreturn]] void fail(TextView action) const;

    Path path_;
    zip* archive_ = nullptr;
    std::deque<std::string> pending_; ///< libzip reads them at `commit`
};

} // namespace plov
