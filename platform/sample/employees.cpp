// Employees, with their salaries, agreements and employment history.
#include "sample/concepts.h"
#include "sample/payrolls.h"
#include "sample/subjects.h"

namespace plov::sample {
namespace {

using namespace KAVEL;

// Fills what EMPV and EMPZ have in common, with the row taken as of the person's last day.
// Whatever only one of the two tables has is left to the caller.
template <Record R>
R agreementRecord(const Person& person, const Text& agreement) {
    auto row = person.rowOn<R>(person.lastDay());
    row.CONVENIO = agreement;
    row.ESTADO = person.EMP.ESTADO;
    row.F_RETIRO = person.EMP.F_RETIRO;
    row.F_ANTIGUEDAD = person.EMP.F_ANTIGUEDAD;
    return row;
}

void addAgreements(Database& database, const Staff& staff) {
    addForEach<EMPV>(database, staff.everyone(), [](RecordLoader& rows, const Person& person) {
        rows.add(agreementRecord<EMPV>(person, person.agreement));
    });
    // EMPZ has rows only for people with a second contract. The number 1 set here is the one that
    // `addSettlement` writes and that `addPosted` in movement.cpp puts on the pay of that
    // contract, so the three have to change together.
    addForEach<EMPZ>(database, staff.everyone(), [](RecordLoader& rows, const Person& person) {
        if (!person.hasAdditionalContract) return;
        auto row = agreementRecord<EMPZ>(person, trainingAgreement);
        row.CNSEMPZ = 1;
        rows.add(row);
    });
}

void addSubjects(Database& database, const Staff& staff) {
    std::vector<EMPH> headers;
    std::vector<EMPM> lines;
    for (const Person& person : staff.detailed()) {
        const HSL& salary = person.salaries.back();
        // The most recent salary decides: without a COD_FACTOR there the person gets neither
        // header nor lines. Header and lines repeat the same code and employee, which is what ties
        // them together.
        if (salary.COD_FACTOR.empty()) continue;
        headers.push_back({.CNSEMPH = salary.COD_FACTOR, .EMPLEADO = salary.EMPLEADO});
        lines.push_back({salary.COD_FACTOR, salary.EMPLEADO, Text{concepts::salary}, salary.SALARIO, "S"});
        lines.push_back({salary.COD_FACTOR, salary.EMPLEADO, Text{concepts::bonus}, 150'000, "N"});
    }
    insert(database, headers);
    insert(database, lines);
}

/// Every employment that has ended has its row, which holds the reason.
void addEndedEmployment(RecordLoader& rows, const Person& person) {
    // A person can give two rows, one or none: the earlier employment, if there was one, and the
    // present one if it has ended.
    if (person.earlierEmployment) rows.add(*person.earlierEmployment);
    if (person.isTerminated())
        rows.add(EMR{.EMPLEADO = person.EMP.EMPLEADO,
                     .F_ANTIGUEDAD = person.EMP.F_ANTIGUEDAD,
                     .F_RETIRO = person.EMP.F_RETIRO,
                     .MOTIVO = person.dice("EMR").pick(std::array{"01", "02", "03"})});
}

void addSettlement(RecordLoader& rows, const Person& person) {
    // The same comparison with the start of the settlement period is made by `daysPaid` in
    // pay.cpp. Keeping them equal means that those who get a row here are those who can be paid in
    // a period of type "D".
    if (person.EMP.F_RETIRO < settlementPeriod().F_INI) return;
    const Text period = periodKey(settlementPeriod());
    rows.add(LQE{person.EMP.EMPLEADO, period, person.agreement, 0});
    if (person.hasAdditionalContract) rows.add(LQE{person.EMP.EMPLEADO, period, trainingAgreement, 1});
}

void addTransfer(RecordLoader& rows, const Person& person) {
    if (!person.transferred) return;
    EMP before;
    // Splits the former cost centre into area, department and cost centre, so that `before` can be
    // compared with the present record field by field.
    assignCostCentre(before, person.formerCostCentre);
    // One row for each level that changed. A move from 2103 to 2101 gives just a "Ccosto" row,
    // while one from 2103 to 3201 gives all three. The change is dated five days before it takes
    // effect.
    for (const auto& [kind, field] : {std::pair{"Area", &EMP::AREA}, {"Depto", &EMP::DPTO}, {"Ccosto", &EMP::CCOSTO}})
        if (before.*field != person.EMP.*field)
            rows.add(DTRV{.ENTIDAD = "EMP",
                          .CODIGOENTIDAD = person.EMP.EMPLEADO,
                          .INDICE = kind,
                          .DATOINDICE = person.EMP.*field,
                          .DATOINDICEA = before.*field,
                          .FCAMBIO = person.transferred - 5,
                          .FVIGENCIA = person.transferred,
                          .COD_MOTIVO = "04"});
}

} // namespace

void addEmployees(Database& database, const Staff& staff) {
    addForEach<EMP>(database, staff.everyone(), [](RecordLoader& rows, const Person& person) { rows.add(person.EMP); });
    addForEach<HSL>(database, staff.everyone(), [](RecordLoader& rows, const Person& person) {
        for (const HSL& salary : person.salaries) rows.add(salary);
    });
    addForEach<EMR>(database, staff.everyone(), addEndedEmployment);
    addForEach<LQE>(database, staff.everyone(), addSettlement);
    addForEach<DTRV>(database, staff.everyone(), addTransfer);
    addAgreements(database, staff);
    addSubjects(database, staff);
}

} // namespace plov::sample
