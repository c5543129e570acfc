#include "registers/register.h"

#include "common/periods.h"

#include <algorithm>

namespace plov::registers {
namespace {

Text valueLabel(std::size_t index) {
    return fixedWidth(concat(" QLOC:VLRAGR", index + 1), 15);
}

} // namespace

std::optional<ValueColumns> loadColumns(Context& run) {
    const Query definition{.where = {equals("CRG.INFORME", run.GLO.INFORME)},
                           .order = "CRG.RENGLON",
                           .stop = {"{error} CRG {driver}", false}};
    ValueColumns columns;
    std::size_t count = 0;
    for (const auto& CRG : select(run, run.CRG, definition)) {
        if (count == columnCount) {
            run.message("Mayor de 15 Columnas", {}, Icon::Question);
            break;
        }
        columns[count++] = {CRG.TITULO1, CRG.TITULO2, cut(CRG.AGRUPACION, 4)};
    }
    if (count == columnCount) columns.back() = {"TOTAL", "", columns.back().AGRCPT};
    if (count > 0) return columns;
    run.message("Columnas del Informe no definidas", "Atencion", Icon::Question);
    return std::nullopt;
}

void valueColumns(Line& line, const ValueColumns& columns, const std::function<double(const Text&)>& baseOf,
                  const Trace& trace) {
    std::array<double, columnCount> values{};
    Decimal total; // exact, because whether a line is listed can turn on a total of 0
    int valued = 0;
    for (std::size_t at = 0; at < columnCount; ++at) {
        const Text& grouping = columns[at].AGRCPT;
        trace(" EMPLEADO ", line.EMPLEADO, " AgrCpt ", grouping, " Ix# ", at + 1);
        if (isBlank(grouping)) continue;
        values[at] = baseOf(grouping);
        total += Decimal{values[at]};
        trace(" AgrCpt[Ix#] ", grouping, " glo:agrup_cpt_d ", grouping, " VlrAgr[Ix#] ", values[at], " loc:total ",
              total, " ttov$ ", ++valued);
    }
    line.VLRAGR = values;
    line.VLRAGR.back() = total.toDouble();

    if (!trace || valued == 0) return;
    Text stored;
    for (std::size_t at = 0; at < columnCount; ++at)
        stored += concat(valueLabel(at), line.VLRAGR[at], fixedWidth(concat(" VlrAgr[", at + 1, "]"), 12), values[at]);
    trace(" CARGANDO QLOC QLOC:EMPLEADO ", line.EMPLEADO, " QLOC:APENMB ", line.APENMB, " QLOC:CNSEMPZ ", line.CNSEMPZ,
          stored);
}

bool isSettlementPeriod(Context& run, const Trace& trace) {
    const GlobalFields& GLO = run.GLO;
    const KAVEL::CPR& CPR = run.CPR;
    fetchPeriod(run, WhichPeriod::From);
    const bool settlement = CPR.TIPOPERIODO == "D";
    trace(" BUSCANDO PERIODO NOMINA ", GLO.TIPO_NOM, GLO.CLASE_NOM, " PERIODO ", GLO.ANO_D, GLO.MES_D, GLO.PRD_D,
          " CPR NOM ", CPR.TIPO_NOM, CPR.CLASE_NOM, " PERIODO ", CPR.ANO, CPR.MES, CPR.PERIODO, " CPR:TIPOPERIODO  ",
          CPR.TIPOPERIODO, " LOC:TIPPER ", settlement ? "D" : "N");
    return settlement;
}

ReportLayout layoutOf(Context& run, const ValueColumns& columns) {
    const GlobalFields& GLO = run.GLO;
    ReportLayout layout{.geometry = "#REPORT,AT(125,1656,13604,8583),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,271)",
                        .header = {.title = "Planilla de Pagos",
                                   .timeLabel = "",
                                   .notes = {payrollNote(run), newRow(), "Periodo :", GLO.ANO_D, GLO.MES_D, GLO.PRD_D,
                                             "Del", dateText(GLO.F_D), "Al", dateText(GLO.F_H)}},
                        .body = {.columns = {{"EMPLEADO", "@s12", &Line::EMPLEADO},
                                             {"NOMBRE", "@s40", &Line::APENMB},
                                             {"DIAS|LAB", "@n4", &Line::DIAS_LAB},
                                             {"SALARIO|DIA", "@n9.2", &Line::SALARIO_DIA}},
                                 .ruled = true,
                                 .groups = {{.on = &Line::RPMTO,
                                             .header = {field("@s255", &Line::DESCPMTO)},
                                             .footer = {totals("@n10B")},
                                             .pageAfter = GLO.SALTO}}},
                        .textFile = {.fields = {&Line::RPMTO,
                                                &Line::DESCPMTO,
                                                &Line::EMPLEADO,
                                                &Line::APENMB,
                                                {"@n014", &Line::DIAS_LAB},
                                                {"@n015", &Line::SALARIO_DIA},
                                                &Line::NOVEDAD}},
                        .exported = {.title = "Reporte Informe Completo de Columnario",
                                     .columns = {{"DESCRIPCION", "@s30", &Line::DESCPMTO},
                                                 {"EMPLEADO", "@s20", &Line::EMPLEADO},
                                                 {"NOMBRE", "@s40", &Line::APENMB},
                                                 {"DIAS_LAB", "@n4", &Line::DIAS_LAB},
                                                 {"SALARIO_DIA", "@n9.2", &Line::SALARIO_DIA},
                                                 {"NOVEDAD", "@s4", &Line::NOVEDAD}}}};
    for (std::size_t at = 0; at < columnCount; ++at) {
        const Source value = element(&Line::VLRAGR, at);
        const Text heading = cut(columns[at].PRMCOL, 8) + '|' + cut(columns[at].SGDCOL, 8);
        layout.body.columns.push_back({heading, at + 1 < columnCount ? "@n-9b" : "@n-10b", value, Total::Summed});
        layout.textFile.fields.emplace_back("@n015", value);
        layout.exported.columns.push_back({concat("VLRAGR", at + 1), "@n10.2", value});
    }
    return layout;
}

void sortLines(Lines& lines, const GlobalFields& GLO) {
    std::ranges::stable_sort(lines, {}, [byName = GLO.PORAPELL](const Line& line) {
        return std::tie(line.RPMTO, byName ? line.APENMB : line.EMPLEADO, line.EMPLEADO);
    });
}

void traceValues(const Trace& trace, TextView step, const Line& line) {
    if (!trace) return;
    Text values;
    for (std::size_t at = 0; at < columnCount; ++at) values += concat(valueLabel(at), line.VLRAGR[at]);
    trace(step, " QLOC QLOC:EMPLEADO ", line.EMPLEADO, " QLOC:APENMB ", line.APENMB, " QLOC:CNSEMPZ ", line.CNSEMPZ,
          values);
}

} // namespace plov::registers
