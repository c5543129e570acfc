/*
 * Reads and changes a ZIP container through libzip, turning libzip errors into Failures worded for
 * the user. Additions and removals wait on the open handle until `commit` writes them; the
 * destructor discards a handle that was not committed, leaving the file as it was.
 */
#include "workbook/zip_archive.h"

#include <cerrno>

#include <zip.h>

namespace plov {
namespace {

Failure zipFailure(TextView action, const Path& path, int code, int systemError) {
    // An error of libzip's own leaves no system error, so 0 gets the general wording too; the rest
    // is worded from the system's code.
    if (code == ZIP_ER_NOENT || code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS || systemError == 0)
        return Failure{"No se pudo " + Text{action} + " el archivo " + path.string() +
                       ": no existe, está dañado o no tiene el formato esperado"};
    return fileFailure(action, path, systemError);
}

} // namespace

Failure tooLarge(const Path& file) {
    return Failure{"No se pudo abrir el archivo " + file.string() + ": es demasiado grande"};
}

ZipArchive::ZipArchive(Path path, Mode mode) : path_{std::move(path)} {
    int code = 0;
    errno = 0;
    archive_ = zip_open(path_.c_str(), mode == Mode::New ? ZIP_CREATE | ZIP_TRUNCATE : 0, &code);
    if (archive_ == nullptr) throw zipFailure("abrir", path_, code, errno);
}

ZipArchive::~ZipArchive() {
    if (archive_ != nullptr) zip_discard(archive_);
}

void ZipArchive::verify() {
    constexpr std::size_t mostBytes = 400 << 20;
    std::size_t unpacked = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_, 0); ++index) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
        if (entry == nullptr) fail("leer");
        read(entry, [&](std::string_view piece) {
            // Counts the bytes that come out, not the sizes that the archive declares, and stops
            // even within an entry once they pass 400 << 20 = 419,430,400.
            unpacked += piece.size();
            if (unpacked > mostBytes) throw tooLarge(path_);
        });
    }
}

void ZipArchive::read(const Text& entry, const std::function<void(std::string_view)>& take) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{zip_fopen(archive_, entry.c_str(), 0), zip_fclose};
    if (!file) fail("leer");
    std::string block(1 << 16, '\0');
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) fail("leer");
        // The view points into `block`, which the next read overwrites, so `take` must copy what
        // it keeps.
        take({block.data(), static_cast<std::size_t>(count)});
    }
}

void ZipArchive::put(const Text& entry, std::string bytes) {
    // A deque that grows at its end leaves its elements in place, so the pointer given to libzip
    // stays valid; a growing vector would move short strings.
    const std::string& kept = pending_.emplace_back(std::move(bytes));
    putSource(entry, zip_source_buffer(archive_, kept.data(), kept.size(), 0));
}

void ZipArchive::putFile(const Text& entry, const Path& file) {
    putSource(entry, zip_source_file(archive_, file.c_str(), 0, -1));
}

void ZipArchive::remove(const Text& entry) {
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    // An absent entry gives -1 and is no fault.
    if (index >= 0 && zip_delete(archive_, static_cast<zip_uint64_t>(index)) != 0) fail("escribir");
}

void ZipArchive::commit() {
    if (zip_close(archive_) != 0) fail("escribir");
    // A successful `zip_close` has freed the handle, which the destructor would otherwise discard
    // again.
    archive_ = nullptr;
}

void ZipArchive::putSource(const Text& entry, zip_source* source) {
    const zip_int64_t index = source == nullptr ? -1 : zip_file_add(archive_, entry.c_str(), source, ZIP_FL_OVERWRITE);
    if (index < 0) {
        // libzip takes over a source only when adding it succeeds; until then it must be freed
        // here.
        zip_source_free(source);
        fail("escribir");
    }
    // The library's own choice, the tightest packing, takes several times as long for little gain.
    constexpr zip_uint32_t level = 3;
    if (zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, level) != 0)
        fail("escribir");
}

void ZipArchive::fail(TextView action) const {
    const zip_error_t* error = zip_get_error(archive_);
    throw zipFailure(action, path_, zip_error_code_zip(error), zip_error_code_system(error));
}

} // namespace plov
