/*
 * Takes the finished pages of a report to a PDF, to a set of page images with a list file, or to a
 * preview window that can print and export them. `writePages` first stamps the total on each page
 * file, which is possible only now that the last page exists, and converts the files afterwards.
 * Printing and the PDF share `jobOf`, which also drives the progress display. The preview keeps a
 * reference to the report, so the report must outlive it.
 */
#include "frame/page_output.h"

#include "frame/progress.h"
#include "runtime/metafile.h"
#include "siblings/tornis.h"

#include <algorithm>

namespace plov {
namespace {

Printer::Job jobOf(const FinishedReport& report, Progress& progress) {
    // The callback refers to `report` and `progress`, so both must live until the job is done.
    return {report.title(), report.pages, [&](std::size_t done) { progress.reached(done, report.pages.size()); }};
}

/// All of the images and their list, or none.
void writePageImages(Context& run, const FinishedReport& report, Progress& progress) {
    const Path listFile = destinationFile(run, ".wvu");
    std::vector<Path> images;
    try {
        for (const Path& page : report.pages) {
            progress.reached(images.size(), report.pages.size());
            // The name is recorded before the file is written, so that a half-written image is
            // removed too if writing fails. The vector is still empty for the first page, which
            // therefore gets number 1.
            images.push_back(destinationFile(run, format(images.size() + 1, "@n03") + ".wmf"));
            writeFile(images.back(), metafileOf(readPage(page), run.platform.printer));
        }
        // Written after the images, so a list exists only once each page has its file: the
        // geometry comes first, then one path per line.
        OutputFile list{listFile};
        list.writeLine(report.layout.geometry);
        for (const Path& image : images) list.writeLine(image.string());
        list.close();
    } catch (...) {
        // The failure may have come before the list or the last image was created, hence the check
        // that each file exists before its removal.
        images.push_back(listFile);
        std::error_code ignored; // the first failure is the one to report
        for (const Path& file : images)
            if (fileExists(file)) std::filesystem::remove(file, ignored);
        throw;
    }
    // Reported only now, since a failure above would have removed files already announced.
    for (const Path& image : images) run.desktop.wrote(image);
    run.desktop.wrote(listFile);
}

class ReportPreviewer : public Window {
public:
    ReportPreviewer(Context& run, const FinishedReport& report)
        : Window{run.desktop, "Vista Previa"}, run_{run}, report_{report}, pageCount_{
                                                                               static_cast<int>(report.pages.size())} {
        // The target is a function because it depends on the page shown at the time. A button is
        // enabled only if its clamped target is another page: on page 1 of 5, "Anterior" aims at
        // 0, which clamps to 1, so it is disabled, while "Siguiente" aims at 2.
        const auto turn = [this](const Text& label, const Text& text, std::function<int()> target) {
            return button(label, text, [this, target] { goTo(target()); }).enabledWhen([this, target] {
                return std::clamp(target(), 1, pageCount_) != pageNumber_;
            });
        };
        add({{turn("?First", "P&rimera", [] { return 1; }),
              turn("?Previous", "&Anterior", [this] { return pageNumber_ - 1; }),
              spin("PAGINA", 1, pageCount_, pageNumber_), prompt(concat("de ", pageCount_)),
              turn("?Next", "&Siguiente", [this] { return pageNumber_ + 1; }),
              turn("?Last", "Ú&ltima", [this] { return pageCount_; }), prompt("&Zoom :"),
              dropList("ZOOM",
                       {"Ancho", "Página", {"50%", 50}, {"75%", 75}, {"100%", 100}, {"150%", 150}, {"200%", 200}},
                       zoom_)},
             custom(ControlKind::Page, "HOJA", pageFile_),
             buttonBar({button("?Print", "&Imprimir", guarded(&ReportPreviewer::print)),
                        button("?Export", "&Exportacion", guarded(&ReportPreviewer::exportRows)).shownWhen([this] {
                            return !report_.layout.exported.columns.empty();
                        }),
                        closeButton("?Close", "&Cerrar")})});
        setGuide(report_.key);
        // Has to follow `add`, because `goTo` looks up the "HOJA" control.
        goTo(1);
    }

private:
    // The page spin and the zoom list are bound to `pageNumber_` and `zoom_`, so going to the
    // current page applies a change in either.
    void TakeAccepted(const Control& /*control*/) override { goTo(pageNumber_); }

    // No check for the ends is needed, as `goTo` clamps: "PgUp" on page 1 stays there.
    void TakeKey(TextView key) override {
        if (key == "PgUp") goTo(pageNumber_ - 1);
        if (key == "PgDown") goTo(pageNumber_ + 1);
    }

    void goTo(int page) {
        // Pages count from 1 but the vector from 0, so page 3 is `pages[2]`. The report must have
        // at least one page.
        pageNumber_ = std::clamp(page, 1, pageCount_);
        pageFile_ = report_.pages[static_cast<std::size_t>(pageNumber_ - 1)].string();
        control("HOJA").view.text = zoom_;
    }

    /// A failure to print or export leaves the preview open.
    Handler guarded(void (ReportPreviewer::*action)()) {
        return [this, action] { attempt(run_.desktop, report_.key, [&] { (this->*action)(); }); };
    }

    void print() {
        Progress progress{run_, report_.key, "Imprimiendo..."};
        run_.platform.printer.print(jobOf(report_, progress), run_.ZUL.GENPRINT, run_.ZUL.NCOPIAS);
    }

    void exportRows() {
        std::vector<ExportColumn> QHL;
        Text numbers;
        for (const Column& column : report_.layout.exported.columns) {
            QHL.push_back({.ID = static_cast<int>(QHL.size()) + 1, .NOMBRE = column.heading, .PICT = column.picture});
            // The size is read after the column was added, so three columns give "1,2,3,",
            // matching their IDs.
            numbers += concat(QHL.size(), ",");
        }
        const std::vector<Text> Q{
            numbers, ";", "Spanish", "", "1", "", concat(QHL.size()), "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"};
        run_.exportPaper = report_.paper; // a Word file takes the sheet of the pages
        // Report keys may contain colons, which Windows does not allow in file names, so they
        // become underscores.
        TORNIS::WINEXPEXCEL(run_, QHL, report_.QDAT, Q, report_.layout.exported.title,
                            run_.path(replaceAll(report_.key, ":", "_")));
    }

    Context& run_;
    const FinishedReport& report_;
    int pageCount_;
    int pageNumber_ = 1;
    Text pageFile_;
    Text zoom_ = "Ancho";
};

} // namespace

bool goesTo(const Context& run, TextView destination) {
    return sameIgnoringCase(run.ZUL.DESTINO, destination);
}

Path destinationFile(const Context& run, const Text& ending) {
    // Trimmed so that the ending joins the name directly: "REP  " with ".wvu" gives "REP.wvu".
    return run.path(trim(run.ZUL.TMPFILE) + ending);
}

void writePages(Context& run, const FinishedReport& report, Progress& progress) {
    progress.say("Preparando las páginas", {});
    // Must be complete before any conversion below, since the PDF and the images are made from
    // these same files.
    for (std::size_t done = 0; done < report.pages.size(); ++done) {
        progress.pulse();
        TORNIS::CONTEOPAGINAS(report.pages[done], report.pages.size(), done + 1);
    }
    if (run.ZUL.DESTINO == "Disco") {
        // A name that already ends in ".pdf", in any letter case, gets no second ending: "rep.PDF"
        // stays, "rep" becomes "rep.pdf".
        const Path file = destinationFile(run, upper(trim(run.ZUL.TMPFILE)).ends_with(".PDF") ? "" : ".pdf");
        run.platform.printer.writePdf(jobOf(report, progress), file);
        run.desktop.wrote(file);
    }
    // "Email" takes the same images and list as "MetaFile".
    if (goesTo(run, "MetaFile") || goesTo(run, "Email")) writePageImages(run, report, progress);
}

void AskPreview(Context& run, const FinishedReport& report) {
    ReportPreviewer{run, report}.show();
}

} // namespace plov
