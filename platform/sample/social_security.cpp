// Health and pension: who is enrolled where, who moved, and what was contributed.
#include "sample/concepts.h"
#include "sample/pay.h"
#include "sample/subjects.h"

#include <cmath>
#include <map>

namespace plov::sample {
namespace {

using namespace KAVEL;

// Ties a service to the pay concept that deducts it. With the ratios below, a worker's 40,000
// brings 85,000 from the employer for health (2.125) and 120,000 for pension (3).
struct Service {
    const char* code;
    TextView deduction;
    double employerToWorker; ///< what the employer pays for each unit that the worker pays
    std::array<const char*, 2> administrators;
};

constexpr Service health{"01", concepts::health, 8.5 / 4, {"EPS001", "EPS002"}};
constexpr Service pension{"02", concepts::pension, 12.0 / 4, {"AFP001", "AFP002"}};
constexpr const char* transferEvent = "TRA";

/// Which of the service's two administrators the person is with now.
std::size_t administratorOf(const Person& person, const Service& service) {
    // Starts a new dice on each call, so enrolments and transfers get the same answer for a person
    // without storing it.
    return static_cast<std::size_t>(person.dice(service.code).between(0, 1));
}

/// The day on which the person changed health administrator; no date for most.
Date healthTransfer(const Person& person) {
    const Date day = Date::of(2024, person.dice("NVS").between(1, 12), 1);
    // Candidates are persons 2, 10, 18 and so on. The day is dropped unless it falls after the
    // hiring date and no later than the last day, so a person who left in 2023 has no transfer.
    return person.oneIn(8, 2) && day > person.EMP.F_INGRESO && day <= person.lastDay() ? day : Date{};
}

// Adds one row per service, with the present administrator and the salary on the last day. The
// start is the hiring date or, for health, a later transfer; an empty date has to sort before real
// ones for `std::max` to pass over it.
void addEnrolments(RecordLoader& rows, const Person& person) {
    for (const Service* service : {&health, &pension})
        rows.add(
            ESE{.DOCTO_IDENT = person.EMP.DOCTO_IDENT,
                .VALOR = std::round(person.monthlySalary(person.lastDay())),
                .SERVICIO = service->code,
                .ESTADO = person.EMP.ESTADO,
                .SAL_VARIABLE = person.EMP.OFICIO == "VEN",
                .EMP_SS = service->administrators[administratorOf(person, *service)],
                .SUCURSAL = "01",
                .F_VIGENCIA = std::max(person.EMP.F_INGRESO, service == &health ? healthTransfer(person) : Date{})});
}

void addTransfer(RecordLoader& rows, const Person& person) {
    const Date day = healthTransfer(person);
    if (!day) return;
    // With two administrators, 1 minus the present index is the other one: the transfer names the
    // administrator that was left, and the enrolment the one joined.
    rows.add(NVS{.EMP_SS = health.administrators[1 - administratorOf(person, health)],
                 .SERVICIO = health.code,
                 .DOCTO_IDENT = person.EMP.DOCTO_IDENT,
                 .COD_NOVEDAD = transferEvent,
                 .F_INI = day,
                 .SALARIO = std::round(person.monthlySalary(day)),
                 .ANO = concat(day.year()),
                 .MES = padLeft(concat(day.month()), 2, '0'),
                 .SUCURSAL = "01"});
}

// Adds up the pay lines of each person into one row per month and service, so both fortnights and
// a settlement of the same month share a row. A large company gets rows for December 2024 only,
// since `forEachPayLine` passes over the other periods.
void addContributions(Database& database, const Staff& staff) {
    addForEach<AMA>(database, staff.detailed(), [&](RecordLoader& rows, const Person& person) {
        std::map<Text, AMA> months;
        forEachPayLine(staff, person, [&](const CPR& period, const PayLine& line) {
            if (line.code != health.deduction && line.code != pension.deduction) return;
            const Service& service = line.code == health.deduction ? health : pension;
            const AMA blank{service.code, period.ANO, period.MES, person.EMP.DOCTO_IDENT};
            // The blank row goes in only when the key is new; later lines of that month find the
            // row and add to it. The map also sorts the person's rows by month and then by
            // service.
            AMA& row = months.try_emplace(period.ANO + period.MES + service.code, blank).first->second;
            row.APORTE_T += line.value;
            // Rounded per line, not on the total: two health lines of 40,003 give 85,006 each, so
            // 170,012, while their sum would round to 170,013.
            row.APORTE_E += std::round(line.value * service.employerToWorker);
        });
        for (const AMA& row : months | std::views::values) rows.add(row);
    });
}

} // namespace

// The lists take their codes from the same constants as the rows, so a changed code in `health` or
// `pension` carries through to both.
void addSocialSecurity(Database& database, const Staff& staff) {
    insert<SER>(database, {{health.code, "S"}, {pension.code, "P"}});
    insert<ESS>(database, {{health.administrators[0], "Salud del Páramo"},
                           {health.administrators[1], "Vida Cordillera"},
                           {pension.administrators[0], "Pensiones El Mañana"},
                           {pension.administrators[1], "Fondo Buen Retiro"}});
    insert<PSS>(database, {{.COD_TRASLADO = transferEvent}});
    addForEach<ESE>(database, staff.detailed(), addEnrolments);
    addForEach<NVS>(database, staff.detailed(), addTransfer);
    addContributions(database, staff);
}

} // namespace plov::sample
