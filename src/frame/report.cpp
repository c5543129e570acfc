/*
 * Carries a report from the rights check to its delivery. body() saves the shared fields, creates
 * the Output and calls produce(), which runs the caller's work, and then deliver(), which hands
 * the results on. Within the work, open() has to come before the printing calls: it creates the
 * engine, without which they throw std::bad_optional_access. Printed lines become pages in a
 * temporary folder, while record() feeds the text file and the export rows on a path of its own.
 */
#include "frame/report.h"

#include "frame/page_output.h"
#include "frame/progress.h"
#include "runtime/band_engine.h"
#include "siblings/tornis.h"

#include <utility>

namespace plov {
namespace {

/// The file of the destination "Archivo". Unless it is completed it is left empty: half a list must not pass for
/// the whole.
class TextOutput {
public:
    explicit TextOutput(const Path& path) : path_{path}, file_{std::in_place, path} {}
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    ~TextOutput() {
        // complete() resets file_, so a file that is still held marks a run that did not finish.
        // It is closed before it is cut to zero length, so that nothing buffered is written
        // afterwards.
        if (!file_) return;
        file_.reset();
        std::error_code ignored; // the failure that brought us here is the one to report
        std::filesystem::resize_file(path_, 0, ignored);
    }

    void writeLine(TextView line) {
        file_->writeLine(line);
        isEmpty_ = false;
    }

    bool isEmpty() const { return isEmpty_; }

    const Path& complete() {
        // Closed explicitly before the reset: should this throw, file_ is still set and the
        // destructor empties the file.
        file_->close();
        file_.reset();
        return path_;
    }

private:
    Path path_;
    std::optional<OutputFile> file_;
    bool isEmpty_ = true;
};

/// What a run changes in the shared fields for its own sake is put back when it ends.
class RunScope {
public:
    RunScope(Context& run, const Text& key)
        : run_{run}, company_{run.GLO.EMPRESA, run.GLO.NIT, run.ZUL.LOGO}, caller_{
                                                                               std::exchange(run.ZUL.PROCESO, key)} {
        GlobalFields& GLO = run.GLO;
        const Moment now = run.platform.now();
        GLO.FECHA = now.date;
        GLO.HORA = now.time;
        // Totals and group texts start from nothing, or those of an earlier report in the same
        // session would be carried into this one.
        GLO.RPMTO = GLO.DESCPMTO = GLO.CAMRPMTO = GLO.STRING99 = GLO.DSC_CLASIF = {};
        GLO.HORAS = GLO.VALOR_DEV = GLO.VALOR_DED = GLO.NETO = GLO.NEMPLEADOS = 0;
        run.ARE = {};
        run.DPT = {};
        run.CCO = {};
        run.QRS.clear();
        run.forget();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // Company, tax number, logo and process name are put back. Date, time, totals and the cleared
    // buffers stay as the run left them.
    ~RunScope() {
        run_.GLO.EMPRESA = company_.EMPRESA;
        run_.GLO.NIT = company_.NIT;
        run_.ZUL.LOGO = company_.LOGO;
        run_.ZUL.PROCESO = caller_;
    }

private:
    Context& run_;
    Company company_;
    Text caller_;
};

} // namespace

// The order of the members matters. The folder comes first because the export rows are created
// inside it, and as members are destroyed in reverse, it goes last, after what may still hold
// files there.
struct Report::Output {
    TemporaryFolder folder;
    ExportRows QDAT{folder.path() / "export.rows"};
    std::vector<Path> pages;
    std::optional<TextOutput> text;
    std::optional<Progress> progress;
    ReportLayout layout;
    std::optional<BandEngine> engine;
    bool isExpected = false; // whether the user should be told if there turns out to be no page

    void addPage(const Page& page) {
        // The number is taken before the page is added, so the first is "0000001.page" and the
        // twelfth "0000012.page"; the padding makes order by name equal order by page.
        pages.push_back(folder.path() / (padLeft(std::to_string(pages.size() + 1), 7, '0') + ".page"));
        writePage(page, pages.back());
    }
};

Report::Report(Context& run, ReportProfile profile) : run_{run}, profile_{std::move(profile)} {}

Report::~Report() = default;

void Report::body(const std::function<void()>& work) {
    run_.desktop.entered(upper(profile_.key));
    run_.GLOBALREQUEST = Request::None;
    const RunScope scope{run_, profile_.key};
    Response response = Response::Cancelled;
    attempt(run_.desktop, profile_.key, [&] {
        // Returning here leaves the response at Cancelled, and no Output has been created yet.
        if (!TORNIS::O_GETDEV(run_) || !TORNIS::O_VERIFI(run_, profile_.key)) return;
        output_ = std::make_unique<Output>();
        try {
            produce(work);
            deliver();
        } catch (...) {
            output_.reset(); // the progress window and the half-written files go before the message shows
            throw;
        }
        response = Response::Completed;
    });
    // Released after deliver() has returned, since the finished report it passes on draws on the
    // pages and rows held here.
    output_.reset();
    run_.GLOBALRESPONSE = response;
}

void Report::produce(const std::function<void()>& work) {
    Output& out = *output_;
    if (goesTo(run_, "Archivo")) out.text.emplace(destinationFile(run_, ".vut"));
    out.progress.emplace(run_, profile_.key, profile_.progressTitle, profile_.securesCancel, profile_.offersCancel);
    out.progress->say(" Prepara Archivos un Momento.........", {});
    // Without its driver row the work is skipped altogether, and isExpected makes deliver() say
    // that there is nothing to print.
    if (hasDriverRow())
        work();
    else
        out.isExpected = true;
    run_.forget();
    // There is no engine if the work never called open().
    if (out.engine) out.engine->finish();
}

bool Report::hasDriverRow() {
    switch (profile_.driver) {
    case Driver::Logo: return run_.read({"SELECT 1 FROM VSV WHERE UPPER(IDVARIABLE) = $1", {"RPT:LOGO"}}, "VSV").next();
    case Driver::PayrollType: return run_.fetch(run_.TNM, run_.GLO.TIPO_NOM);
    case Driver::AnyPayrollType: return run_.fetch(run_.TNM);
    case Driver::None: break;
    }
    return true;
}

void Report::deliver() {
    Output& out = *output_;
    const FinishedReport finished{profile_.key, out.layout, out.pages, out.QDAT,
                                  out.engine ? out.engine->paper() : Paper{}};
    if (!out.pages.empty()) writePages(run_, finished, *out.progress);
    if (out.text) {
        // Completed even when nothing was written, or the destructor would treat the file as a
        // failed one. The user hears of an empty file just when output was expected.
        const Path& file = out.text->complete();
        if (out.isExpected || !out.text->isEmpty()) run_.desktop.wrote(file);
    }
    // The progress window closes before a message or the preview can open.
    out.progress.reset();

    if (out.pages.empty()) {
        if (out.isExpected) run_.message("No hay datos para imprimir", "Atencion");
        return;
    }
    if (goesTo(run_, "Email")) TORNIS::O_ENVIARMAIL(run_, finished.title(), out.pages);
    AskPreview(run_, finished);
}

void Report::open(ReportLayout layout) {
    Output& out = *output_;
    out.layout = std::move(layout);
    // From here on a report without pages is reported to the user instead of ending silently.
    out.isExpected = true;
    // The engine hands over pages through this function, so they go to disk instead of piling up
    // in memory. The reference holds because the Output lives on the heap and owns the engine.
    out.engine.emplace(pageLayoutOf(run_, profile_.key, out.layout), [&out](const Page& page) { out.addPage(page); });
    const TextLayout& textFile = out.layout.textFile;
    // The separator is added at the end too, to match the lines of writeTextLine: headings A and B
    // with ";" give "A;B;".
    if (!textFile.heading.empty()) writeText(join(textFile.heading, textFile.separator) + textFile.separator);
}

void Report::printDetail(std::shared_ptr<const PrintLine> line, const Band* band) {
    // Comes before the printing, so a cancelled run stops with Cancelled before this line reaches
    // the engine.
    output_->progress->pulse();
    if (band == nullptr)
        output_->engine.value().print(std::move(line));
    else
        output_->engine.value().print(std::move(line), *band);
}

void Report::printCaption(std::shared_ptr<const PrintLine> line, const Band& band) {
    output_->engine.value().caption(std::move(line), band);
}

void Report::printAfterGroups(const PrintLine& line, const Band& band) {
    output_->progress->pulse();
    output_->engine.value().printAfterGroups(line, band);
}

void Report::beginTable(const Band& title, const Table& table) {
    output_->engine.value().beginTable(title, table);
}

void Report::printInTable(const PrintLine& line) {
    output_->progress->pulse();
    output_->engine.value().printInTable(line);
}

// Either part does nothing if the layout gives it no fields or columns, so a report may call this
// for each line whatever its destination.
void Report::record(const PrintLine& line) {
    writeTextLine(line);
    addExportRow(line);
}

void Report::writeTextLine(const PrintLine& line) {
    const TextLayout& textFile = output_->layout.textFile;
    if (!output_->text || textFile.fields.empty()) return;
    Text text;
    for (const TextField& field : textFile.fields) {
        const Text value = field.picture.format(field.source(line));
        // With ";" as separator, a value "Ana  " is written as "Ana  ;" if the field is padded and
        // as "Ana;" if not.
        text.append(field.isPadded ? value : trimRight(value)).append(textFile.separator);
    }
    writeText(text);
}

void Report::addExportRow(const PrintLine& line) {
    const std::vector<Column>& columns = output_->layout.exported.columns;
    if (columns.empty()) return;
    ExportRows::Row row;
    row.reserve(columns.size());
    for (const Column& column : columns) row.push_back(column.source(line));
    output_->QDAT.add(row);
}

void Report::writeText(TextView text) {
    if (output_->text) output_->text->writeLine(text);
}

void Report::progress(TextView phase, TextView item) {
    output_->progress->say(phase, item);
}

void Report::reached(std::size_t done, std::size_t total) {
    output_->progress->reached(done, total);
}

} // namespace plov
