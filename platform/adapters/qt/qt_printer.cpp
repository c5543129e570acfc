/*
 * Prints report jobs and reads pictures. A printed job first becomes a PDF in a temporary folder,
 * through the same writePdf that callers can use alone, and that file is then given to lp. When lp
 * refuses it, its error text is thrown as a Failure.
 */
#include "qt/qt_printer.h"

#include "qt/pdf_document.h"

#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>

namespace plov {

// The default printer is inserted at the front, which print relies on when no device is named.
std::vector<Text> QtPrinter::devices() {
    const QString usual = QPrinterInfo::defaultPrinterName();
    std::vector<Text> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.insert(name == usual ? names.begin() : names.end(), name.toStdString());
    return names;
}

// The whole job goes to the spooler through `lp`. QPrinter would send the pages already drawn of a cancelled job,
// and never tells that the spooler refused one.
void QtPrinter::print(const Job& job, const Text& device, int copies) {
    const std::vector<Text> installed = devices();
    if (installed.empty()) throw Failure{"No hay ninguna impresora instalada"};
    const Text name = isBlank(device) ? installed.front() : device;
    if (std::ranges::find(installed, name) == installed.end()) throw Failure{"No está instalada la impresora " + name};

    // Holds the PDF until print returns; the wait for lp below has no time limit, so lp has ended
    // by then.
    const TemporaryFolder folder;
    const Path document = std::filesystem::absolute(folder.path() / "informe.pdf");
    writePdf(job, document);

    QProcess spooler;
    spooler.start("lp", {"-d", QString::fromStdString(name), "-t", QString::fromStdString(job.title), "-n",
                         QString::number(std::max(copies, 1)), "-o", "collate=true", "-o", "fit-to-page",
                         QString::fromStdString(document)});
    const Text refusal = "No se pudo imprimir en " + name + ": ";
    if (!spooler.waitForStarted()) throw Failure{refusal + "no se encontró el programa lp"};
    spooler.closeWriteChannel();
    spooler.waitForFinished(-1);
    if (spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0)
        throw Failure{refusal + spooler.readAllStandardError().trimmed().toStdString()};
}

void QtPrinter::writePdf(const Job& job, const Path& file) {
    if (job.pages.empty()) throw Failure{"No hay páginas para imprimir"};
    replaceFile(file, [&](const Path& temporary) {
        PdfDocument document{temporary};
        for (std::size_t done = 0; done < job.pages.size(); ++done) {
            // Told how many pages are done before each one is added: 0, 1 and 2 for three pages.
            job.progress(done);
            document.add(readPage(job.pages[done]));
        }
        document.close(job.title);
    });
}

// One row of 0xRRGGBB values per line of the picture; an unreadable picture is null, has height 0
// and gives no rows.
std::vector<std::vector<std::uint32_t>> QtPrinter::pixels(const Path& picture, int maxSide) {
    const QImage image = readPicture(picture, maxSide);
    std::vector<std::vector<std::uint32_t>> rows;
    for (int y = 0; y < image.height(); ++y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) row.push_back(image.pixel(x, y) & RGB_MASK);
    }
    return rows;
}

} // namespace plov
