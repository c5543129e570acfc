/*
 * Builds the SQL conditions and the sort order for the movement, from the fields of GLO and the
 * window's choices. applySelection picks the movement table, then has the helpers write each piece
 * with that table's columns. The helpers read the periods, the dates and the classification levels
 * from GLO, so these must be set before the call.
 */
#include "distribution/selection.h"

#include "common/periods.h"
#include "frame/classification.h"
#include "frame/movement_source.h"

namespace plov::distribution {
namespace {

Text inChosenPeriodsOfAnyPayroll(const Text& table, const GlobalFields& GLO) {
    Text condition;
    for (const ChosenPeriod& QCN : GLO.QCN)
        appendTo(condition, " OR ", inPeriod(table, {QCN.ANO, QCN.MES, QCN.PERIODO}));
    // The parentheses hold the ORs together against the AND conditions added later.
    return '(' + condition + ')';
}

Text periodCondition(const Text& table, const GlobalFields& GLO, bool byPayroll) {
    if (!isRange(GLO)) return byPayroll ? inChosenPeriods(table, GLO) : inChosenPeriodsOfAnyPayroll(table, GLO);
    return (byPayroll ? inPayroll(table, GLO) + " AND " : "") + inPeriodRange(table, GLO);
}

/// Over a range of dates the rows go day by day, before any break level; accumulated values do not.
Text leadingOrder(const Text& table, const GlobalFields& GLO, bool byPayroll) {
    Text order = byPayroll ? table + ".TIPO_NOM," + table + ".CLASE_NOM" : "";
    if (!isRange(GLO) || !GLO.FECHAS || table == "ACU") return order;
    // Each table has its own date column. ACU does not get this far; its date goes last instead,
    // in trailingOrder.
    appendTo(order, ",", table == "PTLQ" ? "PTLQ.F_NOVEDAD" : table == "NVN" ? "NVN.F_P_LIQ" : "MLQ.F_LIQ");
    return order;
}

Text trailingOrder(const Text& table, const GlobalFields& GLO) {
    std::vector<Text> order{GLO.PORAPELL ? "EMP.APELLIDO" : table + ".EMPLEADO", table + ".CONCEPTO", table + ".ANO",
                            table + ".MES", table + ".PERIODO"};
    // Unless the report goes by employee, the concept leads: EMPLEADO, CONCEPTO, ANO becomes
    // CONCEPTO, EMPLEADO, ANO.
    if (GLO.POR != "Empleado") std::swap(order[0], order[1]);
    if (table == "ACU" && GLO.FECHAS) order.emplace_back("ACU.F_P");
    return join(order, ",");
}

} // namespace

bool isRange(const GlobalFields& GLO) {
    return GLO.TIP_PROC == "Rango";
}

void applySelection(GlobalFields& GLO, const Selection& selection) {
    const Text table = movementTable(GLO.TIP_DAT);
    std::vector<Classification> levels = GLO.QCL;
    // When the payroll counts, leadingOrder already starts with its two columns, so its level is
    // taken out here. Only the copy shrinks; GLO.QCL keeps the level.
    if (selection.CONNOMINA) std::erase_if(levels, [](const auto& level) { return level.CLASIFICA == "Nomina"; });

    GLO.FILTRADO_EXP = periodCondition(table, GLO, selection.CONNOMINA);
    if (table == "NVN" && selection.FILTEV) appendTo(GLO.FILTRADO_EXP, " AND ", equals("NVN.ENVIO", selection.ENVIO));
    // Copied before the classification filter is added, so FILTRADO_EXP stays free of it.
    GLO.FILTRADO = GLO.FILTRADO_EXP;
    appendTo(GLO.FILTRADO, " AND ", classificationFilter(levels));

    GLO.ORDEN = leadingOrder(table, GLO, selection.CONNOMINA);
    appendTo(GLO.ORDEN, ",", classificationOrder(levels));
    appendTo(GLO.ORDEN, ",", trailingOrder(table, GLO));
}

} // namespace plov::distribution
