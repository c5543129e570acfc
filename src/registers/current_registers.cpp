// The registers from the records as they are today. Days are calendar days within the period.
#include "common/periods.h"
#include "registers/agreement_line.h"
#include "registers/procedures.h"

#include <algorithm>
#include <set>

namespace plov::registers {
namespace {

/// An employee's time within the period.
struct Stay {
    Date start, end;
    // "R" for leaving within the period, "I" for joining within it, "RI" for both.
    Text mark;

    /// None, not fewer, for someone whose contract ended before they joined again.
    int days() const { return std::max(end - start + 1, 0); }
};

/// None for someone who joined after the period.
std::optional<Stay> stayOf(Date joined, Date leaving, const GlobalFields& GLO) {
    if (joined > GLO.F_FINAL) return std::nullopt;
    Stay stay{GLO.F_INICIAL, GLO.F_FINAL};
    // A leaving date before the period changes nothing here: the stay remains the whole period,
    // without "R". This matters in a settlement, since ordinaryStay turns such people away first.
    if (leaving && leaving >= stay.start && leaving <= stay.end) stay = {stay.start, leaving, "R"};
    // Keeps the end and mark set above. In a period from the 1st to the 30th, leaving on the 10th
    // and joining again on the 20th gives 20 to 10 with "RI"; the difference plus one is -9, which
    // days() raises to 0.
    if (joined > stay.start) stay = {joined, stay.end, stay.mark + 'I'};
    return stay;
}

/// In an ordinary period, none for someone who had already left either.
std::optional<Stay> ordinaryStay(const Text& ESTADO, Date joined, Date leaving, const GlobalFields& GLO) {
    // Someone whose leaving date is the first day of the period still gets through, with one day.
    // An empty leaving date is not compared.
    if (ESTADO == "R" || (leaving && leaving < GLO.F_INICIAL)) return std::nullopt;
    return stayOf(joined, leaving, GLO);
}

/// Those who have a final settlement in the period.
class Settlements {
public:
    explicit Settlements(const Register& sheet)
        : sheet_{sheet}, period_{periodOf(sheet.GLO, WhichPeriod::From).joined()} {
        // In an ordinary period nothing is read and the set stays empty, so callers must test
        // isSettlement before they rely on include().
        if (!sheet.isSettlement) return;
        Context& run = sheet.run;
        // All settlements of the period are read in one statement, and include() then only
        // searches the set. By agreement a payee is known by employee, agreement and contract
        // number; otherwise by the employee alone, and callers must ask with the same fields.
        const Query query{.columns = sheet.kind.byAgreement ? "LQE.EMPLEADO,LQE.CONVENIO,LQE.CNSEMPZ" : "LQE.EMPLEADO",
                          .where = {equals("LQE.PER_PRO_ACUM", period_)},
                          .restriction = Restriction::EmployeesOnly,
                          .stop = {"{error} EMPV {driver} {sql}"}};
        sheet.trace("FILTRADO BUSCAR LQE ", sqlOf(run, "LQE", query));
        for (const auto& LQE : select(run, run.LQE, query)) settled_.insert({LQE.EMPLEADO, LQE.CONVENIO, LQE.CNSEMPZ});
    }

    bool include(const Posting& payee) const {
        const bool found = settled_.contains(payee);
        // The trace texts are put together only when tracing is on, as this runs for each payee.
        if (sheet_.trace) traceCheck(payee, found);
        return found;
    }

private:
    void traceCheck(const Posting& payee, bool found) const {
        const bool byAgreement = sheet_.kind.byAgreement;
        const Text employee = (byAgreement ? " EMPV:EMPLEADO " : " EMP:EMPLEADO ") + payee.EMPLEADO;
        Text asked = concat(employee, " LOC:TIPPER D LQEEMPLEADO ", payee.EMPLEADO);
        asked += byAgreement
                     ? concat(" LQECONVENIO ", payee.CONVENIO, " PERIODO ", period_, " EMPZ:CNSEMPZ ", payee.CNSEMPZ)
                     : " PERIODO " + period_;
        // The question itself is traced only for payees with contract number 0; the others get
        // just the result.
        if (payee.CNSEMPZ == 0) sheet_.trace(asked);
        sheet_.trace(employee, " SEGUIR# ", found);
        if (payee.CNSEMPZ == 0) sheet_.trace(asked, " SEGUIR# ", found);
    }

    // Held by reference, so the register must outlive this object.
    const Register& sheet_;
    Text period_;
    std::set<Posting> settled_;
};

/// The name, days, mark and salary of `run.EMP`. A missing salary is 0, and nobody is told.
void describe(const Register& sheet, Line& line, const Stay& stay) {
    line.APENMB = fullName(sheet.run.EMP);
    // Assigns the mark, so whatever else goes into NOVEDAD has to be appended after this call. The
    // caller must have loaded run.EMP first.
    line.NOVEDAD = stay.mark;
    line.DIAS_LAB = stay.days();
    sheet.report.progress(line.APENMB);
    // Has to come before the salary is worked out on the next line.
    BRISO::O_CNSHSL(sheet.run);
    line.SALARIO_DIA = sheet.salary(sheet.run.TNM);
}

/// An ordinary period also lists those who were paid nothing; a settlement does not.
void addUnlessUnpaid(Register& sheet, Line line) {
    // With GLO.SINVALOR the line has no amounts, so its total cannot decide and the line is kept.
    // Otherwise a total of 0 is kept in an ordinary period and dropped in a settlement.
    if (sheet.GLO.SINVALOR || !sheet.isSettlement || line.total() > 0) sheet.add(std::move(line));
}

Query recordsOf(const GlobalFields& GLO, const Text& table, const Text& filter, const Text& order) {
    return {.where = {inPayroll(table, GLO), filter},
            .order = order,
            .restriction = Restriction::EmployeesOnly,
            .stop = {table == "EMPZ" ? "{sql} {error} EMPZ {driver}" : "{sql} {error} EMPV {driver}"}};
}

/// An ordinary period goes by the contract's end; a settlement goes by the termination date, and also lists those who
/// left before it began.
void collectEmployees(Register& sheet) {
    Context& run = sheet.run;
    const GlobalFields& GLO = sheet.GLO;
    const Query employees = recordsOf(GLO, "EMP", GLO.FILTRADO, GLO.ORDEN);
    sheet.trace(" FILTRADO EMPV ", sqlOf(run, "EMP", employees));
    // Built once, ahead of the loop, so that checking an employee costs no query.
    const Settlements settlements{sheet};

    for (const auto& EMP : select(run, run.EMP, employees)) {
        sheet.trace(" EMP:EMPLEADO ", EMP.EMPLEADO, " EMP:F_RETIRO ", EMP.F_RETIRO, " GLO:F_INICIAL ", GLO.F_INICIAL,
                    " EMP:F_VCMT_CONTR ", EMP.F_VCMT_CONTR, " EMP:F_ANTIGUEDAD ", EMP.F_ANTIGUEDAD, " GLO:F_FINAL ",
                    GLO.F_FINAL, " LOC:TIPPER ", sheet.TIPPER());
        const auto stay = sheet.isSettlement ? stayOf(EMP.F_ANTIGUEDAD, EMP.F_RETIRO, GLO)
                                             : ordinaryStay(EMP.ESTADO, EMP.F_ANTIGUEDAD, EMP.F_VCMT_CONTR, GLO);
        // The lookup is made only in a settlement, and with the employee alone, to match what
        // Settlements reads when the register is not by agreement.
        if (!stay || (sheet.isSettlement && !settlements.include({EMP.EMPLEADO}))) continue;

        GRAV::DISRMPTOINFEMP(run);
        auto line = breakLine<Line>(run);
        line.EMPLEADO = EMP.EMPLEADO;
        describe(sheet, line, *stay);
        sheet.trace(" EMPLEADO ", line.EMPLEADO, " NOMBRE ", line.APENMB, " GLO:SINVALOR ", GLO.SINVALOR,
                    " ROMPIMIENTO ", line.RPMTO, " DESCRIPCION ", line.DESCPMTO);
        // The amounts go in before addUnlessUnpaid, which judges the line by its total.
        if (!GLO.SINVALOR)
            sheet.value(line, [&](const Text& grouping) {
                return BRISO::O_BASELQ(run, grouping, EMP.EMPLEADO, BRISO::Measure::Money);
            });
        addUnlessUnpaid(sheet, std::move(line));
    }
}

void traceFilled(const Register& sheet, const KAVEL::EMPV& EMPV, const Line& line) {
    sheet.trace(" GLO:PORDEP EMPV:EMPLEADO ", EMPV.EMPLEADO, " EMPV:CONVENIO ", EMPV.CONVENIO, " EMPV:DIVISION ",
                EMPV.DIVISION, " CNV:DESCRIPCION ", sheet.run.CNV.DESCRIPCION, " LOC:DESCPMTO ",
                sheet.GLO.PORDEP ? line.DESCPMTO : "", " QLOC:RPMTO ", line.RPMTO, " QLOC:DESRMPTO ", line.DESCPMTO);
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " NOMBRE ", line.APENMB, " GLO:SINVALOR ", sheet.GLO.SINVALOR);
}

void traceFilled(const Register& sheet, const KAVEL::EMPZ& EMPZ, const Line& line) {
    // Traces the same values twice, under two different openings.
    for (const TextView step : {" REVISANDO EMPZ EMPLEADO ", " EMPLEADO "})
        sheet.trace(step, EMPZ.EMPLEADO, " NOMBRE ", line.APENMB, " EMPZ:CNSEMPZ ", EMPZ.CNSEMPZ, " GLO:SINVALOR ",
                    sheet.GLO.SINVALOR);
}

/// An ordinary period goes by the termination date; a settlement counts the whole period, whatever the dates.
void collectAgreements(Register& sheet) {
    Context& run = sheet.run;
    const GlobalFields& GLO = sheet.GLO;
    const Query records = recordsOf(GLO, "EMPV", GLO.FILTRADO, GLO.ORDEN);
    sheet.trace(" FILTRADO EMPV ", sqlOf(run, "EMPV", records));
    const Settlements settlements{sheet};
    std::optional<PostedPay> pay;
    // Stays empty when values are not wanted. It is built once, before the first record is read,
    // and serves the records of both loops below.
    if (!GLO.SINVALOR) pay.emplace(sheet, contractColumns);

    // Serves both kinds of record, which share these field names. The contract number is passed
    // separately because EMPV records go in with 0.
    const auto take = [&](const auto& record, int CNSEMPZ, TextView mark) {
        const Posting posting{record.EMPLEADO, record.CONVENIO, CNSEMPZ, {}, {}, record.DIVISION, record.PROYECTO};
        // A settlement gives each record the full period and no mark, so there only the settlement
        // lookup can turn a record away.
        const auto stay = sheet.isSettlement ? Stay{GLO.F_INICIAL, GLO.F_FINAL}
                                             : ordinaryStay(record.ESTADO, record.F_ANTIGUEDAD, record.F_RETIRO, GLO);
        if (!stay || (sheet.isSettlement && !settlements.include(posting.payee()))) return;

        // The loops fill EMPV or EMPZ, not run.EMP, which describe() reads. Without this fetch the
        // name and salary would be those of another employee.
        sheet.fetchEmployee(record.EMPLEADO);
        Line line;
        describe(sheet, line, *stay);
        // Comes after describe(), which overwrites NOVEDAD, and before placeInAgreement, which
        // appends its own mark. An EMPZ record of project 01 whose employee joined within an
        // ordinary period ends up with "ITP".
        line.NOVEDAD += mark;
        placeInAgreement(sheet, line, posting);
        traceFilled(sheet, record, line);
        if (pay) pay->value(line, posting.payee());
        addUnlessUnpaid(sheet, std::move(line));
    };
    for (const auto& EMPV : select(run, run.EMPV, records)) {
        sheet.trace(" EMPV:EMPLEADO ", EMPV.EMPLEADO, " EMPV:F_RETIRO ", EMPV.F_RETIRO, " GLO:F_INICIAL ",
                    GLO.F_INICIAL, " EMPV:F_ANTIGUEDAD ", EMPV.F_ANTIGUEDAD, " GLO:F_FINAL ", GLO.F_FINAL,
                    " LOC:TIPPER ", sheet.TIPPER(), " EMPV:ESTADO ", EMPV.ESTADO);
        take(EMPV, 0, "");
    }
    // EMPZ has its own filter and order in GLO. Its lines are added after those of EMPV and carry
    // the mark "T".
    for (const auto& EMPZ : select(run, run.EMPZ, recordsOf(GLO, "EMPZ", GLO.FILTRADO_EMPZ, GLO.ORDEN_EMPZ)))
        take(EMPZ, EMPZ.CNSEMPZ, "T");
}

} // namespace
} // namespace plov::registers

namespace plov {

void PLOV::RPTPLANILLAEMP(Context& run) {
    // byAgreement is left unset here, so settlements are looked up by employee alone.
    registers::Register::print(run, {.key = "Plov:RptPlanillaEMP",
                                     .reference = "Ref -  Plov:RptPlanillaEMP",
                                     .bodyHeight = 8583,
                                     .collect = registers::collectEmployees});
}

void PLOV::RPTPLANILLAEMPV(Context& run) {
    // byAgreement must go with collectAgreements, whose payees carry an agreement and a contract
    // number for Settlements to match.
    registers::Register::print(run, {.key = "Plov:RptPlanillaEMPV",
                                     .bodyHeight = 8583,
                                     .byAgreement = true,
                                     .collect = registers::collectAgreements});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTPLANILLAEMP)
PLOV_EXPORT(PLOV, RPTPLANILLAEMPV)
