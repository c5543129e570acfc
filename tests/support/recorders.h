// What a scenario lends to the module: each keeps what passed through it.
#pragma once

#include "player/player.h"
#include "runtime/page.h"
#include "runtime/table_export.h"
#include "runtime/workbook.h"
#include "support/scenario.h"

#include <map>
#include <mutex>
#include <sstream>

namespace plov {

struct Recording {
    std::ostringstream transcript;
    std::vector<Lines> pages;
    std::vector<Page> sheets; ///< the same pages, as marks
    Lines body;
    Scenario::Exported exported;
    Lines opened;
    std::map<Text, Lines> bars; ///< by field: what each progress bar of a window showed, a repeat counted once
    Lines progressTexts;        ///< what the progress windows of reports and files said, a repeat counted once
    std::vector<Scenario::MessageBox> messageBoxes;
    Lines guideHeadings; ///< of each page of the guide shown
};

/// The lines of a text in which each one ends in a line feed.
Lines linesOf(TextView text);

class RecordingPlayer : public Player {
public:
    explicit RecordingPlayer(Recording& recording) : Player{recording.transcript}, recording_{recording} {}

    std::unique_ptr<Surface> open(const WindowView& view) override;
    int launch(const Path& document, const Text& program) override;

private:
    Recording& recording_;
    std::mutex mutex_; ///< windows open on several threads
};

/// Draws nothing: its PDF holds the lines as plain text.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(Recording& recording) : recording_{recording} {}

    std::vector<Text> devices() override { return {"Impresora"}; }
    void print(const Job& job, const Text& device, int copies) override;
    void writePdf(const Job& job, const Path& file) override;
    std::vector<std::vector<std::uint32_t>> pixels(const Path&, int) override { return {}; }

private:
    Recording& recording_;
};

/// Writes the real files too.
class RecordingOffice : public Office {
public:
    explicit RecordingOffice(Recording& recording);

    void writeWorkbook(const ExportTable& table, const Path& file) override;
    void writeDocument(const ExportTable& table, const Path& file) override { real_->writeDocument(table, file); }
    std::unique_ptr<Workbook> openWorkbook(const Path& file) override { return real_->openWorkbook(file); }

private:
    Recording& recording_;
    std::unique_ptr<Office> real_;
};

} // namespace plov
