// Files. Every fault throws a Failure that names the path and the system's reason.
#pragma once

#include "runtime/failure.h"
#include "runtime/text.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace plov {

using Path = std::filesystem::path;

/// A path as a person or a table wrote it, with "\" or "/". A relative one lies under `folder`.
Path resolvePath(const Path& folder, TextView written);

bool fileExists(const Path& path);

/// A file dialog's mask, "Historicos (*.his)" or "*.xlsx", which may give several patterns.
struct FileMask {
    Text label;                 ///< "Historicos"; empty for a bare pattern
    std::vector<Text> patterns; ///< "*.*" is read as "*": it means every file, also one with no extension

    explicit FileMask(TextView mask);
    bool showsEveryFile() const;
    /// "*" stands for any run of characters and "?" for one; letter case does not count, as in the file dialog.
    bool shows(const Path& file) const;
};

/// "No se pudo <action> el archivo <path>: <reason>", the reason taken from an errno value.
Failure fileFailure(TextView action, const Path& path, int error);

/// Hands the file to `take` a block at a time, so that a large one need not be held whole.
void readBlocks(const Path& path, const std::function<void(std::string_view block)>& take);
std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view bytes);

/// Has `write` fill a new file beside `path` and only then puts it in its place: a failure leaves an earlier file
/// as it was.
void replaceFile(const Path& path, const std::function<void(const Path& temporary)>& write);

/// A file being written. Only `close` tells that everything reached the disk.
class OutputFile {
public:
    enum class Mode { Replace, Append };

    explicit OutputFile(Path path, Mode mode = Mode::Replace);

    const Path& path() const { return path_; }
    void write(std::string_view bytes);

    /// A line for other programs to read: Windows-1252, ending in CR LF. A line break inside it becomes a blank.
    void writeLine(TextView line);

    void flush();
    void close();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    Path path_;
    std::unique_ptr<std::FILE, Closer> file_;
};

/// A folder that only this user can enter, removed with all it holds when the object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

/// A file `<stem>-<n><extension>` that no other holder, in this process or another, has at the same time.
class ReservedFile {
public:
    ReservedFile(const Path& folder, TextView stem, TextView extension);
    ~ReservedFile();
    ReservedFile(const ReservedFile&) = delete;
    ReservedFile& operator=(const ReservedFile&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
    int lock_ = -1;
};

} // namespace plov
