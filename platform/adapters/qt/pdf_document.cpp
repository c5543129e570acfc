#include "qt/pdf_document.h"

#include "qt/pdf_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace plov {
namespace {

using std::to_string;

// Whole numbers, which nearly all are, take a fraction of the time.
void appendNumber(std::string& out, double number) {
    std::array<char, 48> digits{};
    const auto whole = static_cast<long>(number);
    const auto written = static_cast<double>(whole) == number
                             ? std::to_chars(digits.begin(), digits.end(), whole)
                             : std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 4);
    out.append(digits.begin(), written.ptr);
    out += ' ';
}

void appendString(std::string& out, std::u16string_view characters) {
    out += '(';
    for (const char16_t character : characters) {
        for (const char byte : {static_cast<char>(character >> 8), static_cast<char>(character)}) {
            if (byte == '(' || byte == ')' || byte == '\\' || byte == '\r') out += '\\';
            out += byte == '\r' ? 'r' : byte;
        }
    }
    out += ')';
}

} // namespace

PdfDocument::PdfDocument(const Path& path) : file_{path} {}

void PdfDocument::add(const Page& page) {
    const double height = page.paper.height / pagePerPoint;
    content_.clear();
    command({1 / pagePerPoint, 0, 0, -1 / pagePerPoint, 0, height}, "cm"); // from here on, the page's own measures
    for (const ImageMark& mark : page.images) drawImage(mark);
    command({ruleThickness}, "w");
    for (const auto& [box] : page.rules) {
        command({1.0 * box.x, 1.0 * box.y}, "m");
        command({1.0 * box.x + box.width, 1.0 * box.y + box.height}, "l S");
    }
    drawTexts(page);

    std::string size;
    appendNumber(size, page.paper.width / pagePerPoint);
    appendNumber(size, height);
    pages_.push_back(file_.add("<</Type/Page/Parent " + reference(pageTree_) + "/MediaBox[0 0 " + size +
                               "]/Resources " + reference(resources_) + "/Contents " +
                               reference(file_.addStream(content_)) + ">>"));
}

void PdfDocument::close(const Text& title) {
    std::string resources = "<</Font<<";
    for (std::size_t number = 0; number < faces_.size(); ++number)
        resources += "/F" + to_string(number) + ' ' + reference(embedFont(file_, *faces_[number]));
    resources += ">>/XObject<<";
    for (const auto& [name, image] : images_)
        if (image.object != 0) resources += "/I" + to_string(image.object) + ' ' + reference(image.object);
    file_.put(resources_, resources + ">>>>");

    std::string pages;
    for (const int page : pages_) pages += reference(page) + '\n';
    file_.put(pageTree_, "<</Type/Pages/Count " + to_string(pages_.size()) + "/Kids[" + pages + "]>>");

    const int catalogue = file_.add("<</Type/Catalog/Lang(es)/Pages " + reference(pageTree_) + ">>");
    const QString marked = QChar{QChar::ByteOrderMark} + QString::fromStdString(title);
    file_.close(catalogue, file_.add("<</Producer(PLOV)/Title" + hexString(marked) + ">>"));
}

void PdfDocument::drawImage(const ImageMark& mark) {
    const auto [known, isNew] = images_.try_emplace(mark.file);
    Image& image = known->second;
    if (isNew) image = embedImage(mark.file);
    if (image.object == 0) return;
    const QRectF area = pictureArea(image.size, mark.box);
    command({}, "q");
    command({area.width(), 0, 0, -area.height(), area.left(), area.bottom()}, "cm");
    command({}, "/I" + to_string(image.object) + " Do Q");
}

void PdfDocument::drawTexts(const Page& page) {
    command({qRed(page.colour) / 255.0, qGreen(page.colour) / 255.0, qBlue(page.colour) / 255.0}, "rg BT");
    std::pair<const Face*, float> font;
    for (const TextMark& mark : page.texts) {
        const SetText& text = typesetter_.set(page, mark);
        if (text.characters.empty()) continue;
        if (font != decltype(font){text.face, mark.size}) {
            font = {text.face, mark.size};
            const auto number = std::ranges::find(faces_, text.face) - faces_.begin();
            if (number == std::ssize(faces_)) faces_.push_back(text.face);
            content_ += "/F" + to_string(number) + ' ';
            command({mark.size * pagePerPoint}, "Tf");
        }
        command({text.narrowing, 0, 0, -1, std::round(text.origin.x()), std::round(text.origin.y())}, "Tm");
        appendString(content_, text.characters);
        command({}, "Tj");
    }
    command({}, "ET");
}

PdfDocument::Image PdfDocument::embedImage(const Path& file) {
    const QImage picture = readPicture(file).convertToFormat(QImage::Format_RGB888);
    if (picture.isNull()) return {};
    QByteArray samples;
    for (int row = 0; row < picture.height(); ++row)
        samples.append(QByteArrayView{picture.constScanLine(row), qsizetype{3} * picture.width()});
    return {file_.addStream(samples, "/Subtype/Image/ColorSpace/DeviceRGB/BitsPerComponent 8/Width " +
                                         to_string(picture.width()) + "/Height " + to_string(picture.height())),
            picture.size()};
}

void PdfDocument::command(std::initializer_list<double> operands, std::string_view name) {
    for (const double operand : operands) appendNumber(content_, operand);
    content_ += name;
    content_ += '\n';
}

} // namespace plov
