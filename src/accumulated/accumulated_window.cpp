// The window of the accumulated values, and the filter and order that it hands to its reports.
#include "accumulated/procedures.h"
#include "common/query.h"
#include "frame/classification.h"
#include "frame/kinds.h"
#include "frame/logged_run.h"
#include "frame/period_selection.h"
#include "frame/procedure_window.h"

namespace plov {
namespace {

// The argument is a column's name, not a value. An employee without that date passes for any
// period. The outer parentheses keep the OR from swallowing the conditions that callers join with
// AND.
Text periodEndsSince(const Text& date) {
    return '(' + date + " IS NULL OR CPR.F_FIN >= " + date + ')';
}

/// Periods that end on or after the seniority date, settlements apart.
Text inLastContract() {
    // The subquery refers to ACU and EMP of the outer query, so it works only where the employee
    // is joined in. A row whose period is not in CPR is left out.
    return "EXISTS (SELECT 1 FROM CPR WHERE CPR.TIPO_NOM = ACU.TIPO_NOM AND CPR.CLASE_NOM = ACU.CLASE_NOM"
           " AND CPR.ANO = ACU.ANO AND CPR.MES = ACU.MES AND CPR.PERIODO = ACU.PERIODO AND CPR.TIPOPERIODO <> 'D' "
           "AND " +
           periodEndsSince("EMP.F_ANTIGUEDAD") + ')';
}

/// From the ordinary period that holds the employee's date; from the first one, for a date older than the calendar.
Text sincePeriodOf(const Text& date) {
    // MIN picks the earliest period that has not ended before the date: with periods ending on the
    // 15th and the 30th, a date on the 20th starts from the second. The joined keys compare as
    // text, so month and period must have fixed widths to sort in calendar order. When no period
    // qualifies, MIN is null and no row passes.
    return "(ACU.ANO || ACU.MES || ACU.PERIODO) >= (SELECT MIN(CPR.ANO || CPR.MES || CPR.PERIODO) FROM CPR"
           " WHERE CPR.TIPO_NOM = EMP.TIPO_NOM AND CPR.CLASE_NOM = EMP.CLASE_NOM AND " +
           oneOf("CPR.TIPOPERIODO", {"", "N"}) + " AND " + periodEndsSince(date) + ')';
}

Text periodCondition(const GlobalFields& GLO) {
    // Chosen periods stand alone, without the payroll condition that the other modes begin with.
    if (GLO.TIP_PROC == "Seleccion") return inChosenPeriods("ACU", GLO);
    const Text payroll = inPayroll("ACU", GLO) + " AND ";
    if (GLO.TIP_PROC == "FechaAnt") return payroll + sincePeriodOf("EMP.F_ANTIGUEDAD");
    if (GLO.TIP_PROC == "FechaIng") return payroll + sincePeriodOf("EMP.F_INGRESO");
    if (GLO.TIP_PROC == "Fecha") return payroll + between("ACU.F_P", GLO.F_D, GLO.F_H);
    // The range is also the fallback for an unknown mode, and the only mode in which FANTG has an
    // effect.
    return payroll + inPeriodRange("ACU", GLO) + (GLO.FANTG ? " AND " + inLastContract() : "");
}

/// A break on one of the employee's dates orders by employee, not by that date.
Text rowOrder(const GlobalFields& GLO) {
    // The complete reports print rows as they arrive, so this order must follow their groups:
    // break levels first, then employee and concept, then the period. By employee code and with no
    // levels it gives ACU.EMPLEADO,ACU.CONCEPTO,ACU.ANO,ACU.MES,ACU.PERIODO.
    const Text employee = GLO.PORAPELL ? "EMP.APELLIDO" : "ACU.EMPLEADO";
    Text order;
    // Levels with CNS of 0 or less are skipped. CLASIFICA must name a known kind, since the result
    // of findKind is used unchecked.
    for (const Classification& level : GLO.QCL)
        if (level.CNS > 0) appendTo(order, ",", findKind(level.CLASIFICA)->isDate() ? employee : upper(level.CAMPO));
    appendTo(order, ",", GLO.POR == "Empleado" ? employee + ",ACU.CONCEPTO" : "ACU.CONCEPTO," + employee);
    return order + ",ACU.ANO,ACU.MES,ACU.PERIODO";
}

void printChosenReport(Context& run) {
    const bool byEmployee = run.GLO.POR == "Empleado";
    if (run.GLO.TIPO_INFOR == "Completo") return byEmployee ? PLOV::RPTACUCOMPEMP(run) : PLOV::RPTACUCOMPCPT(run);
    if (run.GLO.TIPO_INFOR == "Resumido") return byEmployee ? PLOV::RPTACURESEMP(run) : PLOV::RPTACURESCPT(run);
    // Totals by concept have no employee, so POR makes no difference here.
    PLOV::RPTACURES(run);
}

// The window has no fields of its own: its controls write to GLO, and the filter, the order and
// the reports read from there.
class AccumulatedWindow : public ProcedureWindow {
public:
    explicit AccumulatedWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinRptACU",
                           .title = "Distribucion de Horas",
                           .secured = {"?glo:agrup_cpt_d", "?CallLookAgr", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM",
                                       "?CallLookNmn", "?glo:ano_d", "?glo:mes_d", "?glo:prd_d", "?CallLookPrdIni",
                                       "?glo:ano_h", "?glo:mes_h", "?glo:Prd_h", "?CallLookPrdFnl", "?glo:f_d",
                                       "?Button8", "?glo:f_h", "?Button9", "?Button6", "?Close"}}} {}

private:
    Rows controls() override {
        // Where a choice has two texts, the second is the stored value. These values must stay
        // equal to those that periodCondition compares.
        const std::vector<Choice> modes{
            "Rango", "Seleccion", {"Fecha Antiguedad", "FechaAnt"}, {"Fecha Ingreso", "FechaIng"}, "Fecha"};
        // The comparison runs on each call, so visibility follows the current mode.
        const auto inMode = [this](const char* mode) { return [this, mode] { return GLO.TIP_PROC == mode; }; };
        const auto isGrouped = [this] { return GLO.IND_AGRUPA; };
        return {
            checkBox("GLO:IND_AGRUPA", "Con Agrupacion de Conceptos", GLO.IND_AGRUPA),
            (prompt("Agrupación :") + codeEntry("GLO:AGRUP_CPT_D", "@s4", GLO.AGRUP_CPT_D, GAL::BRWAGC, "?CallLookAgr"))
                .shownWhen(isGrouped),
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            checkBox("GLO:PORAPELL", "Ordenado por Apellido ?", GLO.PORAPELL),
            {prompt("Tipo de Informe :"),
             dropList("GLO:TIPO_INFOR", {"Completo", "Resumido", "Totalizado"}, GLO.TIPO_INFOR)},
            prompt("Nomina :") + payrollEntry("?CallLookNmn"),
            {prompt("Tipo Proceso Periodos :"), dropList("GLO:TIP_PROC", modes, GLO.TIP_PROC)},
            {prompt("Distribucion por :"), dropList("GLO:POR", {"Empleado", "Concepto"}, GLO.POR)},
            checkBox("GLO:FANTG", "Ultimo Contrato Vigente ?", GLO.FANTG),
            (prompt("Periodo :") + periodRangeEntry()).shownWhen(inMode("Rango")),
            (prompt("Del :") + dateEntry("GLO:F_D", GLO.F_D, "?Button8") + prompt("Al :") +
             dateEntry("GLO:F_H", GLO.F_H, "?Button9"))
                .shownWhen(inMode("Fecha")),
            buttonBar({button("?Button6", "&Clasificacion", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    // SALTO, PORAPELL and FANTG are not reset and open with whatever GLO holds.
    void Init() override {
        GLO.QCL.clear();
        GLO.IND_AGRUPA = GLO.FECHAS = false;
        GLO.TIPO_INFOR = "Completo";
        GLO.POR = "Empleado";
        GLO.TIP_PROC = "Rango";
    }

    void Kill() override { GLO.ANO = GLO.MES = {}; }

    // Only the range mode needs period bounds; for "Seleccion" the periods are asked for later, in
    // print.
    bool isComplete() const {
        if (GLO.IND_AGRUPA && isBlank(GLO.AGRUP_CPT_D)) return false;
        return GLO.TIP_PROC != "Rango" || hasPeriodRange(GLO);
    }

    // From one run to the next the classification stays as the user gave it.
    void print() {
        if (!isComplete()) return refuse("Debe Indicar Campos de Pantalla ", "GLO:IND_AGRUPA");
        // This has to come before periodCondition, which builds the filter from the choice.
        // Backing out here or in the classification ends the run without a message.
        if (GLO.TIP_PROC == "Seleccion" && !choosePeriods(run)) return;
        if (!reclassify(run, "Acugen")) return;
        // The filter and the order must both be in GLO before the report starts, because its query
        // takes them from there. They are built after reclassify, as both depend on QCL.
        GLO.FILTRADO = periodCondition(GLO);
        appendTo(GLO.FILTRADO, " AND ", classificationFilter(GLO.QCL));
        GLO.ORDEN = rowOrder(GLO);
        withProcessLog(run, processLine(run, "Distribucion de Acumulados Grav:WinRptAcu "),
                       [this] { printChosenReport(run); });
    }
};

} // namespace

void PLOV::WINRPTACU(Context& run) {
    AccumulatedWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINRPTACU)
