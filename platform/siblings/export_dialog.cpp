/*
 * Lets the user export a table to a file in one of several formats. The rows of Q decide which
 * columns and which formats are offered; the dialog then keeps the format and the file's extension
 * in step, whichever of the two the user changes. Each format carries its own writing function, so
 * the dialog treats text files and Office files alike.
 */
#include "siblings/tornis.h"

#include "siblings/export_formats.h"

#include <algorithm>

namespace plov::TORNIS {
namespace {

// The rows of Q that matter here.
constexpr std::size_t columnsRow = 0, separatorRow = 1, formatsRow = 7;

struct Format {
    Text name;
    Text extension;
    std::function<void(const ExportTable&, const Path&)> write;
};

// Turns a writer of text into one that takes a path. The text goes to a temporary file, which is
// closed before replaceFile gets control back. The writer is captured by copy, since the parameter
// may not outlive the call.
auto asText(const std::function<void(const ExportTable&, OutputFile&)>& write) {
    return [write](const ExportTable& table, const Path& file) {
        replaceFile(file, [&](const Path& temporary) {
            OutputFile out{temporary};
            write(table, out);
            out.close();
        });
    };
}

std::vector<Format> offeredFormats(Office& office, const std::vector<Text>& Q) {
    // Refers to Q instead of copying it, so Q must live as long as the formats do. It does,
    // because WINEXPEXCEL shows the dialog before it returns.
    const auto separated = [&Q](const ExportTable& table, OutputFile& out) {
        writeSeparated(table, Q.at(separatorRow), out);
    };
    const std::vector<Format> known{{"HTML", ".html", asText(writeHtml)},
                                    {"EXCEL", ".xlsx", std::bind_front(&Office::writeWorkbook, &office)},
                                    {"WORD", ".docx", std::bind_front(&Office::writeDocument, &office)},
                                    {"ASCII", ".txt", asText(separated)},
                                    {"XML", ".xml", asText(writeXml)}};
    // The order is that of Q, not that of `known`, and an unknown name is passed over:
    // "WORD|PDF|HTML" offers WORD, then HTML.
    std::vector<Format> offered;
    for (const Text& name : split(Q.at(formatsRow), '|'))
        if (const auto format = std::ranges::find(known, name, &Format::name); format != known.end())
            offered.push_back(*format);
    return offered;
}

// The list sets the order as well: "3,1" gives the column with ID 3 and then the one with ID 1. A
// number without a column is skipped.
std::vector<ExportColumn> chosenColumns(const std::vector<ExportColumn>& QHL, const std::vector<Text>& Q) {
    std::vector<ExportColumn> chosen;
    for (const Text& number : split(Q.at(columnsRow), ','))
        if (const auto column = std::ranges::find(QHL, toInt(number), &ExportColumn::ID); column != QHL.end())
            chosen.push_back(*column);
    return chosen;
}

class ExportDialog : public Window {
public:
    // `file_` starts with the extension of the first format, so `formats` must not be empty, and
    // `formats_` and `chosen_` must stay declared before `file_`.
    ExportDialog(Context& run, ExportTable table, std::vector<Format> formats, const Path& stem)
        : Window{run.desktop, "Exportacion"}, run_{run}, table_{std::move(table)}, formats_{std::move(formats)},
          file_{stem.string() + format().extension} {
        std::vector<Choice> choices;
        // The size before each insertion is the position of the format, which is what `chosen_`
        // holds.
        for (const Format& offered : formats_) choices.emplace_back(offered.name, choices.size());
        add({{prompt("&Formato:"), dropList("FORMATO", choices, chosen_).onAccepted([this] { followFormat(); })},
             {prompt("&Archivo:"), entry("ARCHIVO", "@s", file_).onAccepted([this] { followFile(); }),
              button("?LookupFile", "...", [this] { browse(); })},
             buttonBar({button("?Exportar", "&Exportar", [this] { write(); }).asDefault(),
                        closeButton("?Cancel", "Cancelar")})});
        setGuide("informes");
    }

private:
    const Format& format() const { return formats_.at(static_cast<std::size_t>(chosen_)); }

    // Letter case is ignored, so "NOMINA.XLSX" counts as a workbook.
    std::vector<Format>::const_iterator formatOfFile() const {
        return std::ranges::find_if(
            formats_, [&](const Format& candidate) { return upper(file_).ends_with(upper(candidate.extension)); });
    }

    // Only the extension of an offered format is replaced. With HTML chosen, "nomina.xlsx" becomes
    // "nomina.html", but "nomina.v2" becomes "nomina.v2.html".
    void followFormat() {
        if (isBlank(file_)) return;
        if (const auto earlier = formatOfFile(); earlier != formats_.end())
            file_.resize(file_.size() - earlier->extension.size());
        file_ += format().extension;
    }

    /// Whoever types "nomina.xlsx" means a workbook.
    void followFile() {
        // A known extension selects its format and a missing one is added from the current format.
        // Any other, as in "nomina.dat", is kept and the format stays.
        if (const auto named = formatOfFile(); named != formats_.end())
            chosen_ = static_cast<int>(named - formats_.begin());
        else if (!run_.path(file_).has_extension())
            followFormat();
    }

    void browse() {
        const auto picked = chooseFile(run_.desktop, WindowView::Role::SaveFile, "Exportar a",
                                       run_.path(file_).string(), {'*' + format().extension});
        if (!picked) return;
        file_ = *picked;
        // The name picked may carry another extension than the one proposed, so it is treated like
        // a typed one.
        followFile();
    }

    // The dialog closes only after a successful export. A blank name or a failed attempt leads
    // back to the file field, with everything still filled in.
    void write() {
        const Path file = run_.path(file_);
        if (isBlank(file_)) {
            run_.message("Indique el archivo", "Atencion");
        } else if (attempt(run_.desktop, run_.ZUL.PROCESO, [&] { format().write(table_, file); })) {
            run_.desktop.wrote(file);
            return close();
        }
        select("ARCHIVO");
    }

    Context& run_;
    ExportTable table_;
    std::vector<Format> formats_;
    int chosen_ = 0;
    Text file_;
};

} // namespace

// `path` comes without an extension; the dialog appends one.
void WINEXPEXCEL(Context& run, const std::vector<ExportColumn>& QHL, ExportRows& QDAT, const std::vector<Text>& Q,
                 const Text& title, const Path& path) {
    ExportDialog{
        run, {trim(title), chosenColumns(QHL, Q), QDAT, run.exportPaper}, offeredFormats(run.platform.office, Q), path}
        .show();
}

} // namespace plov::TORNIS
