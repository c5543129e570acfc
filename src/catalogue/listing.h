// What the reports of the catalogue have in common: the line of an employee, the usual bands and the walk.
#pragma once

#include "common/employees.h"
#include "frame/report.h"

namespace plov::catalogue {

using KAVEL::EMP;

struct EmployeeLine : BreakLine {
    /// Of `run.EMP`, with its break.
    explicit EmployeeLine(Context& run);

    EMP employee;
    Text name;
    int NRO = 1; ///< 0 on an employee's further lines, so that its sums count employees
};

/// A field of the line's employee.
template <class T>
Source of(T EMP::*field) {
    return [field](const EmployeeLine& line) { return Value{line.employee.*field}; };
}

/// Blank on an employee's further lines.
Source onFirstLine(const Source& source);

inline constexpr const char* nameHeading = "Apellidos          Nombres";

/// Neither shows the statement nor copies it.
inline const StopMessage briefStop{"{error} {driver}", false};

/// The break title, "Por Departamento".
Cell breakTitle();

/// The catalogue's title over the report's own.
PageHeader catalogueHeader(const Text& title, Text reference);

/// The report's title over the kind of report that was chosen.
PageHeader kindHeader(const Text& title, const Text& kind, Text reference = {});

Band breakHeader();

/// The table under the usual break, with its lines counted for each break and at the foot of each page.
Body countingLines(const GlobalFields& GLO, Table table, const Text& grandTotal = "Total General");

/// Likewise where an employee may take several lines.
Body countingEmployees(const GlobalFields& GLO, Table table, const Picture& breakCount = "@n7");

/// The label, value and description of the break, followed by `columns`.
std::vector<Column> afterBreakColumns(const std::vector<Column>& columns);

/// The columns as fields of a text file: texts uncut, and amounts filled with zeros.
void addFields(TextLayout& file, const std::vector<Column>& columns);

/// A text file of the break value and those fields.
TextLayout breakAndColumns(const std::vector<Column>& columns);

struct Listing {
    Text key;
    std::function<ReportLayout(Context&)> layout;

    /// Prints the employee in `run.EMP`.
    std::function<void(Report&)> print;

    bool showsProgress = false; ///< the progress window names each employee
    Terminated terminated = Terminated::WhenAsked;
    std::optional<StopMessage> stop;
};

void printListing(Context& run, const Listing& listing);

/// For a listing of one line to an employee.
template <class Line = EmployeeLine>
std::function<void(Report&)> oneLine(Context& run) {
    return [&run](Report& report) { report.print(Line{run}); };
}

/// Reads the rows of a table that `query` joins to EMP into the table's buffer, each with its employee in `run.EMP`.
void forEachWithEmployee(Context& run, const KAVEL::Table& table, Query query, const std::function<void()>& visit);

} // namespace plov::catalogue
