// Associations, funds, groupings and employee variables.
#include "sample/concepts.h"
#include "sample/pay.h"
#include "sample/subjects.h"

namespace plov::sample {
namespace {

using namespace KAVEL;

void addAssociations(Database& database, const Staff& staff) {
    insert<ASO>(database, {{"SIND", "Sindicato de trabajadores"}, {"COOP", "Cooperativa de empleados"}});
    addForEach<ASE>(database, staff.detailed(), [](RecordLoader& rows, const Person& person) {
        // The last two values are a percentage and a fixed amount, and each association uses one
        // of them. The 0.5 here agrees with the 0.005 of the salary that pay.cpp deducts as union
        // dues, so a new rate has to be set in both.
        if (person.isUnionised()) rows.add(ASE{person.EMP.EMPLEADO, "SIND", Text{concepts::unionDues}, 0.5, 0});
        if (person.oneIn(4, 2)) rows.add(ASE{person.EMP.EMPLEADO, "COOP", Text{concepts::extraSavings}, 0, 30'000});
    });
}

void addFunds(Database& database, const Staff& staff) {
    insert<FNC>(database, {{"01", "Fondo de empleados"}, {"02", "Fondo de vivienda"}});
    addForEach<FEM>(database, staff.detailed(), [](RecordLoader& rows, const Person& person) {
        // All detailed employees belong to fund "01"; fund "02" comes on top of it, so some have
        // two rows.
        rows.add(FEM{person.EMP.EMPLEADO, "01"});
        if (person.oneIn(5, 1)) rows.add(FEM{person.EMP.EMPLEADO, "02"});
    });
}

/// "BRIG" groups employees; "FACT" groups the cost centres that are billed together.
void addGroupings(Database& database, const Staff& staff) {
    insert<AGR>(database, {{"BRIG", "Brigadas de emergencia"}, {"FACT", "Facturación por centro de costo"}});
    insert<AGD>(database, {{"BRIG", "EVAC", "Evacuación"},
                           {"BRIG", "AUXI", "Primeros auxilios"},
                           {"FACT", "PROD", "Producción"},
                           {"FACT", "ADMI", "Administración y ventas"}});
    // Both kinds of member share this table, and the last field tells them apart: "C" when the
    // code is a cost centre, "E" when it is an employee. Cost centres go by their first digit, so
    // 2103 falls under "PROD" and 3101 under "ADMI".
    std::vector<OGR> members;
    for (const Named& centre : costCentres())
        members.push_back({"FACT", centre.code.starts_with('2') ? "PROD" : "ADMI", centre.code, "C"});
    for (const Person& person : staff.detailed())
        if (person.oneIn(4, 1))
            members.push_back({"BRIG", person.oneIn(8, 1) ? "EVAC" : "AUXI", person.EMP.EMPLEADO, "E"});
    insert(database, members);
}

/// The variable that holds what the company added to the savings of a period is named after both concepts and the
/// period.
Text savingsVariable(const CPR& period) {
    return concat(concepts::savings, concepts::companySavings, periodKey(period));
}

void addVariables(Database& database, const Staff& staff) {
    std::vector<VEP> variables{{"TALLA", "Talla de la dotación", "PERSONAL", "Alfanumerica"},
                               {"EXAMEN", "Último examen médico", "PERSONAL", "FECHA"}};
    // Savings are deducted in the last period of the year and not from people who leave in it, so
    // these are the periods that need a variable. The filter has to stay as wide as the rule in
    // `PaySlip`, or the rows below would name variables that are not defined.
    for (const CPR& period : periods())
        if (isLast(period) && period.TIPOPERIODO != "D")
            variables.push_back({savingsVariable(period), "Aporte de la empresa al ahorro", "NOMINA", "Numerica"});
    insert(database, variables);

    addForEach<EMV>(database, staff.detailed(), [&](RecordLoader& rows, const Person& person) {
        const Text& employee = person.EMP.EMPLEADO;
        // The size is rolled before the examination date. Swapping the two statements would change
        // both values for every employee.
        Dice dice = person.dice("EMV");
        rows.add(EMV{employee, "TALLA", dice.pick(std::array{"S", "M", "L", "XL"})});
        // The value column holds text, so the date is stored as its number. It lies 15 to 300 days
        // before the person's last day.
        rows.add(EMV{employee, "EXAMEN", concat((person.lastDay() - dice.between(15, 300)).number())});
        forEachPayLine(staff, person, [&](const CPR& period, const PayLine& line) {
            // The company adds half of what the employee saves: a deduction of 40000 gives 20000.
            // Taking it from the same pay lines that are posted keeps the two in step.
            if (line.code == concepts::savings)
                rows.add(EMV{employee, savingsVariable(period), concat(line.value / 2)});
        });
    });
}

} // namespace

void addMemberships(Database& database, const Staff& staff) {
    addAssociations(database, staff);
    addFunds(database, staff);
    addGroupings(database, staff);
    addVariables(database, staff);
}

} // namespace plov::sample
