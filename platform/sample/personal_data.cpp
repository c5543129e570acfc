// Families and studies.
#include "sample/names.h"
#include "sample/subjects.h"

namespace plov::sample {
namespace {

using namespace KAVEL;

constexpr const char* familyGroup = "01";

// Only people with dependants get a group; the rows of `addDependants` carry the same group code.
void addFamilyGroup(RecordLoader& rows, const Person& person) {
    const EMP& head = person.EMP;
    if (head.P_CARGO > 0)
        rows.add(GRF{head.EMPLEADO, familyGroup, head.DOCTO_IDENT, cut(head.APELLIDO, 20), cut(head.NOMBRE, 20)});
}

/// The children come first, and then the partner.
void addDependants(RecordLoader& rows, const Person& person) {
    const EMP& head = person.EMP;
    Dice dice = person.dice("DEE");
    // With two children and a partner `P_CARGO` is 3: indexes 0 and 1 are below `NRO_HIJOS`, and
    // index 2 is the partner.
    for (int index = 0; index < head.P_CARGO; ++index) {
        DEE row{.EMPLEADO = head.EMPLEADO, .GRP_FML = familyGroup, .SEXO = dice.pick(std::array{"F", "M"})};
        row.NOMBRE = givenName(dice, row.SEXO);
        // Ten numbers are set aside for each employee and at most four are used: person 7 has
        // 1020000070 to 1020000073.
        row.DOCTO_IDENT = concat(1'020'000'000 + person.number * 10LL + index);
        row.GRUPO_RH = dice.pick(std::array{"O+", "O+", "A+", "B+", "O-", "AB+"});
        if (index < head.NRO_HIJOS) {
            row.APELLIDO = head.APELLIDO;
            row.PARENTESCO = "02";
            // The employee is about 18 to 42 at the birth. The latest hire is on 18 December 2024
            // at 19 or older, so the lower bound is 19 December 2023 at the latest and stays below
            // the cap.
            row.F_NACE = dice.between(head.F_NACE + 18 * 365, std::min(head.F_NACE + 42 * 365, Date::of(2024, 6, 30)));
        } else {
            row.APELLIDO = surnames(dice);
            row.PARENTESCO = "01";
            row.F_NACE = head.F_NACE - dice.between(0, 2000);
        }
        // Counts calendar years only. A child born in 2013 is 11: "S", "PRIMARIA", "ESTUDIANTE".
        // One born in 2006 is 18: "N", "BACHILLER" and still "ESTUDIANTE".
        const int age = 2024 - row.F_NACE.year();
        row.RCB_SBF = age < 18 ? "S" : "N";
        row.ESTUDIO = age < 6 ? "" : age < 12 ? "PRIMARIA" : "BACHILLER";
        row.CONDOCUPACION = age < 6 ? "HOGAR" : age < 23 ? "ESTUDIANTE" : "EMPLEADO";
        rows.add(row);
    }
}

// Someone born in 1980 is at school from 1992 to 1997, then on a technical course from 1998 to
// 1999 or at university from 1998 to 2002. A job in neither list below adds the school row alone.
void addStudies(RecordLoader& rows, const Person& person) {
    const Text& document = person.EMP.DOCTO_IDENT;
    const int leftSchool = person.EMP.F_NACE.year() + 17;
    rows.add(ESR{document, "BACHILLER", "LICEO", leftSchool - 5, leftSchool, "", "Bachiller académico"});
    const Text& job = person.EMP.OFICIO;
    if (job == "MEC" || job == "SUP" || job == instructor.code)
        rows.add(ESR{document, "TECNICO", "POLITECNICO", leftSchool + 1, leftSchool + 2, "", "Técnico en mecánica"});
    // The last year is held at 2024; for someone born in 2004 it would otherwise be 2026.
    if (job == "ANA" || job == "ING" || job == manager.code)
        rows.add(ESR{document, "PROFESIONAL", "UNIVERSIDAD", leftSchool + 1, std::min(leftSchool + 5, 2024),
                     concat("TP-", person.number), "Ingeniería industrial"});
}

} // namespace

// The codes in these lists are repeated as literals in `addDependants` and `addStudies`, so a code
// changed here has to change there too.
void addPersonalData(Database& database, const Staff& staff) {
    insert<RFM>(database, {{"01", "Cónyuge"}, {"02", "Hijo o hija"}});
    insert<TET>(database, {{"PRIMARIA", "Primaria"},
                           {"BACHILLER", "Bachillerato"},
                           {"TECNICO", "Técnico"},
                           {"PROFESIONAL", "Profesional"}});
    insert<ITT>(database, {{"LICEO", "Liceo Los Guaduales"},
                           {"POLITECNICO", "Politécnico del Cañón"},
                           {"UNIVERSIDAD", "Universidad de la Ladera"}});
    insert<MTD>(database, {{"OCUPACION", "HOGAR", "En el hogar"},
                           {"OCUPACION", "ESTUDIANTE", "Estudiante"},
                           {"OCUPACION", "EMPLEADO", "Empleado"}});
    addForEach<GRF>(database, staff.detailed(), addFamilyGroup);
    addForEach<DEE>(database, staff.detailed(), addDependants);
    addForEach<ESR>(database, staff.detailed(), addStudies);
}

} // namespace plov::sample
