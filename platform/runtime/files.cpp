/*
 * Reads, writes, replaces and reserves files through the C library and POSIX calls, and words
 * their errno values in Spanish. readFile goes through readBlocks and writeFile through
 * OutputFile, so both report file faults by way of fileFailure. replaceFile hands its callback a
 * temporary name in the target's own folder and renames the result over the target at the end.
 * TemporaryFolder and ReservedFile tie a folder and a file lock to the life of an object.
 */
#include "runtime/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plov {
namespace {

Text reasonFor(int error) {
    switch (error) {
    case ENOENT: return "la carpeta o el archivo no existe";
    case EACCES:
    case EPERM: return "permiso denegado";
    case ENOSPC: return "no queda espacio en el disco";
    case EISDIR: return "es una carpeta";
    case ENOTDIR: return "parte de la ruta no es una carpeta";
    case EROFS: return "el disco es de solo lectura";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    default: return std::generic_category().message(error);
    }
}

// Recursive: a star either matches nothing and is dropped, or swallows one character and stays.
// "A.HIS" against "*.HIS" swallows the A, drops the star and compares the rest. Letters must agree
// exactly, so shows() puts both sides in upper case first.
bool matches(TextView name, TextView pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*')
        return matches(name, pattern.substr(1)) || (!name.empty() && matches(name.substr(1), pattern));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matches(name.substr(1), pattern.substr(1));
}

} // namespace

FileMask::FileMask(TextView mask) {
    // The last parentheses count, so "Datos (viejos) (*.his)" keeps "Datos (viejos)" as its label.
    const std::size_t open = mask.rfind('('), close = mask.rfind(')');
    const bool named = open != TextView::npos && close != TextView::npos && open < close;
    if (named) label = trim(mask.substr(0, open));
    for (const Text& pattern : split(named ? mask.substr(open + 1, close - open - 1) : mask, ' '))
        if (!pattern.empty()) patterns.push_back(pattern == "*.*" ? "*" : pattern);
}

bool FileMask::showsEveryFile() const {
    return std::ranges::find(patterns, "*") != patterns.end();
}

bool FileMask::shows(const Path& file) const {
    const Text name = upper(file.filename().string());
    return std::ranges::any_of(patterns, [&name](const Text& pattern) { return matches(name, upper(pattern)); });
}

Path resolvePath(const Path& folder, TextView written) {
    // A backslash is an ordinary character in a POSIX name, so it is turned before the join. An
    // absolute path replaces the folder, and ".." is resolved on the text alone: "/datos/a" with
    // "..\b\x.his" gives "/datos/b/x.his".
    return (folder / replaceAll(trim(written), "\\", "/")).lexically_normal();
}

bool fileExists(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Failure fileFailure(TextView action, const Path& path, int error) {
    return Failure{"No se pudo " + Text{action} + " el archivo " + path.string() + ": " + reasonFor(error)};
}

void readBlocks(const Path& path, const std::function<void(std::string_view)>& take) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::fopen(path.c_str(), "rbe"), std::fclose};
    if (!file) throw fileFailure("leer", path, errno);
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) take({block.data(), count});
    // fread returns 0 at the end and on a fault alike; ferror tells them apart.
    if (std::ferror(file.get()) != 0) throw fileFailure("leer", path, errno);
}

std::string readFile(const Path& path) {
    std::string bytes;
    readBlocks(path, [&](std::string_view block) { bytes += block; });
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    OutputFile file{path};
    file.write(bytes);
    file.close();
}

void replaceFile(const Path& path, const std::function<void(const Path&)>& write) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status earlier = fs::status(path, error);
    if (fs::is_directory(earlier)) throw fileFailure("crear", path, EISDIR);
    // Renaming needs leave to write in the folder, not in the file, so without this check a
    // read-only file would be replaced.
    if (fs::exists(earlier) && access(path.c_str(), W_OK) != 0) throw fileFailure("escribir", path, errno);
    // A device or a pipe is written in place: renaming over it would destroy it.
    if (fs::exists(earlier) && !fs::is_regular_file(earlier)) return write(path);

    // canonical follows a symbolic link, so the file it points to is replaced and the link stays.
    const Path target = fs::exists(earlier) ? fs::canonical(path) : path;
    const Path temporary = target.parent_path() / (".plov-" + std::to_string(std::random_device{}()) + ".tmp");
    // O_EXCL fails on a name already taken instead of opening a file that belongs to someone else.
    const int created = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (created < 0) throw fileFailure("crear", path, errno);
    close(created);
    try {
        if (fs::exists(earlier)) fs::permissions(temporary, earlier.permissions(), error);
        write(temporary);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) throw fileFailure("escribir", path, errno);
    } catch (const Failure& failure) {
        fs::remove(temporary, error);
        // The callback's failure may name the temporary file; the caller gets the path it asked
        // for.
        Failure named{replaceAll(failure.what(), temporary.string(), path.string()), failure.clipboard};
        named.caption = failure.caption;
        throw named;
    } catch (...) {
        fs::remove(temporary, error);
        throw;
    }
}

OutputFile::OutputFile(Path path, Mode mode)
    : path_{std::move(path)}, file_{std::fopen(path_.c_str(), mode == Mode::Append ? "abe" : "wbe")} {
    if (!file_) throw fileFailure("crear", path_, errno);
}

void OutputFile::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        throw fileFailure("escribir", path_, errno);
}

void OutputFile::writeLine(TextView line) {
    std::string bytes = toWindows1252(line);
    // Each byte is replaced on its own: a CR LF inside the line leaves two blanks.
    std::ranges::replace_if(
        bytes, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    write(bytes += "\r\n");
}

void OutputFile::flush() {
    if (std::fflush(file_.get()) != 0) throw fileFailure("escribir", path_, errno);
}

void OutputFile::close() {
    // release() comes first, so the destructor does not repeat a failed fclose and a second
    // close() does nothing. After it the object must not be written to or flushed.
    if (file_ && std::fclose(file_.release()) != 0) throw fileFailure("escribir", path_, errno);
}

TemporaryFolder::TemporaryFolder() {
    const char* chosen = std::getenv("TMPDIR");
    Text name = (Path{chosen != nullptr && *chosen != 0 ? chosen : "/tmp"} / "plov-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X, hence a text that can be changed.
    if (mkdtemp(name.data()) == nullptr) throw fileFailure("crear", name, errno);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ReservedFile::ReservedFile(const Path& folder, TextView stem, TextView extension) {
    std::error_code ignored; // opening the file reports it
    std::filesystem::create_directories(folder, ignored);
    for (int number = 1;; ++number) {
        path_ = folder / (Text{stem} + '-' + std::to_string(number)).append(extension);
        // Without O_TRUNC or O_EXCL a file left from before can be taken again, and one that
        // another holder has open keeps its contents.
        lock_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ < 0) throw fileFailure("crear", path_, errno);
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(lock_);
    }
}

ReservedFile::~ReservedFile() {
    close(lock_);
}

} // namespace plov
