// The window from which every report of the catalogue is printed.
#include "catalogue/procedures.h"
#include "common/query.h"
#include "frame/classification.h"
#include "frame/from_to.h"
#include "frame/procedure_window.h"

#include <algorithm>

namespace plov {
namespace {

void printRelations(Context& run) {
    VEK::WINRELEMP(run);
    // Without this return, leaving the window early would still print, with whatever GLO.INFOREL
    // held.
    if (run.GLOBALRESPONSE != Response::Completed) return;
    if (run.GLO.INFOREL == "Dependientes")
        PLOV::WNDRPTDEP(run);
    else
        VEK::NOM637C(run);
}

// The extra controls a kind brings up: Titles the two title entries, BenefitFactor the check box
// GLO:FACTORPRES. A kind holds a single value, so it cannot ask for both.
enum class Asks { Nothing, Titles, BenefitFactor };

struct ReportKind {
    Text name;
    void (*report)(Context&);
    Asks asks = Asks::Nothing;
};

// The names are both the choices of the list and the key by which kind() finds its row, so they
// must stay unique. NOM637D, RPTHSLHORA and RPTHSLEMPM each stand in two rows; they receive only
// the Context, so GLO.INFORMACION is what still tells the two uses apart.
const std::vector<ReportKind> reportKinds{
    {"Generales", VEK::NOM638},
    {"Resumidos", VEK::NOM637F},
    {"Empresa", VEK::NOM637E},
    {"EmpresaEsp", PLOV::RPTEMPGEN},
    {"Nomina", VEK::NOM637},
    {"Pago", VEK::NOM637P},
    {"Control", VEK::NOM660C, Asks::Titles},
    {"Historia Salarial", VEK::NOM637D, Asks::BenefitFactor},
    {"Salario Vigente", VEK::NOM637D, Asks::BenefitFactor},
    {"Historia Salarial Hora", PLOV::RPTHSLHORA, Asks::BenefitFactor},
    {"Salario Vigente Hora", PLOV::RPTHSLHORA, Asks::BenefitFactor},
    {"Ultimo Salario", PLOV::RPTULTHSL},
    {"Salarios Por Asignaturas", PLOV::RPTHSLEMPM},
    {"Salario Asignatura Vigente", PLOV::RPTHSLEMPM},
    {"Relaciones", printRelations},
    {"Carnets", PLOV::WINRPTCARNET},
    {"Contrato", PLOV::RPTCONTRATO},
    {"Estudios", PLOV::RPTESR},
    {"Definidos", [](Context& run) { run.message("No hay ningún informe definido", "Atencion"); }},
};

class CatalogueWindow : public ProcedureWindow {
public:
    explicit CatalogueWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Grav:Men03011",
                           .title = "Catálogo General de Empleados",
                           .secured = {"?GLO:E_D", "?CallLookup", "?GLO:E_H", "?CallLookup:2", "?glo:desde", "?Button9",
                                       "?glo:hasta", "?Button11", "?GLO:TITUL1", "?GLO:TITU2", "?Button4", "?Close"}}} {
    }

private:
    Rows controls() override {
        std::vector<Choice> kinds;
        for (const ReportKind& each : reportKinds) kinds.emplace_back(each.name);
        const std::vector<Choice> classifications{"No",     "Depto",     "Nomina", "TipoContrato", "Ccosto",  "Area",
                                                  "Oficio", "Ubicacion", "Grupo",  "Subgrupo",     "Definida"};
        // The inner function calls kind() each time it is asked, so visibility follows the current
        // choice. It holds its own copy of asks, and so remains valid after controls() has
        // returned.
        const auto asking = [this](Asks asks) { return [this, asks] { return kind().asks == asks; }; };
        const auto firstEmployeeSet = [this] { raiseUpperBound(GLO.E_D, GLO.E_H); };
        const auto lowerBoundSet = [this] { raiseUpperBound(GLO.DESDE, GLO.HASTA); };
        return {
            {prompt("Codigo/Apellido :"), dropList("GLO:COD_APE", {"Codigo", "Apellido"}, GLO.COD_APE)},
            {prompt("Tipo de Datos :"), dropList("GLO:INFORMACION", kinds, GLO.INFORMACION)},
            {prompt("Clasificado por :"),
             dropList("GLO:CLASIFICA", classifications, GLO.CLASIFICA).onAccepted([this] { emptyHiddenRange(); })},
            checkBox("GLO:RETIRADOS", "Incluye Retirados ?", GLO.RETIRADOS),
            checkBox("GLO:SALTO", "Salto de Pagina por Rompimiento ?", GLO.SALTO),
            checkBox("GLO:FACTORPRES", "Incluye Factor Prestacional?", GLO.FACTORPRES)
                .shownWhen(asking(Asks::BenefitFactor)),
            fromTo("Empleado :", codeEntry("GLO:E_D", "@s12", GLO.E_D, GAL::SLCEMP, "?CallLookup", firstEmployeeSet),
                   codeEntry("GLO:E_H", "@s12", GLO.E_H, GAL::SLCEMP, "?CallLookup:2")),
            fromTo(
                "Clasificacion :", boundEntry("GLO:DESDE", "@s12", GLO.DESDE, GLO.CLASIFICA, "?Button9", lowerBoundSet),
                boundEntry("GLO:HASTA", "@s12", GLO.HASTA, GLO.CLASIFICA, "?Button11"))
                .shownWhen([this] { return showsRange(); }),
            Row{prompt("Titulo 1:"), entry("GLO:TITUL1", "@s100", GLO.TITUL1)}.shownWhen(asking(Asks::Titles)),
            Row{prompt("Titulo 2 :"), entry("GLO:TITU2", "@s100", GLO.TITU2)}.shownWhen(asking(Asks::Titles)),
            buttonBar({button("?Button4", "&Informe", [this] { print(); }), closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        GLO.QDEE.clear();
        // Cut to 100, the length of the @s100 entries that show the titles.
        GLO.TITUL1 = cut(BRISO::LEERVSV(run, "Plov:CtrTitulo1"), 100);
        GLO.TITU2 = cut(BRISO::LEERVSV(run, "Plov:CtrTitulo2"), 100);
        GLO.COD_APE = "Codigo";
        GLO.INFORMACION = "Nomina";
        GLO.CLASIFICA = "No";
        // Has to follow the line that sets GLO.CLASIFICA: with "No" the range is hidden, so bounds
        // left from an earlier use are cleared.
        emptyHiddenRange();
    }

    void Kill() override {
        GLO.QCL.clear();
        GLO.QDEE.clear();
    }

    // Relies on GLO.INFORMACION holding a name from the table, since the result of the search is
    // dereferenced directly. Init sets "Nomina" and the list offers only names from the table.
    const ReportKind& kind() const { return *std::ranges::find(reportKinds, GLO.INFORMACION, &ReportKind::name); }

    // "Depto" or "Area" need a from/to range of codes; "No" and "Definida" do not.
    bool isPredefined() const { return GLO.CLASIFICA != "No" && GLO.CLASIFICA != "Definida"; }

    bool showsRange() { return isPredefined() && canChooseBound(run, GLO.CLASIFICA); }

    // A change from "Depto" to "No" blanks both bounds; between two classifications that show the
    // range, the bounds stay as typed.
    void emptyHiddenRange() {
        if (!showsRange()) GLO.DESDE = GLO.HASTA = {};
    }

    void print() {
        // The employee range is required for every report, the classification range only for a
        // predefined one. With "No", blank GLO.DESDE and GLO.HASTA are therefore accepted.
        if (isBlank(GLO.E_D) || isBlank(GLO.E_H) || (isPredefined() && (isBlank(GLO.DESDE) || isBlank(GLO.HASTA))))
            return refuse("Diligencie campos de Pantalla", "GLO:COD_APE", "Revise");
        // Cleared on each print, or a second report from the same window would add its level to
        // that of the first.
        GLO.QCL.clear();
        if (isPredefined())
            preselectCompany(GLO, GLO.QCL.emplace_back(predefinedLevel(GLO.CLASIFICA, GLO.DESDE, GLO.HASTA)));
        // A false result leaves without printing, before the filter is touched.
        if (GLO.CLASIFICA == "Definida" && !classify(run, "Empleados")) return;
        applyClassification(GLO, employeeOrder(GLO));
        // Appended after the classification has been applied, so that the employee range narrows
        // the filter through AND instead of standing alone.
        appendTo(GLO.FILTRADO, " AND ", between("EMP.EMPLEADO", GLO.E_D, GLO.E_H));
        kind().report(run);
    }
};

} // namespace

void GRAV::MEN03011(Context& run) {
    CatalogueWindow{run}.Run();
}

} // namespace plov

PLOV_EXPORT(GRAV, MEN03011)
