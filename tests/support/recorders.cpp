/*
 * Stands between a scenario and its screen, printer and office writer, and copies what passes
 * through into one Recording for the tests. The player notes a window and then lets Player play
 * it; the office writes the real workbook before noting the table. The printer just reads the page
 * files back as lines of text. Pages and exports replace those of the run before, while messages,
 * guide headings and bar values accumulate.
 */
#include "support/recorders.h"

#include "workbook/office_files.h"

#include <map>
#include <set>

namespace plov {
namespace {

/// As a drawer in Arial shows it; figures are no wider in bold.
const Text& drawnText(const TextMark& mark) {
    // The result refers into the mark, so it must not outlive the page.
    return dropsSeparators(mark, textWidth(mark.text, mark.size)) ? mark.withoutSeparators : mark.text;
}

Lines linesBelow(const Page& page, int top) {
    // Texts share a line only when their y is exactly equal; a difference of one unit makes two
    // lines. The maps sort lines from top to bottom and cells from left to right, and the multimap
    // keeps texts that start at the same x.
    std::map<int, std::multimap<int, Text>> byHeight;
    for (const TextMark& mark : page.texts)
        if (mark.box.y >= top && !isBlank(mark.text)) byHeight[mark.box.y].emplace(mark.box.x, trim(drawnText(mark)));
    Lines lines;
    for (const auto& [y, texts] : byHeight) {
        Text& line = lines.emplace_back();
        for (const auto& [x, text] : texts) appendTo(line, " | ", text);
    }
    return lines;
}

/// The column headings lie between the page's first two lines from side to side.
int bodyTop(const Page& page) {
    // The set sorts the heights and merges rules drawn at the same one: 140, 100 and 100 give 140
    // as the second line. With fewer than two heights the whole page counts as body.
    std::set<int> heights;
    for (const RuleMark& rule : page.rules)
        if (rule.box.width > page.paper.width * 9 / 10) heights.insert(rule.box.y);
    return heights.size() < 2 ? 0 : *std::next(heights.begin());
}

void recordPages(Recording& recording, const auto& files) {
    recording.pages.clear();
    recording.sheets.clear();
    recording.body.clear();
    for (const Path& file : files) {
        const Page& page = recording.sheets.emplace_back(readPage(file));
        recording.pages.push_back(linesBelow(page, 0));
        for (const Text& line : linesBelow(page, bodyTop(page))) recording.body.push_back(line);
    }
}

std::set<Path> pageFilesIn(const Path& folder) {
    // A directory is read in no particular order; the set puts the pages in the order of their
    // paths.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator{folder})
        if (entry.path().extension() == ".page") files.insert(entry.path());
    return files;
}

/// Notes what the bars of a window show each time it is shown.
class BarWatcher : public Surface {
public:
    BarWatcher(Recording& recording, std::mutex& mutex, std::unique_ptr<Surface> played)
        : recording_{recording}, mutex_{mutex}, played_{std::move(played)} {}

    Event wait(const WindowView& view) override {
        note(view);
        return played_->wait(view);
    }

    std::optional<Event> poll(const WindowView& view) override {
        note(view);
        return played_->poll(view);
    }

    void show(const WindowView& view) override {
        note(view);
        played_->show(view);
    }

private:
    void note(const WindowView& view) {
        const std::lock_guard lock{mutex_};
        const bool isProgressWindow = view.role == WindowView::Role::Progress;
        for (const ControlView& control : view.controls) {
            if (isProgressWindow && control.kind == ControlKind::Display)
                noteOnce(recording_.progressTexts, control.value);
            else if (!isProgressWindow && control.kind == ControlKind::Progress) // a bar of a window's own
                noteOnce(recording_.bars[control.field], control.value);
        }
    }

    // Drops a value only when it repeats the one just before: 0, 0, 50, 0 is kept as 0, 50, 0, so
    // a bar that starts again still shows.
    static void noteOnce(Lines& shown, const Text& value) {
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }

    // The recording and the mutex belong to the player, which has to outlive its surfaces.
    Recording& recording_;
    std::mutex& mutex_;
    std::unique_ptr<Surface> played_;
};

Text plainText(const Value& value) {
    if (!value.isDate()) return trimRight(value.text());
    return value.date() ? value.date().iso() : "";
}

} // namespace

Lines linesOf(TextView text) {
    Lines lines = split(text, '\n');
    // One final line break adds no line, but further blank lines at the end are kept.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::unique_ptr<Surface> RecordingPlayer::open(const WindowView& view) {
    if (view.role == WindowView::Role::Message) {
        // The lock ends with this block, because the loop below takes the same mutex again and a
        // std::mutex cannot be locked twice by one thread.
        const std::lock_guard lock{mutex_};
        recording_.messageBoxes.push_back({view.controls.front().value, view.title, view.icon});
    }
    for (const ControlView& control : view.controls) {
        // The control names a single page file, so its folder is read to record the whole report.
        if (control.kind == ControlKind::Page) recordPages(recording_, pageFilesIn(Path{control.value}.parent_path()));
        if (control.kind == ControlKind::Document) {
            const std::lock_guard lock{mutex_};
            recording_.guideHeadings.push_back(linesOf(control.value).at(0));
        }
    }
    return std::make_unique<BarWatcher>(recording_, mutex_, Player::open(view));
}

int RecordingPlayer::launch(const Path& document, const Text& program) {
    if (fileExists(document)) recording_.opened = linesOf(readFile(document));
    return Player::launch(document, program);
}

void RecordingPrinter::print(const Job& job, const Text& /*device*/, int /*copies*/) {
    job.progress(0);
    recordPages(recording_, job.pages);
}

void RecordingPrinter::writePdf(const Job& job, const Path& file) {
    // Printing comes first because it fills the pages that are joined below. The file holds their
    // plain text, not a real PDF.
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
            // Column IDs count from 1, so ID 3 reads row[2]. Cells follow the order of the
            // columns, and a row too short for an ID gives an empty cell.
            const auto index = static_cast<std::size_t>(column.ID - 1);
            cells.push_back(index < row.size() ? plainText(row[index]) : "");
        }
    });
}

} // namespace plov
