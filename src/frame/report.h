// What every report has in common: the destination, the rights check, the progress window, and the way from lines to
// pages, text file and export.
#pragma once

#include "common/query.h"
#include "frame/procedures.h"
#include "frame/report_layout.h"

namespace plov {

/// The row without which a report prints nothing.
enum class Driver {
    Logo,           ///< the system variable 'Rpt:logo'
    PayrollType,    ///< the TNM row of GLO.TIPO_NOM, which is then in `run.TNM`
    AnyPayrollType, ///< any TNM row
    None
};

struct ReportProfile {
    Text key; ///< the rights key; in capitals it is the procedure's name
    Driver driver = Driver::Logo;
    Text progressTitle = "Generando Reportes...";
    bool securesCancel = false; ///< whether control rights apply to the progress window's button
    bool offersCancel = true;
};

class Report {
public:
    Report(Context& run, ReportProfile profile);
    ~Report();

    /// Asks for the destination, checks the user's right, runs `work` once and delivers what it printed. Work that
    /// fails or is cancelled delivers nothing. Work that returns without calling `open` ends quietly.
    void body(const std::function<void()>& work);

    // For `work`:

    void open(ReportLayout layout);

    /// A detail on paper, a line of the text file and a row of the export.
    template <std::derived_from<PrintLine> Line>
    void print(Line line) {
        record(line);
        printOnly(std::move(line));
    }

    /// On paper only.
    template <std::derived_from<PrintLine> Line>
    void printOnly(Line line) {
        printDetail(std::make_shared<const Line>(std::move(line)), nullptr);
    }

    /// On paper only, by another band than the layout's detail.
    template <std::derived_from<PrintLine> Line>
    void printOnly(Line line, const Band& band) {
        printDetail(std::make_shared<const Line>(std::move(line)), &band);
    }

    /// A heading inside the groups of `line`; it counts in no total.
    template <std::derived_from<PrintLine> Line>
    void caption(Line line, const Band& band) {
        printCaption(std::make_shared<const Line>(std::move(line)), band);
    }

    /// Closes the groups and prints a band along the layout's columns that counts in no total, such as the report's
    /// closing figures; on paper only.
    void printAfterGroups(const PrintLine& line, const Band& band);

    /// Closes the groups and starts a table with columns of its own, such as a summary.
    void beginTable(const Band& title, const Table& table);
    void printInTable(const PrintLine& line);

    /// The text line and the export row, for reports whose files hold other lines than their pages.
    void record(const PrintLine& line);
    void writeTextLine(const PrintLine& line);
    void addExportRow(const PrintLine& line);

    /// A line of the text file as it stands; nothing for another destination.
    void writeText(TextView text);

    /// The progress window's text: a phase, shown at once when it is new, and the item it is at.
    void progress(TextView phase, TextView item);

    /// An item under no phase: the employee being printed.
    void progress(TextView item) { progress({}, item); }

    /// Its bar, for work whose size is known.
    void reached(std::size_t done, std::size_t total);

private:
    struct Output;

    void printDetail(std::shared_ptr<const PrintLine> line, const Band* band);
    void printCaption(std::shared_ptr<const PrintLine> line, const Band& band);
    void produce(const std::function<void()>& work);
    bool hasDriverRow();
    void deliver();

    Context& run_;
    ReportProfile profile_;
    std::unique_ptr<Output> output_;
};

} // namespace plov
