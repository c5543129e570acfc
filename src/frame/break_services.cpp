// The three break services. The codes of the levels run together into the break value, with nothing between them.
#include "frame/breaks.h"
#include "frame/kinds.h"
#include "frame/procedures.h"
#include "siblings/briso.h"

#include <algorithm>

namespace plov {
namespace {

// The longest text that a service leaves in a break field.
constexpr std::size_t breakWidth = 255;

// The levels are added to the end of these fields, so without this a record would carry on the
// codes of the one before. DSC_CLASIF is not among them, and VERRMPTO clears it itself.
void clearBreak(GlobalFields& GLO) {
    for (Text* field : {&GLO.RPMTO, &GLO.DESCPMTO, &GLO.CAMRPMTO, &GLO.STRING99}) field->clear();
}

void cutToFields(GlobalFields& GLO) {
    for (Text* field : {&GLO.RPMTO, &GLO.DESCPMTO, &GLO.CAMRPMTO, &GLO.DSC_CLASIF}) *field = cut(*field, breakWidth);
}

/// Adds a level to the break value and the field list, and answers its code.
Text addLevel(Context& run, const Classification& level, ReadFrom from) {
    Text code = valueOfFields(run, level.CAMPO, from);
    run.GLO.RPMTO += code;
    // "EMP.Area" enters the field list as "EMP:Area".
    appendTo(run.GLO.CAMRPMTO, ",", replaceAll(level.CAMPO, ".", ":"));
    switchCompany(run, level, code);
    return code;
}

// "Depto" gives "Departamento : " and "Area" gives "Area : ".
Text labelOf(const ClassificationKind& kind) {
    if (kind.name == "Tipo Contrato") return "TpContr: ";
    return (kind.name == "Depto" ? "Departamento" : kind.name) + " : ";
}

/// Joins without the blank that a missing description leaves behind.
void append(Text& list, TextView separator, const Text& part) {
    // The list "Area : 01 " joined by "," with "Norte" becomes "Area : 01,Norte". The first part
    // goes in without a separator.
    list = list.empty() ? part : trimRight(list).append(separator).append(part);
}

// Builds the break from the chosen levels of GLO.QCL, then adds the amounts now in GLO to the
// summary of that break. A second call for the same record would add them twice.
void userDefinedBreak(Context& run, ReadFrom from) {
    GlobalFields& GLO = run.GLO;
    clearBreak(GLO);
    GLO.STRING99 = "Definida";
    // Found before the loop, so that a structure level listed ahead of the company level is still
    // looked up under the record's own company.
    const Text company = companyOfRecord(run, from);
    for (const Classification& level : GLO.QCL) {
        if (level.CNS <= 0) continue;
        const Text code = addLevel(run, level, from);
        const ClassificationKind* kind = findKind(level.CLASIFICA);
        // The code of such a level is already in the break value by now, so it separates the
        // records but gets no description.
        if (kind == nullptr || kind->name == "Turno" || kind->name == "Horario") continue;
        if (kind->describe != nullptr)
            append(GLO.DESCPMTO, ", ", labelOf(*kind) + code + ' ' + kind->describe(run, code));
        else if (kind->isStructure)
            append(GLO.DESCPMTO, ", ", labelOf(*kind) + code);
        if (const auto value = kind->isStructure ? BRISO::structureValue(run, kind->name, code, company) : std::nullopt)
            append(GLO.DESCPMTO, ",", value->DESCRIPCION);
    }
    // The cut comes before the summary is looked up, so its key is the same RPMTO that a line then
    // takes.
    cutToFields(GLO);
    // An empty field list means that no level gave a field, and there is no break to sum up.
    if (GLO.CAMRPMTO.empty()) return;

    BreakSummary& summary = run.QRS[GLO.RPMTO];
    summary.DESCRIP = GLO.DESCPMTO;
    summary.HORAS += Decimal{GLO.HORAS};
    summary.VALOR += Decimal{GLO.VALOR_DEV};
    summary.VALOR_DED += Decimal{GLO.VALOR_DED};
    summary.NETO += Decimal{GLO.NETO};
    summary.NEMPLEADOS += GLO.NEMPLEADOS;
}

/// A choice of "Clasificado por :".
struct PredefinedBreak {
    // The title goes to STRING99, the label to CAMRPMTO and the textLabel in front of the code in
    // DSC_CLASIF.
    TextView choice, title, label, textLabel;
};

// Each choice must be a name that findKind knows, because predefinedBreak uses the result without
// a test.
constexpr PredefinedBreak predefinedBreaks[]{
    {"Oficio", "Por Oficio", "Oficio : ", "Oficio : "},
    {"Area", "Por Area", "Area : ", "Area : "},
    {"Depto", "Por Departamento", "Departamento : ", "Departamento : "},
    {"Ccosto", "Por Centro de Costo", "Centro de Costo : ", "Ccosto : "},
    {"Ubicacion", "Por Ubicacion", "Ubicacion : ", "Ubicacion : "},
    {"Grupo", "Por Grupo", "Grupo : ", "Grupo : "},
    {"Subgrupo", "Por SubGrupo", "SubGrupo : ", "SubGrupo : "},
    {"Nomina", "Por Nomina", "Nomina :", "Nomina : "},
    {"TipoContrato", "Por Tipo de Contrato", "Tipo de Contrato:", "Tipo Contrato : "},
};

void countEmployee(Context& run) {
    // The description is stored only when the break is new; the employees are added on each call.
    const auto row = run.QRS.try_emplace(run.GLO.RPMTO, BreakSummary{.DESCRIP = trimRight(run.GLO.DESCPMTO)}).first;
    row->second.NEMPLEADOS += run.GLO.NEMPLEADOS;
}

// With the label "Oficio : ", code "12" and description "Soldador", DSC_CLASIF gets "Oficio : 12
// Soldador" and DESCPMTO only "Soldador". Without a description the code still goes into
// DSC_CLASIF. A kind outside the structure must have a describe function.
void describeEmployeeLevel(Context& run, const ClassificationKind& kind, TextView label, const Text& code) {
    std::optional<Text> description;
    if (!kind.isStructure)
        description = kind.describe(run, code);
    else if (const auto value = BRISO::structureValue(run, kind.name, code, companyOfRecord(run)))
        description = value->DESCRIPCION;
    append(run.GLO.DSC_CLASIF, ", ", Text{label} + code);
    if (!description) return;
    append(run.GLO.DESCPMTO, ",", *description);
    append(run.GLO.DSC_CLASIF, " ", *description);
}

void predefinedBreak(Context& run, const PredefinedBreak& chosen) {
    GlobalFields& GLO = run.GLO;
    const ClassificationKind& kind = *findKind(chosen.choice);
    GLO.STRING99 = chosen.title;
    GLO.CAMRPMTO = chosen.label;
    GLO.RPMTO = valueOfFields(run, kind.expression("Empleados"));
    // A payroll is keyed by two fields, so its row is read with both and not through the single
    // joined code.
    if (kind.name == "Nomina") {
        GLO.DESCPMTO = run.find<KAVEL::NOM>(run.EMP.TIPO_NOM, run.EMP.CLASE_NOM).DESCRIPCION;
        GLO.DSC_CLASIF = concat(chosen.textLabel, run.EMP.TIPO_NOM, " ", run.EMP.CLASE_NOM, " ", GLO.DESCPMTO);
    } else {
        describeEmployeeLevel(run, kind, chosen.textLabel, GLO.RPMTO);
    }
    countEmployee(run);
}

void employeeLevels(Context& run) {
    run.GLO.STRING99 = "Definida";
    for (const Classification& level : run.GLO.QCL) {
        if (level.CNS <= 0) continue;
        const Text code = addLevel(run, level, ReadFrom::NamedTables);
        const ClassificationKind* kind = findKind(level.CLASIFICA);
        const bool described = kind != nullptr && (kind->isStructure || kind->describe != nullptr) &&
                               kind->name != "Tipo Contrato" && kind->name != "Caja de Compensacion";
        if (described) describeEmployeeLevel(run, *kind, labelOf(*kind), code);
        // With NEMPLEADOS at 1 and levels coded "01" and "07", this adds 1 under "01" and 1 under
        // "0107".
        countEmployee(run); // once for each level, under the codes so far
    }
}

} // namespace

void GRAV::DISRMPTOINF(Context& run) {
    run.desktop.entered("GRAV:DISRMPTOINF");
    // The classification window sorts by LLAVE downwards. Here the shared list itself is turned to
    // rising order, which sets the order of the codes in RPMTO; the test spares later calls the
    // sort.
    if (!std::ranges::is_sorted(run.GLO.QCL, {}, &Classification::LLAVE))
        std::ranges::sort(run.GLO.QCL, {}, &Classification::LLAVE);
    userDefinedBreak(run, ReadFrom::NamedTables);
}

// Reads the fields of each level from the employee buffer, whatever table they name, and takes the
// list in the order it has.
void GRAV::DISRMPTOINFEMP(Context& run) {
    run.desktop.entered("GRAV:DISRMPTOINFEMP");
    userDefinedBreak(run, ReadFrom::Employee);
}

// GLO.CLASIFICA picks the way: "No" leaves the break value blank, "Definida" goes through GLO.QCL,
// and a predefined choice gives a single level.
void VEK::VERRMPTO(Context& run) {
    run.desktop.entered("VEK:VERRMPTO");
    GlobalFields& GLO = run.GLO;
    clearBreak(GLO);
    GLO.DSC_CLASIF.clear();
    if (GLO.CLASIFICA == "No") GLO.STRING99 = "Por Empleado";
    if (GLO.CLASIFICA == "Definida") employeeLevels(run);
    for (const PredefinedBreak& each : predefinedBreaks)
        if (each.choice == GLO.CLASIFICA) predefinedBreak(run, each);
    cutToFields(GLO);
}

} // namespace plov

PLOV_EXPORT(GRAV, DISRMPTOINF)
PLOV_EXPORT(GRAV, DISRMPTOINFEMP)
PLOV_EXPORT(VEK, VERRMPTO)
