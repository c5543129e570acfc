// The window of the birthdays, anniversaries, hires and terminations between two dates.
#include "common/query.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"
#include "statistics/procedures.h"

#include <algorithm>

namespace plov {
namespace {

// Splits the work for a kind between the query and the report: an empty limitedBy adds no
// condition to the query, and RPTEMPFCH is the report unless another is named.
struct DateKind {
    Text name;
    Text orderedBy; ///< the date that orders each group
    Text limitedBy; ///< the date that must lie between the two; the report tests the other kinds
    void (*report)(Context&) = GRAV::RPTEMPFCH;
};

// The names are also compared as text in serviceOf, isListed and this window's conditions, so a
// renamed kind has to be renamed there too. Ingreso and Reingreso are both limited by the
// seniority date, and isListed then tells them apart by earlier employment.
const std::vector<DateKind> dateKinds{
    {"Nacimiento", "EMP.F_NACE"},
    {"Antiguedad", "EMP.F_ANTIGUEDAD"},
    {"General Nacimiento", "EMP.F_NACE"},
    {"General Antiguedad", "EMP.F_ANTIGUEDAD"},
    {"Fecha Antiguedad"},
    {"Retiro", "EMP.F_RETIRO", "EMP.F_RETIRO"},
    {"Ingreso", "", "EMP.F_ANTIGUEDAD"},
    {"Estado Retirado", "", "", GRAV::RPTEMPFCHRETIRO},
    {"Reingreso", "", "EMP.F_ANTIGUEDAD"},
    {"Quinquenios", "EMP.F_ANTIGUEDAD", "", GRAV::RPTEMPFCHQ},
    {"Activos"},
};

class DatesWindow : public ProcedureWindow {
public:
    explicit DatesWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "grav:WinEmpFch",
                           .title = "Cumplimientos entre Fechas",
                           .secured = {"?GLO:AGRUPA", "?CallLookup", "?glo:f_d", "?Button2", "?glo:f_h", "?Button3",
                                       "?glo:desde", "?Button5", "?glo:hasta", "?Button6", "?Button4", "?Close"}}} {}

private:
    Rows controls() override {
        std::vector<Choice> kinds;
        for (const DateKind& each : dateKinds) kinds.emplace_back(each.name);
        const std::vector<Choice> classifications{"Depto",     "Nomina", "Ccosto",   "Area",    "Oficio",
                                                  "Ubicacion", "Grupo",  "Subgrupo", "Definida"};
        // Accepting a kind or a classification sets the Incluye Retirados box anew, over what the
        // user had ticked.
        const auto choiceMade = [this] { proposeTerminated(); };
        const auto lowerBoundSet = [this] { raiseUpperBound(GLO.DESDE, GLO.HASTA); };
        return {
            checkBox("GLO:RETIRADOS", "Incluye Retirados ?", GLO.RETIRADOS),
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            {prompt("Codigo/Apellido :"), dropList("GLO:COD_APE", {"Codigo", "Apellido"}, GLO.COD_APE)},
            {prompt("Cumplimiento segun :"), dropList("GLO:TP_FECHA", kinds, GLO.TP_FECHA).onAccepted(choiceMade)},
            (prompt("Agrupación :") + codeEntry("GLO:AGRUPA", "@s20", GLO.AGRUPA, GAL::BRWAGC, "?CallLookup"))
                .shownWhen([this] { return needsGrouping(); }),
            checkBox("GLO:VEREMR", "Verifica Multiples Retiros ?", GLO.VEREMR).shownWhen([this] {
                return GLO.TP_FECHA == "Antiguedad" || GLO.TP_FECHA == "General Antiguedad";
            }),
            (prompt("Del :") + dateEntry("GLO:F_D", GLO.F_D, "?Button2", fillsBlank(GLO.F_D, GLO.F_H)) +
             prompt("Al :") + dateEntry("GLO:F_H", GLO.F_H, "?Button3"))
                .shownWhen([this] { return !GLO.TP_FECHA.starts_with("General "); }),
            {prompt("Clasificado por :"),
             dropList("GLO:CLASIFICA", classifications, GLO.CLASIFICA).onAccepted(choiceMade)},
            (prompt("Desde") + boundEntry("GLO:DESDE", "@s21", GLO.DESDE, GLO.CLASIFICA, "?Button5", lowerBoundSet))
                .shownWhen([this] { return needsRange(); }),
            (prompt("Hasta") + boundEntry("GLO:HASTA", "@s21", GLO.HASTA, GLO.CLASIFICA, "?Button6")).shownWhen([this] {
                return needsRange();
            }),
            buttonBar({button("?Button4", "Aceptar", [this] { print(); }), closeButton("?Close", "Cancelar")}),
        };
    }

    void Init() override {
        GLO.TP_FECHA = "Nacimiento";
        GLO.COD_APE = "Apellido";
        // On 31 March the range starts as 1 to 31 March.
        GLO.F_D = run.today() - 30;
        GLO.F_H = run.today();
        GLO.CLASIFICA = "Definida";
        GLO.AGRUPA.clear();
        proposeTerminated();
        GLO.QCL = offeredClassification("Empleados");
    }

    // The list is shared through GLO, so what is left in it would be there for the next window
    // that reads it.
    void Kill() override { GLO.QCL.clear(); }

    // Estado Retirado leaves the box unticked too, as its report asks for terminated employees by
    // itself.
    void proposeTerminated() { GLO.RETIRADOS = GLO.TP_FECHA == "Retiro"; }
    bool needsGrouping() const { return GLO.TP_FECHA == "Quinquenios"; }
    // With Definida the levels are picked in the classification window; the other choices make one
    // level from Desde and Hasta.
    bool needsRange() const { return GLO.CLASIFICA != "Definida"; }

    /// False when the user did not go on.
    bool chooseLevels() {
        GLO.TIP_DAT = needsRange() ? "" : "Empleados";
        if (needsRange()) {
            // emplace_back returns the element inside GLO.QCL, so the companies are preselected in
            // the list itself and not in a copy.
            preselectEveryCompany(run, GLO.QCL.emplace_back(predefinedLevel(GLO.CLASIFICA, GLO.DESDE, GLO.HASTA)));
            return true;
        }
        VEK::WINCLA(run);
        return run.GLOBALRESPONSE == Response::Completed;
    }

    void print() {
        if ((needsRange() && (isBlank(GLO.DESDE) || isBlank(GLO.HASTA))) || (needsGrouping() && isBlank(GLO.AGRUPA)))
            return refuse("Dilegencie campos de Pantalla", needsRange() ? "GLO:DESDE" : "GLO:AGRUPA");
        if (chooseLevels()) {
            // GLO.TP_FECHA must be one of the names in dateKinds, as the result is used without
            // comparing it with the end; the drop list is filled from the same table.
            const DateKind& kind = *std::ranges::find(dateKinds, GLO.TP_FECHA, &DateKind::name);
            // Comes first, since the lines below append to the order and the filter it leaves. The
            // result sorts by group, then by the kind's date if it has one, then by employee;
            // Retiro also adds the condition that EMP.F_RETIRO lies between the two dates.
            applyClassification(GLO, kind.orderedBy);
            appendTo(GLO.ORDEN, ",", employeeOrder(GLO));
            if (!kind.limitedBy.empty()) appendTo(GLO.FILTRADO, " AND ", between(kind.limitedBy, GLO.F_D, GLO.F_H));
            kind.report(run);
        }
        // Cleared after a cancelled choice as well, so levels do not pile up from one run to the
        // next.
        GLO.QCL.clear();
    }
};

} // namespace

void GRAV::WINEMPFCH(Context& run) {
    DatesWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(GRAV, WINEMPFCH)
