// The window of the billing support.
#include "accumulated/procedures.h"
#include "common/query.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"

#include <algorithm>

namespace plov {
namespace {

// The codes of the cost centres are taken from OGR.OFICIO. If the grouping and datum have no rows
// there, the list is empty and the report finds no movement.
Text inBilledCostCentres(const GlobalFields& GLO) {
    return "MLQ.CCOSTO IN (SELECT OGR.OFICIO FROM OGR WHERE " + equals("OGR.AGRUPACION", GLO.AGRUP_CCO) + " AND " +
           equals("OGR.DATO", GLO.DATO_CCO) + ')';
}

// Collects the selection in GLO, where the report reads the groupings, concept and factor
// directly. print() turns the payroll, period and cost centres into the filter that the report
// applies.
class BillingWindow : public ProcedureWindow {
public:
    explicit BillingWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Grav:WinFactNom",
                           .title = "Soporte Facturacion Nomina",
                           .secured = {"?glo:agrup_cpt_d", "?CallLookAgr", "?glo:agrup_cpt_h", "?CallLookup:2",
                                       "?glo:cpt_d", "?CallLookup", "?GLO:FACPRES", "?GLO:TIPO_NOM", "?GLO:CLASE_NOM",
                                       "?CallLookNmn", "?glo:ano_d", "?glo:mes_d", "?glo:prd_d", "?CallLookPrdIni",
                                       "?GLO:AGRUP_CCO", "?GLO:DATO_CCO", "?CallLookup:3", "?Button6", "?Close"},
                           .tips = {{"Valores ", {"GLO:AGRUP_CPT_D"}},
                                    {"Horas", {"GLO:AGRUP_CPT_H"}},
                                    {"Concepto", {"GLO:CPT_D"}},
                                    {"FACTOR PRESTACIONAL", {"GLO:FACPRES"}},
                                    {"Periodo", {"GLO:ANO_D", "GLO:MES_D", "GLO:PRD_D"}},
                                    {"Agrupación de Empleados", {"GLO:AGRUP_CCO"}},
                                    {"Dato de la Agrupación de Empleados", {"GLO:DATO_CCO"}}}}} {}

private:
    Rows controls() override {
        return {
            {prompt("Tipo Soporte :"), dropList("GLO:TP_INF", {"Movimiento", "Definitivas", "Ambos"}, GLO.TP_INF)},
            prompt("Agrupación Base :") +
                codeEntry("GLO:AGRUP_CPT_D", "@s4", GLO.AGRUP_CPT_D, GAL::BRWAGC, "?CallLookAgr"),
            prompt("Agrupación Sostenimiento :") +
                codeEntry("GLO:AGRUP_CPT_H", "@s20", GLO.AGRUP_CPT_H, GAL::BRWAGC, "?CallLookup:2"),
            prompt("Concepto Prestación :") + codeEntry("GLO:CPT_D", "@s4", GLO.CPT_D, GAL::SLCCPT, "?CallLookup"),
            {prompt("Factor Prestacional :"), entry("GLO:FACPRES", "@n12.3", GLO.FACPRES)},
            prompt("Nomina :") + payrollEntry("?CallLookNmn"),
            prompt("Periodo :") + firstPeriodEntry(),
            prompt("Agrupación de Ccosto :") + costCentresEntry(),
            buttonBar({button("?Button6", "&Informe", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override { GLO.QCL.clear(); }
    // The groupings, factor and first period are not cleared here; they stay in GLO after the
    // window closes.
    void Kill() override { GLO.ANO = GLO.MES = {}; }

    /// A grouping and its datum. The list gives both; a typed grouping leaves the datum as it is.
    Row costCentresEntry() {
        // lookUp is given the grouping alone, so the datum travels through run.AGD: the current
        // one goes in beforehand, and the chosen one is taken out afterwards. Leaving the list
        // without a choice keeps both fields.
        const auto choose = [this] {
            run.AGD.DATO = GLO.DATO_CCO;
            const bool chosen = lookUp(GAL::BRWAGR, GLO.AGRUP_CCO);
            if (chosen) GLO.DATO_CCO = run.AGD.DATO;
            return chosen;
        };
        const auto typed = [this, choose] {
            // A blank or known grouping is accepted as it stands. Otherwise the list opens, and
            // the focus returns to the field if nothing is chosen there.
            if (!isBlank(GLO.AGRUP_CCO) && !run.fetch(run.AGR, GLO.AGRUP_CCO) && !choose()) select("GLO:AGRUP_CCO");
        };
        // Only the grouping is looked up when typed. The datum gets no check until print(), which
        // refuses a blank one.
        return {entry("GLO:AGRUP_CCO", "@s20", GLO.AGRUP_CCO).onAccepted(typed),
                entry("GLO:DATO_CCO", "@s20", GLO.DATO_CCO), button("?CallLookup:3", "...", choose)};
    }

    void print() {
        const Period period = periodOf(GLO, WhichPeriod::From);
        // These are copies in an initializer list, good for the test below but not for changing
        // GLO.
        const auto required = {GLO.TIPO_NOM, GLO.CLASE_NOM,   GLO.AGRUP_CCO,  GLO.DATO_CCO,
                               GLO.CPT_D,    GLO.AGRUP_CPT_D, GLO.AGRUP_CPT_H};
        // The factor must be above 0 for any run, even though the report applies it to employees
        // of the special relation alone.
        if (!period.isComplete() || GLO.FACPRES <= 0 || std::ranges::any_of(required, isBlank))
            return refuse("Debe Indicar Campos de Pantalla ", "GLO:AGRUP_CPT_D");
        // The three conditions are joined with AND, so a row has to match the payroll, the period
        // and the cost centres.
        GLO.FILTRADO = join({inPayroll("MLQ", GLO), inPeriod("MLQ", period), inBilledCostCentres(GLO)}, " AND ");
        // RPTFACTNOM starts a line when either of these two codes changes and a group when the
        // first does, so the cost centre must lead and the employee follow.
        GLO.ORDEN = "MLQ.CCOSTO,MLQ.EMPLEADO";
        // The filter and order must be in place by now, because the report starts inside this
        // call.
        withProcessLog(run, processLine(run, "FACTURACION DE HORAS Grav:WinFactNom "),
                       [this] { PLOV::RPTFACTNOM(run); });
    }
};

} // namespace

void GRAV::WINFACTNOM(Context& run) {
    BillingWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(GRAV, WINFACTNOM)
