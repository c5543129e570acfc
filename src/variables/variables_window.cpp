// The window that selects employee variables: by name, or by the concepts and periods that they are named after.
#include "common/query.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"
#include "variables/composed_name.h"
#include "variables/procedures.h"

#include <algorithm>

namespace plov::variables {
namespace {

/// Both bounds included, in any letter case. The databases' UPPER knows no accents.
Text betweenInAnyCase(const Text& expression, const Text& from, const Text& to) {
    Text capitals = "UPPER(" + expression + ')';
    for (const char* letter : {"á", "é", "í", "ó", "ú", "ü", "ñ"})
        capitals = concat("REPLACE(", capitals, ", ", FNSQLFMT(letter), ", ", FNSQLFMT(upper(letter)), ")");
    return capitals + " BETWEEN " + FNSQLFMT(upper(from)) + " AND " + FNSQLFMT(upper(to));
}

Text partBetween(NamePart part, const Text& from, const Text& to) {
    return betweenInAnyCase(concat("SUBSTR(EMV.VARIABLE_, ", part.first, ", ", part.width, ")"), from, to);
}

bool isSpecial(const GlobalFields& GLO) {
    return GLO.REQPRDCPT && GLO.INFORMEESP;
}

Text filterOf(const GlobalFields& GLO) {
    std::vector<Text> conditions;
    if (isSpecial(GLO))
        conditions = {partBetween(conceptPart, GLO.CPT_D, GLO.CPT_H),
                      partBetween(additionalConceptPart, GLO.CPTADC_D, GLO.CPTADC_H),
                      partBetween(periodPart, periodOf(GLO, WhichPeriod::From).joined(),
                                  periodOf(GLO, WhichPeriod::To).joined())};
    else
        conditions = {betweenInAnyCase("EMV.VARIABLE_", GLO.VARIABLE_D, GLO.VARIABLE_H)};
    if (GLO.RANGEMP) conditions.push_back(betweenInAnyCase("EMV.EMPLEADO", GLO.E_D, GLO.E_H));
    if (const Text payroll = GLO.TIPO_NOM + GLO.CLASE_NOM; GLO.REQPRDCPT)
        conditions.push_back(betweenInAnyCase("EMP.TIPO_NOM || EMP.CLASE_NOM", payroll, payroll));
    return join(conditions, " AND ");
}

bool isComplete(const GlobalFields& GLO) {
    const auto given = [](std::initializer_list<TextView> fields) { return std::ranges::none_of(fields, isBlank); };
    if (GLO.RANGEMP && !given({GLO.E_D, GLO.E_H})) return false;
    if (!GLO.REQPRDCPT) return given({GLO.VARIABLE_D, GLO.VARIABLE_H});
    return given({GLO.TIPO_NOM, GLO.CLASE_NOM, GLO.CPT_D, GLO.CPT_H, GLO.CPTADC_D, GLO.CPTADC_H}) &&
           periodOf(GLO, WhichPeriod::From).isComplete() && periodOf(GLO, WhichPeriod::To).isComplete();
}

/// The additional concept is the one that the concept itself names, not the one on screen.
Text composedName(Context& run, const Text& conceptCode, WhichPeriod which) {
    return conceptCode + cut(BRISO::VARCPTGEN(run, conceptCode, "CptAdic"), 4) + periodOf(run.GLO, which).joined();
}

class VariablesWindow : public ProcedureWindow {
public:
    explicit VariablesWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "Grav:WinRptEMV",
               .title = "Variables de usuarios para empleados",
               .secured = {"?GLO:TIPO_NOM",   "?GLO:CLASE_NOM", "?CallLookup:3", "?GLO:E_D",        "?Button11",
                           "?GLO:E_H",        "?Button12",      "?glo:ano_d",    "?glo:mes_d",      "?glo:prd_d",
                           "?CallLookup:4",   "?glo:ano_h",     "?glo:mes_h",    "?glo:Prd_h",      "?CallLookup:5",
                           "?glo:cpt_d",      "?CallLookup:6",  "?glo:cpt_h",    "?CallLookup:7",   "?GLO:CptAdc_d",
                           "?CallLookup",     "?GLO:CptAdc_h",  "?CallLookup:2", "?Glo:Variable_D", "?CallLookup:8",
                           "?Glo:Variable_H", "?CallLookup:9",  "?Button4",      "?Close"},
               .tips = {{"Solo para un Rango de Empleados ?", {"GLO:RANGEMP"}},
                        {"Requiere Periodos y Conceptos", {"GLO:REQPRDCPT"}},
                        {"Informe Especial", {"GLO:INFORMEESP"}},
                        {"Empleado", {"GLO:E_D", "GLO:E_H"}},
                        {"Periodo", {"GLO:ANO_D", "GLO:MES_D", "GLO:PRD_D", "GLO:ANO_H", "GLO:MES_H", "GLO:PRD_H"}},
                        {"Concepto", {"GLO:CPT_D", "GLO:CPT_H"}},
                        {"Concepto Adicional", {"GLO:CPTADC_D", "GLO:CPTADC_H"}},
                        {"Variables", {"GLO:VARIABLE_D"}},
                        {"Variable hasta", {"GLO:VARIABLE_H"}}}}} {}

private:
    Rows controls() override {
        const auto byPeriod = [this] { return GLO.REQPRDCPT; };
        return {
            checkBox("GLO:RANGEMP", "Solo para un Rango de Empleados ?", GLO.RANGEMP),
            checkBox("GLO:REQPRDCPT", "Requiere Periodos y Conceptos ?", GLO.REQPRDCPT),
            checkBox("GLO:INFORMEESP", "Informe Especial ?", GLO.INFORMEESP).shownWhen(byPeriod),
            (prompt("Nomina :") + payrollEntry("?CallLookup:3")).shownWhen(byPeriod),
            fromTo("Empleado :", employeeEntry("GLO:E_D", GLO.E_D, "?Button11", fillsBlank(GLO.E_D, GLO.E_H)),
                   employeeEntry("GLO:E_H", GLO.E_H, "?Button12"))
                .shownWhen([this] { return GLO.RANGEMP; }),
            fromTo("Periodo :",
                   periodEntry(WhichPeriod::From, CheckedOn::Year, "?CallLookup:4", fillsBlankLastPeriod(GLO)),
                   periodEntry(WhichPeriod::To, CheckedOn::Year, "?CallLookup:5"))
                .shownWhen(byPeriod),
            fromTo("Concepto :",
                   codeEntry("GLO:CPT_D", "@s4", GLO.CPT_D, GAL::SLCCPT, "?CallLookup:6",
                             fillsBlank(GLO.CPT_D, GLO.CPT_H)),
                   codeEntry("GLO:CPT_H", "@s4", GLO.CPT_H, GAL::SLCCPT, "?CallLookup:7"))
                .shownWhen(byPeriod),
            fromTo("Concepto Adicional :", codeEntry("GLO:CPTADC_D", "@s4", GLO.CPTADC_D, GAL::SLCCPT, "?CallLookup"),
                   codeEntry("GLO:CPTADC_H", "@s4", GLO.CPTADC_H, GAL::SLCCPT, "?CallLookup:2"))
                .shownWhen(byPeriod),
            fromTo("Variables :",
                   codeEntry("GLO:VARIABLE_D", "@s20", GLO.VARIABLE_D, HOS::BRWVEP, "?CallLookup:8",
                             fillsBlank(GLO.VARIABLE_D, GLO.VARIABLE_H)),
                   codeEntry("GLO:VARIABLE_H", "@s20", GLO.VARIABLE_H, HOS::BRWVEP, "?CallLookup:9"))
                .shownWhen([this] { return !GLO.REQPRDCPT; }),
            buttonBar({button("?Button4", "&Informe", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override { GLO.RANGEMP = GLO.REQPRDCPT = GLO.INFORMEESP = false; }

    bool isRequired(TextView name) const override { return !name.starts_with("GLO:CPTADC"); }

    /// Unlike the other lists, those of employees let any user choose.
    Row employeeEntry(
        const Text& name, Text& code, Text buttonLabel, const Handler& after = [] {}) {
        const auto choose = [this, &code] {
            return chooseCode(run, GLO.REQPRDCPT ? GAL::SLCEMPN : GAL::SLCEMP, code, Request::Select);
        };
        const auto typed = [=, this, &code] {
            if (!fetchCode(run, GAL::SLCEMP, code) && !choose()) return select(name);
            after();
        };
        return {entry(name, "@s20", code).onAccepted(typed), button(std::move(buttonLabel), "...", [=] {
                    if (choose()) after();
                })};
    }

    void print() {
        if (!isComplete(GLO)) return refuse("Dilegencie campos de Pantalla", "GLO:RANGEMP", {}, Icon::Halt);
        if (GLO.REQPRDCPT) {
            GLO.VARIABLE_D = composedName(run, GLO.CPT_D, WhichPeriod::From);
            GLO.VARIABLE_H = composedName(run, GLO.CPT_H, WhichPeriod::To);
        }
        GLO.FILTRADO = filterOf(GLO);
        GLO.ORDEN = "EMV.EMPLEADO,EMV.VARIABLE_";
        (isSpecial(GLO) ? GRAV::RPTEMVESP : GRAV::RPTEMV)(run);
    }
};

} // namespace
} // namespace plov::variables

void plov::GRAV::WINRPTEMV(Context& run) {
    variables::VariablesWindow{run}.Run();
}

PLOV_EXPORT(GRAV, WINRPTEMV)
