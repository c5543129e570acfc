// Pages as a PDF. Qt's own writer places every glyph by itself, which is far too slow for a large payroll, and it
// does not notice a full disk.
#pragma once

#include "qt/pdf_file.h"
#include "qt/typesetter.h"

namespace plov {

class PdfDocument {
public:
    explicit PdfDocument(const Path& path);

    void add(const Page& page);
    void close(const Text& title);

private:
    struct Image {
        int object = 0; ///< 0 when the file cannot be read
        QSize size;
    };

    void drawImage(const ImageMark& mark);
    void drawTexts(const Page& page);
    Image embedImage(const Path& file);
    void command(std::initializer_list<double> operands, std::string_view name);

    PdfFile file_;
    int pageTree_ = file_.reserve();
    int resources_ = file_.reserve();
    std::vector<int> pages_;
    Typesetter typesetter_;
    std::vector<const Face*> faces_;
    std::map<Text, Image> images_;
    std::string content_; ///< of the page being drawn
};

} // namespace plov
