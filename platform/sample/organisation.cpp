/*
 * Fills the tables that describe the structure of the company: its dimensions with their values,
 * the cost centres and the jobs. `addStructure` joins the three dimensions that depend on each
 * other with the free ones and sends each value to the shared table or to that of the company.
 * Areas, departments, branches and sections also go into tables of their own. The lists behind
 * `costCentres` and `freeDimensions` are built once and handed out by reference, so the codes used
 * elsewhere are the ones stored here.
 */
#include "sample/organisation.h"

#include "sample/subjects.h"

namespace plov::sample {
namespace {

using KAVEL::EMP;

// `assignCostCentre` cuts the codes of area and department out of that of the cost centre: "2103"
// gives "2" and "21". A new cost centre therefore needs its first digit listed here and its first
// two among the departments.
const std::vector<Named> areas{{"1", "Administración"}, {"2", "Producción"}, {"3", "Comercial"}};
const std::vector<Named> departments{{"11", "Financiero"},    {"12", "Gestión humana"}, {"21", "Planta"},
                                     {"22", "Mantenimiento"}, {"31", "Ventas"},         {"32", "Logística"}};
const std::vector<Named> branches{{"MED", "Medellín"}, {"BOG", "Bogotá"}, {"CAL", "Cali"}};
const std::vector<Named> sections{{"S1", "Operación"}, {"S2", "Soporte"}, {"S3", "Calidad"}};

// The values are set by position, so R must have the code as its first field and the name as its
// second.
template <KAVEL::Record R>
void addNames(Database& database, const std::vector<Named>& values) {
    std::vector<R> rows;
    for (const Named& value : values) rows.push_back({value.code, value.name});
    KAVEL::insert(database, rows);
}

void addCostCentres(Database& database) {
    std::vector<KAVEL::CCO> rows;
    // Centres whose code begins with 2 get 52.5 and the others 48. The PEP is built from the code
    // as well, so 2103 gives "PEP-24-2103".
    for (const Named& centre : costCentres())
        rows.push_back({.CCOSTO = centre.code,
                        .DESCRIPCION = centre.name,
                        .PORCENTAJE = centre.code.starts_with('2') ? 52.5 : 48,
                        .PEP = "PEP-24-" + centre.code});
    KAVEL::insert(database, rows);
}

void addJobs(Database& database) {
    // These two jobs are kept apart from `commonJobs`, so they have to be added by hand for their
    // codes to have a name.
    std::vector<Named> jobs{{manager.code, manager.name}, {instructor.code, instructor.name}};
    for (const Job& job : commonJobs) jobs.push_back({job.code, job.name});
    addNames<KAVEL::OFI>(database, jobs);

    // The annual movement file reads the names of jobs from the structure.
    std::vector<KAVEL::DTS> shared;
    // The index "Oficio" keeps the jobs apart from the dimension values that `addStructure` puts
    // in the same table.
    for (const auto& [code, name] : jobs) shared.push_back({.INDICE = "Oficio", .CODIGO = code, .DESCRIPCION = name});
    KAVEL::insert(database, shared);
}

void addStructure(Database& database) {
    // These three are listed here and not among the free dimensions because their values depend on
    // each other. Each entry names the employee field that holds the value, which is also what
    // tells the dimensions apart below.
    std::vector<Dimension> dimensions{{"Area", "Área", &EMP::AREA, areas},
                                      {"Depto", "Departamento", &EMP::DPTO, departments},
                                      {"Ccosto", "Centro de costo", &EMP::CCOSTO, costCentres()}};
    dimensions.insert(dimensions.end(), freeDimensions().begin(), freeDimensions().end());

    std::vector<KAVEL::DTR> definitions;
    std::vector<KAVEL::TRC> used;
    std::vector<KAVEL::DTS> shared;
    std::vector<KAVEL::DTX> ofCompany;
    for (const auto& [kind, prompt, field, values] : dimensions) {
        // Projects are the one dimension whose values belong to a company. The flag in the
        // definition and the table that receives the values both follow from this test, so they
        // cannot disagree.
        const bool perCompany = field == &EMP::PROYECTO;
        definitions.push_back({.INDICE = kind, .IND_CIA = perCompany, .NOMBRE = kind, .PROMPT = prompt});
        used.push_back({.COMPANIA = "01", .INDICE = kind});
        for (const auto& [code, name] : values) {
            if (perCompany)
                ofCompany.push_back({.COMPANIA = "01", .INDICE = kind, .CODIGO = code, .DESCRIPCION = name});
            else
                shared.push_back({.INDICE = kind, .CODIGO = code, .DESCRIPCION = name});
        }
    }
    KAVEL::insert(database, definitions);
    KAVEL::insert(database, used);
    KAVEL::insert(database, shared);
    KAVEL::insert(database, ofCompany);
}

} // namespace

const std::vector<Named>& costCentres() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to its elements.
    static const std::vector<Named> centres{
        {"1101", "Contabilidad"}, {"1102", "Tesorería"},         {"1201", "Selección y nómina"},
        {"2101", "Molienda"},     {"2102", "Refinación"},        {"2103", "Empaque"},
        {"2201", "Taller"},       {"3101", "Ventas nacionales"}, {"3102", "Exportaciones"},
        {"3201", "Despachos"},
    };
    return centres;
}

const std::vector<Dimension>& freeDimensions() {
    // Copies `branches` and `sections` on the first call, so it must not be called while the
    // globals of another file are being initialised: those two lists might not exist yet.
    static const std::vector<Dimension> dimensions{
        {"Ubicacion",
         "Ubicación",
         &EMP::UBICACION,
         {{"U1", "Sede principal"}, {"U2", "Planta norte"}, {"U3", "Bodega"}}},
        {"Grupo", "Grupo", &EMP::GRUPO, {{"G1", "Mano de obra directa"}, {"G2", "Mano de obra indirecta"}}},
        {"Subgrupo", "Subgrupo", &EMP::SUBGRUPO, {{"SG1", "Equipo A"}, {"SG2", "Equipo B"}, {"SG3", "Equipo C"}}},
        {"Nivel", "Nivel", &EMP::NIVEL, {{"N1", "Inicial"}, {"N2", "Intermedio"}, {"N3", "Experto"}}},
        {"ClaseEmpleado", "Clase de empleado", &EMP::CLASE_EMP, {{"CE1", "De planta"}, {"CE2", "De confianza"}}},
        {"Division", "División", &EMP::DIVISION, {{"D1", "Alimentos"}, {"D2", "Empaques"}}},
        {"SubDivision", "Subdivisión", &EMP::SUBDIVISION, {{"SD1", "Consumo masivo"}, {"SD2", "Industrial"}}},
        {"Proyecto", "Proyecto", &EMP::PROYECTO, {{"01", "Operación permanente"}, {"02", "Ampliación de planta"}}},
        {"Sucursal", "Sucursal", &EMP::SUC_CIA, branches},
        {"Seccion", "Sección", &EMP::SECCION, sections},
    };
    return dimensions;
}

void addOrganisation(Database& database) {
    addStructure(database);
    addNames<KAVEL::ARE>(database, areas);
    addNames<KAVEL::DPT>(database, departments);
    addNames<KAVEL::SCI>(database, branches);
    addNames<KAVEL::SEC>(database, sections);
    addCostCentres(database);
    addJobs(database);
}

} // namespace plov::sample
