/*
 * Holds the table of classifications and turns each into the column expression that a query needs
 * for a given data source. `expression` maps the source to a table, then lets the kind's home
 * decide between that table and EMP; a blank result means that the kind is not offered.
 * Descriptions come from a lookup by code or, for three kinds, from the row that a report already
 * has in its buffer.
 */
#include "frame/kinds.h"

namespace plov {
namespace {

using Home = ClassificationKind::Home;

template <KAVEL::Record R>
Text descriptionIn(Context& run, const Text& code) {
    return run.find<R>(code).DESCRIPCION;
}

/// These three tables are not read for a break: a report that has the break's own row in hand lends its description.
template <auto buffer, auto codeColumn>
Text descriptionInHand(Context& run, const Text& code) {
    // The buffer may hold the row of another code, so its description is lent only on an exact
    // match and is blank otherwise.
    return (run.*buffer).*codeColumn == code ? (run.*buffer).DESCRIPCION : Text{};
}

// Sets what the structural kinds share: they have no code list, and they are read from the
// source's table where that records them.
ClassificationKind structure(Text name, Text column, Text prompt = {},
                             Text (*describe)(Context&, const Text&) = nullptr) {
    return {std::move(name), std::move(column), Home::Movement, nullptr, describe, true, std::move(prompt)};
}

// Differs from `movementTable` in giving EMP for the sources without movement and in its fallback,
// which is MLQ here and thus serves "Liquidacion" and "Flexible".
Text sourceTable(const Text& TIP_DAT) {
    if (TIP_DAT == "Empleados" || TIP_DAT == "No_laborado") return "EMP";
    if (TIP_DAT == "Acumulados" || TIP_DAT == "Acugen") return "ACU";
    if (TIP_DAT == "Novedades") return "NVN";
    return TIP_DAT == "Tiempos" ? "PTLQ" : "MLQ";
}

} // namespace

Text ClassificationKind::expression(const Text& TIP_DAT) const {
    const Text source = sourceTable(TIP_DAT);
    switch (home) {
    case Home::Source:
        if (name != "Nomina") return source + '.' + column;
        // A payroll is identified by type and class together, so this kind yields two columns in
        // one text: "Tiempos" gives "PTLQ.TIPO_NOM,PTLQ.CLASE_NOM".
        return source == "EMP" ? "EMP.tipo_nom,EMP.clase_nom" : source + ".TIPO_NOM," + source + ".CLASE_NOM";
    case Home::Movement: {
        // ACU is not used for these attributes, nor NVN for the contract type. "Area" thus becomes
        // "NVN.Area" for "Novedades" but "EMP.Area" for "Acumulados".
        const bool recorded = source != "ACU" && !(source == "NVN" && name == "Tipo Contrato");
        return (recorded ? source : "EMP") + '.' + column;
    }
    case Home::Employee: break;
    case Home::Extra:
        if (TIP_DAT == "No_laborado") return {};
        break;
    case Home::AcugenOnly:
        if (TIP_DAT != "Acugen") return {};
        // The concept belongs to the movement, giving "ACU.CONCEPTO"; the dates leave the switch
        // and belong to the employee, as in "EMP.F_RETIRO".
        if (!isDate()) return "ACU." + column;
    }
    return "EMP." + column;
}

const std::vector<ClassificationKind>& classificationKinds() {
    // Built on the first call and kept until the program ends, so the pointers that `findKind`
    // returns stay valid.
    static const std::vector<ClassificationKind> all{
        {"Empleado", "empleado", Home::Source, &GAL::SLCEMP},
        {"Nomina", "", Home::Source, &NOM::SLCNOM},
        {"Relacion Laboral", "Rel_Laboral", Home::Employee, &COMUN::BRWREL, descriptionIn<KAVEL::REL>},
        {"Relacion Sindical", "Rel_Sindical", Home::Employee, &COMUN::BRWRSI, descriptionIn<KAVEL::RSI>},
        structure("Area", "Area", {}, descriptionInHand<&Context::ARE, &KAVEL::ARE::AREA>),
        structure("Depto", "Dpto", "Departamento", descriptionInHand<&Context::DPT, &KAVEL::DPT::DPTO>),
        structure("Ccosto", "Ccosto", "Centro de Costo", descriptionInHand<&Context::CCO, &KAVEL::CCO::CCOSTO>),
        {"Oficio", "Oficio", Home::Movement, &COMUN::BRWOFI, descriptionIn<KAVEL::OFI>},
        structure("Ubicacion", "Ubicacion"),
        structure("Grupo", "Grupo"),
        structure("Subgrupo", "SubGrupo"),
        structure("Nivel", "Nivel"),
        structure("Sucursal", "SUC_CIA"),
        structure("Seccion", "SECCION"),
        structure("ClaseEmpleado", "CLASE_EMP", "Clase de Empleado"),
        structure("Division", "Division"),
        structure("SubDivision", "SubDivision"),
        structure("Proyecto", "Proyecto"),
        {"Tipo Contrato", "tp_contr", Home::Movement, &RUF::BRWCTB, descriptionIn<KAVEL::CTB>},
        {"Caja de Compensacion", "cdg_ccf", Home::Extra, &COMUN::BRWCCF, descriptionIn<KAVEL::CCF>},
        {"Turno", "turno", Home::Extra, &HOS::BRWTUR, descriptionIn<KAVEL::TUR>},
        {"Horario", "HORARIO", Home::Extra, &HOS::BRWHOR, descriptionIn<KAVEL::HOR>},
        {"Fecha Retiro", "F_RETIRO", Home::AcugenOnly},
        {"Fecha Antiguedad", "F_ANTIGUEDAD", Home::AcugenOnly},
        {"Fecha Ingreso", "F_INGRESO", Home::AcugenOnly},
        {"Conceptos", "CONCEPTO", Home::AcugenOnly, &GAL::SLCCPT},
    };
    return all;
}

const ClassificationKind* findKind(TextView name) {
    // Ignoring case would not bridge the missing space, so this spelling is translated before the
    // search.
    if (name == "TipoContrato") name = "Tipo Contrato";
    for (const ClassificationKind& kind : classificationKinds())
        if (kind.name == name) return &kind;
    // Runs only after no exact spelling was found, so an exact match wins; "AREA" finds "Area"
    // here.
    for (const ClassificationKind& kind : classificationKinds())
        if (sameIgnoringCase(kind.name, name)) return &kind;
    return nullptr;
}

} // namespace plov
