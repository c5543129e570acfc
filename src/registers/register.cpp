/*
 * Runs a register from its column definition to its printed lines. The definition is read first
 * and shapes the layout; then the kind's collect function adds lines to the sheet, and after that
 * they are sorted and handed to the report. Steps share the record buffers of the context: one
 * method fills the employee, while the salary is worked out from whatever salary row was fetched
 * last, so that row must be read beforehand. Several trace texts differ by kind of register.
 */
#include "registers/register.h"

#include "common/periods.h"
#include "dictionary/by_employee.h"

#include <algorithm>

namespace plov::registers {
namespace {

struct Employees : ByEmployee<KAVEL::EMP> {
    explicit Employees(Context& run) : ByEmployee{run, {}} {}
};

/// The columns of the definition GLO.INFORME. None, after saying so, when it has no rows.
std::optional<ValueColumns> loadColumns(Context& run) {
    const Query definition{.where = {equals("CRG.INFORME", run.GLO.INFORME)},
                           .order = "CRG.RENGLON",
                           .restriction = Restriction::EmployeesOnly,
                           .stop = {"{error} CRG {driver}", false}};
    ValueColumns columns;
    std::size_t count = 0;
    for (const auto& CRG : select(run, run.CRG, definition)) {
        // The test comes before the row is stored, so fifteen rows pass without a word, and a
        // sixteenth brings the message and is dropped with those after it.
        if (count == columnCount) {
            run.message("Mayor de 15 Columnas", {}, Icon::Question);
            break;
        }
        columns[count++] = {CRG.TITULO1, CRG.TITULO2, cut(CRG.AGRUPACION, 4)};
    }
    // The fifteenth cell will show the line's total, so its headings give way to TOTAL. Its
    // grouping stays, because its amount must still go into that total.
    if (count == columnCount) columns.back() = {"TOTAL", "", columns.back().AGRCPT};
    if (count > 0) return columns;
    run.message("Columnas del Informe no definidas", "Atencion", Icon::Question);
    return std::nullopt;
}

// Returned by value, so the sheet keeps its period even if `run.CPR` is read again later.
KAVEL::CPR chosenPeriod(Context& run) {
    fetchPeriod(run, WhichPeriod::From);
    return run.CPR;
}

Text tracedValue(const Line& line, std::size_t at) {
    return concat(fixedWidth(concat(" QLOC:VLRAGR", at + 1), 15), line.VLRAGR[at]);
}

} // namespace

void Register::print(Context& context, const RegisterKind& ofKind) {
    Report report{context, {.key = ofKind.key, .driver = Driver::PayrollType}};
    report.body([&] {
        const auto columns = loadColumns(context);
        // Without a definition the body ends here, before the report is opened or a line
        // collected.
        if (!columns) return;
        report.open(layoutOf(context, ofKind, *columns));
        Register sheet{context, report, ofKind, *columns};
        ofKind.collect(sheet);
        sheet.printLines();
    });
}

// Members are initialised in the order of their declaration, not of this list: `period` must stay
// declared ahead of `isSettlement`, which reads it.
Register::Register(Context& context, Report& into, const RegisterKind& ofKind, ValueColumns defined)
    : run{context}, GLO{context.GLO}, report{into}, kind{ofKind}, columns{std::move(defined)},
      trace{context, "Plov:PlanillaDebug"}, period{chosenPeriod(context)}, isSettlement{period.TIPOPERIODO == "D"},
      integralRule_{integralRule(context)} {
    trace(" BUSCANDO PERIODO NOMINA ", GLO.TIPO_NOM, GLO.CLASE_NOM, " PERIODO ", GLO.ANO_D, GLO.MES_D, GLO.PRD_D,
          " CPR NOM ", period.TIPO_NOM, period.CLASE_NOM, " PERIODO ", period.ANO, period.MES, period.PERIODO,
          " CPR:TIPOPERIODO  ", period.TIPOPERIODO, " LOC:TIPPER ", TIPPER());
}

void Register::fetchEmployee(const Text& code) {
    const std::vector<KAVEL::EMP>& found = run.cached<Employees>().of(code);
    // An unknown code must blank the buffer, or the line would take the name and salary date of
    // the employee before it. Where a code has several rows, the first one counts.
    run.EMP = found.empty() ? KAVEL::EMP{} : found.front();
}

// The whole hourly salary comes first, from the salary row and the payroll type; the integral rule
// then turns it into the net one by the row's benefit factor.
double Register::salary(const KAVEL::TNM& TNM) const {
    const KAVEL::HSL& HSL = run.HSL;
    const double whole = hourlySalary(HSL, TNM);
    const double net = integralSalary(whole, HSL.FACT_PREST, integralRule_);
    if (!trace) return net;

    const Text employee = " EMP:Empleado " + run.EMP.EMPLEADO;
    const Text factor = concat(" HSL:FACT_PREST ", HSL.FACT_PREST);
    const bool inTwoSteps = kind.historic || kind.byAgreement;
    trace(employee, " EMP:F_Ult_Salar ", run.EMP.F_ULT_SALAR, " HSL:SALARIO ", HSL.SALARIO, " LOC:SALARIO_HOR ",
          inTwoSteps ? whole : net, " TNM:Dias_P ", TNM.DIAS_P, " TNM:Hrs_Dia ", TNM.HRS_DIA,
          kind.isHistoricByPayroll() ? factor : "");
    // These registers log the whole salary in the line above and the net one here; the remaining
    // one logs the net salary at once.
    if (inTwoSteps) trace(employee, " LOC:SALARIO_HOR ", net, factor);
    return net;
}

void Register::value(Line& line, const std::function<double(const Text&)>& baseOf) const {
    std::array<double, columnCount> values{};
    Decimal total; // exact, because whether a line is listed can turn on a total of 0
    int valued = 0;
    for (std::size_t at = 0; at < columnCount; ++at) {
        const Text& grouping = columns[at].AGRCPT;
        trace(" EMPLEADO ", line.EMPLEADO, " AgrCpt ", grouping, " Ix# ", at + 1);
        // A column without grouping keeps its 0 and adds nothing to the total.
        if (isBlank(grouping)) continue;
        values[at] = baseOf(grouping);
        total += Decimal{values[at]};
        trace(" AgrCpt[Ix#] ", grouping, " glo:agrup_cpt_d ", grouping, " VlrAgr[Ix#] ", values[at], " loc:total ",
              total, " ttov$ ", ++valued);
    }
    line.VLRAGR = values;
    // The total replaces the fifteenth amount after that amount has been added to it. With 100 in
    // the first column and 50 in the fifteenth, the line shows 100 and 150, while `values` still
    // holds the 50 for the trace.
    line.VLRAGR.back() = total.toDouble();
    if (valued > 0) traceColumns(line, values);
}

// The line is logged before it is moved into the list, since its texts may be gone afterwards.
void Register::add(Line line) {
    if (kind.isHistoricByPayroll())
        traceLine(" PUT", line,
                  concat(" QLOC:RMPTO ", line.RPMTO, " QLOC:DESRMPTO ", line.DESCPMTO, " loc:total ", line.total()));
    else
        traceLine(" ADD", line);
    lines_.push_back(std::move(line));
}

void Register::printLines() {
    std::vector<std::reference_wrapper<Line>> order{lines_.begin(), lines_.end()};
    // The lines stay where they are while their references are sorted, so the keys can view their texts.
    sortOnce(order, [&](const Line& line) {
        // The break leads, because the page groups on it and needs its lines together. Within a
        // break and agreement the name or the code decides, as the user chose; the code then
        // separates namesakes, and the contract number separates lines of one employee.
        return std::tuple{TextView{line.RPMTO}, TextView{line.CONVENIO},
                          GLO.PORAPELL ? run.names->key(line.APENMB) : line.EMPLEADO, TextView{line.EMPLEADO},
                          line.CNSEMPZ};
    });
    if (kind.historic) trace(" ------IMPRIMIENDO INFORMACION DE EMPLEADOS--------------");
    for (Line& line : order) {
        if (kind.historic) report.progress(" Imprimiendo empleado ", concat(line.EMPLEADO, " ", line.APENMB));
        traceLine(" IMPRIMIR", line);
        // The line is moved out, so it must be logged first, and the list cannot be printed a
        // second time.
        report.print(std::move(line));
    }
}

void Register::traceLine(TextView step, const Line& line, const Text& more) const {
    // Leaves before the long text is put together when tracing is off.
    if (!trace) return;
    Text text = traceHeading(step, line) + more;
    for (std::size_t at = 0; at < columnCount; ++at) text += tracedValue(line, at);
    trace(text);
}

void Register::traceColumns(const Line& line, const std::array<double, columnCount>& values) const {
    if (!trace) return;
    Text text = traceHeading(" CARGANDO", line);
    // Each column appears twice, as the line shows it and as it was valued; the two can differ in
    // the fifteenth, where the line holds the total.
    for (std::size_t at = 0; at < columnCount; ++at)
        text += concat(tracedValue(line, at), fixedWidth(concat(" VlrAgr[", at + 1, "]"), 12), values[at]);
    trace(text);
}

Text Register::traceHeading(TextView step, const Line& line) const {
    return concat(step, " QLOC QLOC:EMPLEADO ", line.EMPLEADO, " QLOC:APENMB ", line.APENMB,
                  kind.isHistoricByPayroll() ? "" : concat(" QLOC:CNSEMPZ ", line.CNSEMPZ));
}

} // namespace plov::registers
