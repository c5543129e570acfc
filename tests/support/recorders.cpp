#include "support/recorders.h"

#include "workbook/office_files.h"

#include <map>
#include <set>

namespace plov {
namespace {

Lines printedLines(const Path& pageFile) {
    std::map<int, std::multimap<int, Text>> byHeight;
    for (const TextMark& mark : readPage(pageFile).texts)
        if (!isBlank(mark.text)) byHeight[mark.box.y].emplace(mark.box.x, trim(mark.text));
    Lines lines;
    for (const auto& [y, texts] : byHeight) {
        Text& line = lines.emplace_back();
        for (const auto& [x, text] : texts) appendTo(line, " | ", text);
    }
    return lines;
}

std::set<Path> pageFilesIn(const Path& folder) {
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator{folder})
        if (entry.path().extension() == ".page") files.insert(entry.path());
    return files;
}

Text plainText(const Value& value) {
    if (!value.isDate()) return trimRight(value.text());
    return value.date() ? value.date().iso() : "";
}

} // namespace

Lines linesOf(TextView text) {
    Lines lines = split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::unique_ptr<Surface> RecordingPlayer::open(const WindowView& view) {
    for (const ControlView& control : view.controls) {
        if (control.kind != ControlKind::Page) continue;
        recording_.pages.clear();
        for (const Path& file : pageFilesIn(Path{control.value}.parent_path()))
            recording_.pages.push_back(printedLines(file));
    }
    return Player::open(view);
}

int RecordingPlayer::launch(const Path& document, const Text& program) {
    if (fileExists(document)) recording_.opened = linesOf(readFile(document));
    return Player::launch(document, program);
}

void RecordingPrinter::print(const Job& job, const Text& /*device*/, int /*copies*/) {
    recording_.pages.clear();
    for (const Path& file : job.pages) {
        job.progress(recording_.pages.size());
        recording_.pages.push_back(printedLines(file));
    }
}

void RecordingPrinter::writePdf(const Job& job, const Path& file) {
    print(job, {}, 1);
    Text text;
    for (const Lines& page : recording_.pages) text += join(page, "\n") + '\n';
    writeFile(file, text);
}

RecordingOffice::RecordingOffice(Recording& recording) : recording_{recording}, real_{makeOffice()} {}

void RecordingOffice::writeWorkbook(const ExportTable& table, const Path& file) {
    real_->writeWorkbook(table, file);
    Scenario::Exported& exported = recording_.exported = {};
    for (const ExportColumn& column : table.columns) exported.headings.push_back(column.NOMBRE);
    table.rows.forEach([&](const ExportRows::Row& row) {
        Lines& cells = exported.rows.emplace_back();
        for (const ExportColumn& column : table.columns) {
            const auto index = static_cast<std::size_t>(column.ID - 1);
            cells.push_back(index < row.size() ? plainText(row[index]) : "");
        }
    });
}

} // namespace plov
