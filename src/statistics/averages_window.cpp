// The window of the average salaries by job.
#include "common/query.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"
#include "frame/procedures.h"
#include "statistics/procedures.h"

#include <algorithm>

namespace plov {
namespace {

// Builds the list that the classification window starts from: one row for each kind, with its
// field name in capitals and the companies preselected.
std::vector<Classification> predefinedClassification(Context& run) {
    std::vector<Classification> list;
    for (const char* kind :
         {"Area", "Depto", "Ccosto", "Relacion Laboral", "Relacion Sindical", "Ubicacion", "Grupo", "Subgrupo"}) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is finished within its own turn of the loop.
        Classification& row = list.emplace_back(offeredLevel(kind, "Empleados"));
        row.CAMPO = upper(row.CAMPO);
        preselectEveryCompany(run, row);
    }
    // The rows end up in the order of their key, whatever the order of the names above.
    std::ranges::sort(list, {}, &Classification::LLAVE);
    return list;
}

// Collects the parameters of the two reports in GLO and starts one of them. Init sets the
// defaults, each accepted control passes the payroll on to the period lookups, print checks the
// entries and runs the report, and Kill gives the borrowed payroll back.
class AveragesWindow : public ProcedureWindow {
public:
    // The payroll of the other windows is saved here, before Init overwrites GLO.TIPO_NOM and
    // GLO.CLASE_NOM.
    explicit AveragesWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Grav:Nom642",
                           .title = "Catálogo de Empleados por Oficio",
                           .secured = {"?CallLookup",   "?glo:clase_d",     "?glo:tipo_d",   "?CallLookup:3",
                                       "?CallLookup:5", "?glo:f_d",         "?Button10",     "?glo:f_h",
                                       "?Button11",     "?glo:agrup_cpt_d", "?CallLookup:6", "?glo:agrup_cpt_h",
                                       "?CallLookup:7", "?glo:mes_h",       "?glo:Prd_h",    "?glo:mes_d",
                                       "?glo:prd_d",    "?CallLookup:4",    "?glo:ano_h",    "?glo:ano_d",
                                       "?glo:Ofi_h",    "?Glo:ofi_d",       "?CallLookup:2", "?Button6",
                                       "?Close"},
                           .tips = {{"Tipo de Informe", {"GLO:TIPO_INF"}},
                                    {"Nomina :", {"GLO:TIPO_D", "GLO:CLASE_D"}},
                                    {"Oficio ", {"GLO:OFI_D", "GLO:OFI_H"}},
                                    {"Periodo ",
                                     {"GLO:ANO_D", "GLO:MES_D", "GLO:PRD_D", "GLO:ANO_H", "GLO:MES_H", "GLO:PRD_H"}},
                                    {"Desde", {"GLO:F_D"}},
                                    {"Al :", {"GLO:F_H"}},
                                    {"Valores ", {"GLO:AGRUP_CPT_D"}},
                                    {"Horas", {"GLO:AGRUP_CPT_H"}}}}},
          othersPayroll_{GLO.TIPO_NOM, GLO.CLASE_NOM} {}

private:
    Rows controls() override {
        // Functions rather than values, so that they read GLO.PORFECHAS when they are called. They
        // are exact opposites: either the payroll and the periods are shown, or the dates.
        const auto byDates = [this] { return GLO.PORFECHAS; };
        const auto byPeriods = [this] { return !GLO.PORFECHAS; };
        return {
            checkBox("GLO:PORFECHAS", "Clasificar por fechas ?", GLO.PORFECHAS),
            {prompt("Tipo de Informe :"), dropList("GLO:TIPO_INF", {"Clasificado", "Normal"}, GLO.TIPO_INF)},
            (prompt("Nomina :") + payrollEntry("GLO:TIPO_D", GLO.TIPO_D, "GLO:CLASE_D", GLO.CLASE_D, "?CallLookup"))
                .shownWhen(byPeriods),
            fromTo("Oficio :",
                   codeEntry("GLO:OFI_D", "@s12", GLO.OFI_D, COMUN::BRWOFI, "?CallLookup:2",
                             fillsBlank(GLO.OFI_D, GLO.OFI_H)),
                   codeEntry("GLO:OFI_H", "@s12", GLO.OFI_H, COMUN::BRWOFI, "?CallLookup:3")),
            fromTo("Periodo :",
                   periodEntry(WhichPeriod::From, CheckedOn::Year, "?CallLookup:4", fillsBlankLastPeriod(GLO)),
                   periodEntry(WhichPeriod::To, CheckedOn::Year, "?CallLookup:5"))
                .shownWhen(byPeriods),
            fromTo("Fecha :", dateEntry("GLO:F_D", GLO.F_D, "?Button10"), dateEntry("GLO:F_H", GLO.F_H, "?Button11"))
                .shownWhen(byDates),
            prompt("Agrupación de Conceptos para Promedios"),
            prompt("Valores :") +
                codeEntry("GLO:AGRUP_CPT_D", "@s4", GLO.AGRUP_CPT_D, GAL::BRWAGC, "?CallLookup:6",
                          fillsBlank(GLO.AGRUP_CPT_D, GLO.AGRUP_CPT_H)) +
                prompt("dividido") + prompt("Horas :") +
                codeEntry("GLO:AGRUP_CPT_H", "@s4", GLO.AGRUP_CPT_H, GAL::BRWAGC, "?CallLookup:7"),
            buttonBar({button("?Button6", "Informe", [this] { print(); }), closeButton("?Close", "Salir")}),
            buttonBar({custom(ControlKind::Progress, "GLO:TREG", GLO.TREG)}), // at the foot, under the buttons
        };
    }

    void Init() override {
        // An empty list makes print offer the predefined classification. One that the user
        // completes is then kept for further reports while the window is open.
        GLO.QCL.clear();
        GLO.PORFECHAS = false;
        GLO.TIPO_INF = "Clasificado";
        lendPayroll();
    }

    // Any accepted control may have changed the payroll, so it is copied each time without asking
    // which control it was.
    void TakeAccepted(const Control& /*control*/) override { lendPayroll(); }

    // Undoes lendPayroll with the pair saved at construction.
    void Kill() override { std::tie(GLO.TIPO_NOM, GLO.CLASE_NOM) = othersPayroll_; }

    /// Periods are looked up in the payroll GLO.TIPO_NOM, CLASE_NOM, which the other windows get back as they left it.
    void lendPayroll() {
        GLO.TIPO_NOM = GLO.TIPO_D;
        GLO.CLASE_NOM = GLO.CLASE_D;
    }

    // By dates, both dates must be filled. By periods, the payroll type must exist and both
    // periods be complete.
    bool hasRange() {
        if (GLO.PORFECHAS) return GLO.F_D && GLO.F_H;
        return run.fetch(run.TNM, GLO.TIPO_D) && periodOf(GLO, WhichPeriod::From).isComplete() &&
               periodOf(GLO, WhichPeriod::To).isComplete();
    }

    void print() {
        // The checks run in order and the first that fails ends the call. Only the lack of any
        // employee closes the window; the others name the control at fault, so the entry can be
        // corrected.
        if (!plov::select(run, "EMP", {.columns = "EMP.EMPLEADO"}).next()) {
            run.message("No hay Empleados disponibles");
            return close(Response::Cancelled);
        }
        if (isBlank(GLO.AGRUP_CPT_D) || isBlank(GLO.AGRUP_CPT_H))
            return refuse("Faltan Agrupaciones de Conceptos", "GLO:AGRUP_CPT_D");
        if (isBlank(GLO.OFI_D) || isBlank(GLO.OFI_H)) return refuse("Faltan Los Oficios", "GLO:OFI_D");
        // The control named depends on the mode, because the dates are hidden when working by
        // periods and the payroll when working by dates.
        if (!hasRange())
            return refuse("Parámetros no definidos", GLO.PORFECHAS ? "GLO:F_D" : "GLO:TIPO_D", {}, Icon::Halt);

        // The classification is asked for, but neither report applies it, and they run even when it is cancelled.
        if (GLO.QCL.empty()) GLO.QCL = predefinedClassification(run);
        // GLOBALRESPONSE is tested straight after this call, before anything else can replace it.
        // On any response but Completed the list is emptied, so the next print starts again from
        // the predefined rows.
        VEK::WINCLA(run);
        if (run.GLOBALRESPONSE != Response::Completed) GLO.QCL.clear();
        applyClassification(GLO);
        (GLO.PORFECHAS ? VEK::OPRM_OFIFEC : VEK::OPRM_OFI)(run);
    }

    // Type and class of the payroll, in the order in which Kill ties them.
    std::pair<Text, Text> othersPayroll_;
};

} // namespace

void GRAV::NOM642(Context& run) {
    AveragesWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(GRAV, NOM642)
