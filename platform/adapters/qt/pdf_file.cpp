#include "qt/pdf_file.h"

#include <QByteArray>

namespace plov {

PdfFile::PdfFile(const Path& path) : file_{path} {
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfFile::put(int object, std::string_view body) {
    offsets_.at(object - 1U) = size_;
    write(std::to_string(object) + " 0 obj\n");
    write(body);
    write("\nendobj\n");
}

int PdfFile::add(std::string_view body) {
    const int object = reserve();
    put(object, body);
    return object;
}

int PdfFile::addStream(QByteArrayView data, const std::string& entries) {
    constexpr int fastest = 1;
    constexpr int sizePrefix = 4; // Qt's own, before the zlib data
    const std::string packed =
        qCompress(reinterpret_cast<const uchar*>(data.data()), data.size(), fastest).sliced(sizePrefix).toStdString();
    return add("<<" + entries + "/Filter/FlateDecode/Length " + std::to_string(packed.size()) + ">>\nstream\n" +
               packed + "\nendstream");
}

void PdfFile::close(int catalogue, int information) {
    const std::string index = std::to_string(size_);
    const std::string count = std::to_string(offsets_.size() + 1);
    write("xref\n0 " + count + "\n0000000000 65535 f \n");
    for (const std::size_t offset : offsets_) write(padLeft(std::to_string(offset), 10, '0') + " 00000 n \n");
    write("trailer\n<</Size " + count + "/Root " + reference(catalogue) + "/Info " + reference(information) +
          ">>\nstartxref\n" + index + "\n%%EOF\n");
    file_.close();
}

void PdfFile::write(std::string_view bytes) {
    file_.write(bytes);
    size_ += bytes.size();
}

} // namespace plov
