/*
 * Writes yearly movement as text with ";" between cells: a header, then for each employee an
 * identification, one line per concept with its months, and totals, and finally a grand total.
 * AnnualWriter gathers the grand total while employees are written, so the header must come first
 * and the grand total last. Sums keep their cents and are cut to whole units on writing, except a
 * concept's total, which adds cells already cut.
 */
#include "accumulated/annual_file.h"

#include "siblings/shared_values.h"

#include <numeric>

namespace plov::accumulated {
namespace {

/// A ";" or a line break in a text would shift the amounts after it into the wrong months.
Text plainCell(TextView text) {
    return replaceAll(replaceAll(text, ";", ","), "\r\n", " ");
}

// Text such as O'Neil; Ana becomes 'O''Neil, Ana'.
Text quotedCell(TextView text) {
    return '\'' + replaceAll(plainCell(text), "'", "''") + '\'';
}

/// Cents are dropped, not rounded; but a sum that falls short of a unit by less than half a cent is that unit.
Decimal wholePart(Decimal amount) {
    // 99.996 first becomes 100.00 and gives 100, while 99.99 gives 99.
    return amount.rounded(2).truncated();
}

Decimal sumOf(const MonthlyValues& values) {
    return std::accumulate(values.begin(), values.end(), Decimal{});
}

// Only the direction of the sign counts: any value not above 0 subtracts.
void add(MonthlyValues& sums, const MonthlyValues& values, int sign = 1) {
    for (std::size_t month = 0; month < sums.size(); ++month) sums[month] += sign > 0 ? values[month] : -values[month];
}

// The result begins with ";", so a caller whose label already ends in ";" leaves the description
// column empty and the months stay aligned. The total is passed in because callers compute it in
// different ways.
Text amountCells(const MonthlyValues& values, Decimal total) {
    Text cells;
    for (const Decimal value : values) (cells += ';') += wholePart(value).plain();
    return cells + ';' + wholePart(total).plain();
}

Text columnTitles(const AnnualPeriod& period) {
    static constexpr const char* names[]{"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                         "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    std::vector<Text> titles{"CONCEPTO", "DESCRIPCION"};
    // Months count from 1, so "03" takes names[2], MARZO. The period needs as many months as
    // MonthlyValues has, or titles and amounts would not line up.
    for (const auto& [year, month] : period.months) titles.push_back(concat(names[toInt(month) - 1], " - ", year));
    titles.emplace_back("TOTAL");
    for (Text& title : titles) title = quotedCell(fixedWidth(title, 60));
    return join(titles, ";");
}

class AnnualWriter {
public:
    AnnualWriter(Context& run, OutputFile& file) : run_{run}, file_{file} {}

    void writeHeader(const AnnualPeriod& period) {
        const GlobalFields& GLO = run_.GLO;
        // The clock is read once so that the date and the time belong to the same moment.
        const Moment now = run_.platform.now();
        write({"", "EMPRESA ; " + quotedCell(GLO.EMPRESA), "NIT ; " + quotedCell(GLO.NIT),
               "REPORTE ;" + quotedCell("HISTORICO ANUAL POR EMPLEADO"), "AÑO ; " + quotedCell(GLO.ANO_D),
               "FECHA ; " + quotedCell(Picture{"@D2"}.show(now.date)),
               "HORA ; " + quotedCell(Picture{"@T6"}.show(now.time)), "REFERENCIA ; " + quotedCell("Plov:GenRptAnual"),
               "", columnTitles(period)});
    }

    void writeEmployee(const AnnualEmployee& employee, const std::set<AnnualConcept>& concepts,
                       const std::set<Text>& marked) {
        write({"", "EMPLEADO; " + quotedCell(employee.code + " - " + employee.name),
               "CARGO   ; " + structureCell("Oficio", employee.job),
               "SUCURSAL; " + structureCell("Sucursal", employee.branch),
               "CCOSTO  ; " + structureCell("Ccosto", employee.costCentre), ""});
        // Without concepts an employee has just the identification, with no totals.
        if (concepts.empty()) return;

        std::map<Text, MonthlyValues> byKind;
        MonthlyValues net{};
        for (const AnnualConcept& item : concepts) {
            const auto found = employee.values.find(item.code);
            // A concept the employee lacks is still written, with zeros, so the blocks list the
            // same concepts.
            const MonthlyValues values = found == employee.values.end() ? MonthlyValues{} : found->second;
            // The kind joins the benefit flag and the type, as in "N 1" or "S 2"; the totals below
            // look it up by exactly these texts.
            const Text kind = (item.isBenefit ? "S " : "N ") + item.type;
            // Benefits enter the net too, under the same rule.
            const int sign = item.type == "1" ? 1 : -1;
            // A concept's total adds up its cells as written, and the grand total adds up those.
            Decimal total;
            // Two months of 10.60 are written as 10 and 10 with a total of 20, not 21.
            for (const Decimal value : values) total += wholePart(value);
            write({quotedCell(marked.contains(item.code) ? "R - " + item.code : item.code) + ';' +
                   plainCell(item.description) + amountCells(values, total) + ';' + trimRight(kind)});
            grandTotal_ += total * sign;
            add(byKind[kind], values);
            add(net, values, sign);
        }
        add(netOfAll_, net);

        // Here cents are added before the cut, so the same two months would total 21. A kind
        // without concepts gives a line of zeros.
        const auto totals = [](const MonthlyValues& values) { return amountCells(values, sumOf(values)); };
        write({"", "TOTAL DEVENGADOS;" + totals(byKind["N 1"]), "TOTAL DEDUCCIONES;" + totals(byKind["N 2"]),
               "TOTAL BENEFICIOS(+);" + totals(byKind["S 1"]), "TOTAL BENEFICIOS(-);" + totals(byKind["S 2"]),
               "TOTAL NETO;" + totals(net)});
    }

    // The monthly cells come from sums with cents but the last cell from whole units, so it need
    // not equal their sum.
    void writeGrandTotal() { write({"", "TOTAL GENERAL;" + amountCells(netOfAll_, grandTotal_)}); }

private:
    void write(std::initializer_list<Text> lines) {
        for (const Text& line : lines) file_.writeLine(line);
    }

    /// A kind that is not defined as a dimension may still have shared values.
    Text structureCell(const Text& kind, const Text& code) {
        const auto value = BRISO::structureValue(run_, kind, code, run_.GLO.CIAUSR);
        // The fallback is for undefined kinds only; an unknown code of a defined kind keeps its
        // blank description.
        const Text description = value ? value->DESCRIPCION : BRISO::sharedDescription(run_, kind, code);
        return quotedCell(code + " - " + cut(description, 40));
    }

    Context& run_;
    OutputFile& file_;
    MonthlyValues netOfAll_{};
    Decimal grandTotal_;
};

} // namespace

void writeAnnualFile(Context& run, OutputFile& file, const AnnualPeriod& period, const AnnualMovement& movement,
                     const std::set<Text>& marked, Progress& progress) {
    AnnualWriter writer{run, file};
    writer.writeHeader(period);
    // Counting before writing makes the last employee report completion. With no employees the
    // header and a grand total of zeros are still written.
    for (std::size_t done = 0; const AnnualEmployee& employee : movement.employees) {
        progress.reached(++done, movement.employees.size());
        progress.say("Generando Datos para  ", employee.name);
        writer.writeEmployee(employee, movement.concepts, marked);
    }
    writer.writeGrandTotal();
}

} // namespace plov::accumulated
