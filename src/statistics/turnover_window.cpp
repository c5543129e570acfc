// The window of the staff turnover.
#include "common/query.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"
#include "frame/variables_tab.h"
#include "statistics/procedures.h"
#include "statistics/turnover.h"

namespace plov {
namespace {

using namespace statistics;

const Text key = "Plov:WinRotEMP";

// The entries write straight into GLO, which the report reads too; only the movement is kept in
// the window until print() hands it over in GLO.STRING. Init presets the shared fields, print()
// checks them and builds the filter, and Kill clears the dates and lists.
class TurnoverWindow : public ProcedureWindow {
public:
    explicit TurnoverWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = key,
               .title = "Rotación de Empleados ",
               .secured = {"?Button4", "?Close", "?glo:f_d", "?C1", "?glo:f_h", "?C2", "?GLO:E_D", "?CallLookup",
                           "?GLO:E_H", "?CallLookup:2", "?glo:desde", "?Button9", "?glo:hasta", "?Button11"},
               .tips = {{"Clasificado por", {"GLO:CLASIFICA"}},
                        {"Desde", {"GLO:F_D", "GLO:DESDE"}},
                        {"Al :", {"GLO:F_H"}},
                        {"Empleado", {"GLO:E_D", "GLO:E_H"}},
                        {"Hasta", {"GLO:HASTA"}}}}} {}

private:
    Rows controls() override {
        Rows rows = parameters();
        for (const Row& row : variables_.controls(run, {.procedures = {key, "Plov:RptRotEMP"}, .shownProcess = key}))
            rows.push_back(row);
        rows.insert(rows.end(),
                    {{prompt("Filtra Retirados para Informe de Rotacion ===> Plov:RptRotEmpRet"),
                      display("LOC:FILTARRET", "@s5", limitsTerminations_)},
                     {prompt("Tipo de Fecha para Filtrar N-Ingreso S-Antiguedad ===> Plov:RptRotEmpFch"),
                      display("LOC:FILTRAFCH", "@s5", hiresBySeniority_)},
                     buttonBar({button("?Button4", "Informe", [this] { print(); }), closeButton("?Close", "Salir")})});
        return rows;
    }

    Rows parameters() {
        const std::vector<Choice> classifications{"No",     "Depto",     "Nomina", "TipoContrato", "Ccosto",  "Area",
                                                  "Oficio", "Ubicacion", "Grupo",  "Subgrupo",     "Definida"};
        std::vector<Choice> movements;
        // The list shows "1-Retirados" and stores "1", the value that the report compares.
        for (const TextView kind : {movement::terminations, movement::hires, movement::both, movement::rehires})
            movements.emplace_back(concat(kind, "-", movementName(kind)), kind);
        const auto classificationChosen = [this] { dropUnusedRange(); };
        const auto firstEmployeeSet = [this] { raiseUpperBound(GLO.E_D, GLO.E_H); };
        const auto lowerBoundSet = [this] { raiseUpperBound(GLO.DESDE, GLO.HASTA); };
        return {
            tab("Parametros"),
            {prompt("Clasificado por :"),
             dropList("GLO:CLASIFICA", classifications, GLO.CLASIFICA).onAccepted(classificationChosen)},
            {prompt("Retirados :"), dropList("LOC:RETIRADO", movements, movement_)},
            fromTo("Fecha :", dateEntry("GLO:F_D", GLO.F_D, "?C1", fillsBlank(GLO.F_D, GLO.F_H)),
                   dateEntry("GLO:F_H", GLO.F_H, "?C2")),
            fromTo("Empleado :", codeEntry("GLO:E_D", "@s12", GLO.E_D, GAL::SLCEMP, "?CallLookup", firstEmployeeSet),
                   codeEntry("GLO:E_H", "@s12", GLO.E_H, GAL::SLCEMP, "?CallLookup:2")),
            fromTo("", boundEntry("GLO:DESDE", "@s12", GLO.DESDE, GLO.CLASIFICA, "?Button9", lowerBoundSet),
                   boundEntry("GLO:HASTA", "@s12", GLO.HASTA, GLO.CLASIFICA, "?Button11"))
                .shownWhen([this] { return needsRange() && canChooseBound(run, GLO.CLASIFICA); }),
        };
    }

    void Init() override {
        // Read here for display; the report reads both settings again for itself.
        limitsTerminations_ = limitsTerminations(run);
        hiresBySeniority_ = hiresBySeniority(run);
        GLO.QDEE.clear();
        GLO.TIP_DAT = "Empleados";
        GLO.CLASIFICA = "No";
        GLO.F_D = GLO.F_H = {};
        // Must follow the assignment of "No", since needsRange() reads GLO.CLASIFICA; with "No" it
        // clears both bounds left from earlier use.
        dropUnusedRange();
    }

    // GLO outlives the window; clearing keeps these lists and dates from reaching whatever runs
    // next.
    void Kill() override {
        GLO.QDEE.clear();
        GLO.QCL.clear();
        GLO.F_D = GLO.F_H = {};
    }

    // "No" has nothing to bound and "Definida" goes through classify() instead; the other choices,
    // such as "Depto", take their bounds from GLO.DESDE and GLO.HASTA.
    bool needsRange() const { return GLO.CLASIFICA != "No" && GLO.CLASIFICA != "Definida"; }

    void dropUnusedRange() {
        if (!needsRange()) GLO.DESDE = GLO.HASTA = {};
    }

    // The bounds count only where they are needed: with "No" blank ones pass, with "Depto" they
    // stop the report. Employees and dates are required in either case.
    bool isComplete() const {
        const bool hasRange = !needsRange() || (!isBlank(GLO.DESDE) && !isBlank(GLO.HASTA));
        return hasRange && !isBlank(GLO.E_D) && !isBlank(GLO.E_H) && GLO.F_D && GLO.F_H;
    }

    void print() {
        if (GLO.F_D > GLO.F_H) return refuse("Fecha Inicial Mayor a la Final", "?Button4", "Revise", Icon::Halt);
        if (!isComplete()) return refuse("Diligencie campos de Pantalla", "?Button4", "Revise", Icon::Halt);
        // Emptied on each run, because the level below is appended: a second report would
        // otherwise keep the first one's level as well.
        GLO.QCL.clear();
        // When classify() returns false the report is given up without a message from here.
        if (GLO.CLASIFICA == "Definida" && !classify(run, "Empleados")) return;
        if (needsRange())
            preselectEveryCompany(run, GLO.QCL.emplace_back(predefinedLevel(GLO.CLASIFICA, GLO.DESDE, GLO.HASTA)));

        // Comes before the next two conditions, which are added to GLO.FILTRADO and so extend the
        // filter as this call leaves it.
        applyClassification(GLO, employeeOrder(GLO));
        appendTo(GLO.FILTRADO, " AND ", between("EMP.EMPLEADO", GLO.E_D, GLO.E_H));
        // The employee range has just been added, so the filter is not empty and a plain " AND "
        // can join. The other movements leave the state out, as a hire is listed whether still
        // employed or gone.
        if (movement_ == movement::terminations) GLO.FILTRADO += " AND " + equals("EMP.ESTADO", "R");
        GLO.STRING = movement_;
        PLOV::RPTROTEMP(run);
    }

    VariablesTab variables_;
    // Init does not set it, so the window opens on terminations through this initial value.
    Text movement_{movement::terminations};
    Text limitsTerminations_, hiresBySeniority_;
};

} // namespace

void PLOV::WINROTEMP(Context& run) {
    TurnoverWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINROTEMP)
