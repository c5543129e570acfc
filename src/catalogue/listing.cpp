#include "catalogue/listing.h"

#include "common/payroll.h"

namespace plov::catalogue {
namespace {

Body bodyOf(const GlobalFields& GLO, Table table, Band breakFooter, Band pageFooter) {
    return {.columns = std::move(table.columns),
            .moreRows = std::move(table.moreRows),
            .spans = std::move(table.spans),
            .ruled = table.ruled,
            .underlinedHeadings = table.underlinedHeadings,
            .groups = {{&BreakLine::RPMTO, breakHeader(), std::move(breakFooter), GLO.SALTO}},
            .pageFooter = std::move(pageFooter)};
}

Value valueAt(const Result& rows, int position, KAVEL::ColumnType type) {
    if (type == KAVEL::ColumnType::Characters) return rows.text(position);
    if (type == KAVEL::ColumnType::Day) return rows.date(position);
    return rows.number(position);
}

} // namespace

Cell breakTitle() {
    return field("@s20", &BreakLine::STRING99);
}

EmployeeLine::EmployeeLine(Context& run) : employee{run.EMP}, name{fullName(run.EMP)} {
    VEK::VERRMPTO(run);
    takeBreak(run);
}

Source onFirstLine(const Source& source) {
    return [source](const EmployeeLine& line) { return line.NRO != 0 ? source(line) : Value{}; };
}

PageHeader catalogueHeader(const Text& title, Text reference) {
    return {.title = "Catalogo General de Empleados",
            .subtitle = title,
            .thirdTitle = breakTitle(),
            .reference = std::move(reference)};
}

PageHeader kindHeader(const Text& title, const Text& kind, Text reference) {
    return {.title = title, .subtitle = breakTitle(), .thirdTitle = cut(kind, 20), .reference = std::move(reference)};
}

Band breakHeader() {
    return {field("@s20", &BreakLine::CAMRPMTO), field("@s20", &BreakLine::RPMTO), field("@s50", &BreakLine::DESCPMTO)};
}

Body countingLines(const GlobalFields& GLO, Table table, const Text& grandTotal) {
    return bodyOf(GLO, std::move(table), {field("@s50", &BreakLine::DESCPMTO), "Total Empleados :", count("@n9")},
                  {grandTotal, count("@n9")});
}

Body countingEmployees(const GlobalFields& GLO, Table table, const Picture& breakCount) {
    return bodyOf(GLO, std::move(table),
                  {"Total Empleados", field("@s40", &BreakLine::DESCPMTO), sum(&EmployeeLine::NRO, breakCount)},
                  {"Total General", sum(&EmployeeLine::NRO, "@n9")});
}

std::vector<Column> afterBreakColumns(const std::vector<Column>& columns) {
    std::vector<Column> all{{"CAMRPMTO", "@S20", &BreakLine::CAMRPMTO},
                            {"RPMTO", "@S20", &BreakLine::RPMTO},
                            {"DESCPMTO", "@S20", &BreakLine::DESCPMTO}};
    all.insert(all.end(), columns.begin(), columns.end());
    return all;
}

void addFields(TextLayout& file, const std::vector<Column>& columns) {
    for (const Column& column : columns) {
        const Picture::Kind kind = column.picture.kind();
        file.fields.emplace_back(kind == Picture::Kind::Day      ? "@d6."
                                 : kind == Picture::Kind::Number ? "@n015.2"
                                                                 : "",
                                 column.source);
    }
}

TextLayout breakAndColumns(const std::vector<Column>& columns) {
    TextLayout file{.fields = {&BreakLine::RPMTO}};
    addFields(file, columns);
    return file;
}

void printListing(Context& run, const Listing& listing) {
    Report report{run, {.key = listing.key}};
    report.body([&] {
        report.open(listing.layout(run));
        Query employees = chosenEmployees(run.GLO, listing.terminated);
        if (listing.stop) employees.stop = *listing.stop;
        for (const EMP& employee : select(run, run.EMP, employees)) {
            if (listing.showsProgress) report.progress(fullName(employee));
            listing.print(report);
        }
    });
}

void forEachWithEmployee(Context& run, const KAVEL::Table& table, Query query, const std::function<void()>& visit) {
    // The table's own columns are renamed and read by position, since EMP may have columns of the same names.
    for (const KAVEL::Column& column : table.columns)
        query.columns += concat(table.name, ".", column.name, " AS OWN_", column.name, ", ");
    query.columns += "EMP.*";
    void* const record = run.bufferOf(table);
    for (Result rows = select(run, table.name, query); rows.next();) {
        for (int position = 0; const KAVEL::Column& column : table.columns)
            column.in(record).set(valueAt(rows, position++, column.type));
        rows.fill(EMP::table(), &run.EMP);
        visit();
    }
}

} // namespace plov::catalogue
