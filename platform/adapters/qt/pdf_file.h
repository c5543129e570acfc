// The container of a PDF: numbered objects, written as they come, and the index of them at the end.
#pragma once

#include "runtime/files.h"

#include <QByteArrayView>

#include <vector>

namespace plov {

class PdfFile {
public:
    explicit PdfFile(const Path& path);

    /// The number for an object that others refer to before it is put.
    int reserve();
    void put(int object, std::string_view body);

    int add(std::string_view body);

    /// Compresses the data. `entries` go into the stream's dictionary.
    int addStream(QByteArrayView data, const std::string& entries = {});

    void close(int catalogue, int information);

private:
    void write(std::string_view bytes);

    OutputFile file_;
    std::size_t size_ = 0;
    std::vector<std::size_t> offsets_;
};

inline std::string reference(int object) {
    return std::to_string(object) + " 0 R";
}

} // namespace plov
