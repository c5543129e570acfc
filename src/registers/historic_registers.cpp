// The registers from the posted movement: a line for each place where an employee was paid, with the days and values
// posted there and the salary of that time.
#include "registers/agreement_line.h"
#include "registers/procedures.h"

#include <functional>
#include <set>

namespace plov::registers {
namespace {

/// The latest salary row up to the period's end, else the present one. One that cannot be found goes to the log.
void fetchEarlierSalary(const Register& sheet) {
    Context& run = sheet.run;
    const KAVEL::EMP& EMP = run.EMP;
    const Trace& trace = sheet.trace;
    if (trace)
        trace(" FILTRADO HSL BUSCAR SALARIO CAUSADO ",
              sqlOf(run, "HSL", {.where = {equals("HSL.EMPLEADO", EMP.EMPLEADO)}, .order = "HSL.F_AUMENTO"}));
    KAVEL::HSL& found = run.HSL = {};
    const auto soFar = [&] { return sheet.kind.byAgreement ? Value{Date{}} : Value{found.CNSHSL}; };
    for (const KAVEL::HSL& HSL : BRISO::salaryHistory(run, EMP.EMPLEADO)) {
        if (HSL.F_AUMENTO > EMP.F_ULT_SALAR) break;
        trace(" emp:empleado ", EMP.EMPLEADO, " EMP:F_ULT_SALAR ", EMP.F_ULT_SALAR, " HSL:F_Aumento ", HSL.F_AUMENTO,
              " catf_fin$ ", soFar(), " Loc:FchUltSlr ", found.F_AUMENTO);
        if (HSL.F_AUMENTO > sheet.period.F_FIN) continue;
        found = HSL;
        trace(" HSL:F_Aumento ", HSL.F_AUMENTO, " catf_fin$ ", soFar(), " Loc:FchUltSlr ", found.F_AUMENTO);
    }
    const bool isKnown = found.F_AUMENTO && found.CNSHSL != 0;
    trace(" BUSCANDO SALARIO Loc:FchUltSlr ", isKnown ? found.F_AUMENTO : EMP.F_ULT_SALAR);
    if (isKnown || run.fetch(run.HSL, EMP.CNSHSL)) return;
    run.RRU.add(concat("NO PROCESADO - ", EMP.EMPLEADO, "EMP:F_ULT_SALAR ", dateText(EMP.F_ULT_SALAR),
                       " sin salario definido "));
}

/// The hourly salary that `run.EMP` had in the period.
double salaryInPeriod(const Register& sheet, const KAVEL::TNM& TNM) {
    Context& run = sheet.run;
    if (run.EMP.F_ULT_SALAR > sheet.period.F_INI)
        fetchEarlierSalary(sheet);
    else if (!BRISO::O_CNSHSL(run))
        run.message("Empleado " + run.EMP.EMPLEADO + " sin salario definido", "Error de Informacion", Icon::Question);
    return sheet.salary(TNM);
}

/// A day that was begun counts whole.
int daysWorked(double hours, const KAVEL::TNM& TNM) {
    return roundUp(quotient(hours, TNM.HRS_DIA));
}

/// The concept grouping whose hours are those worked.
Text hoursGrouping(Context& run) {
    return cut(BRISO::LEERVSV(run, "Plov:AgrupHrsPlan", "0"), 20);
}

/// The distinct values of those columns in the chosen movement.
std::vector<Posting> chosenPostings(const Register& sheet, const Text& columns) {
    Context& run = sheet.run;
    Query chosen = periodMovement(sheet.GLO, sheet.GLO.FILTRADO);
    chosen.columns = "DISTINCT " + columns;
    chosen.from = "MLQ LEFT JOIN EMP ON MLQ.EMPLEADO = EMP.EMPLEADO"; // pay is listed even if its employee is gone
    chosen.order = columns;
    chosen.stop = {"{sql} {error} WDUM MLQ {driver}"};
    sheet.trace(" FILTRADO BUSCAR EMPLEADOS ", sqlOf(run, "MLQ", chosen));

    // A place of blanks alone reads as the blank one: its posting is the same, and listed once.
    std::vector<Posting> postings;
    std::set<Posting> listed;
    for (const auto& MLQ : select(run, run.MLQ, chosen)) {
        const Posting posting = Posting::of(MLQ);
        if (!listed.insert(posting).second) continue;
        postings.push_back(posting);
        sheet.report.progress(" Cargando Empleado ",
                              MLQ.EMPLEADO +
                                  (sheet.kind.byAgreement ? " CONVENIO " + MLQ.CONVENIO : " CCOSTO " + MLQ.CCOSTO));
    }
    return postings;
}

/// The hours worked that a posting's own movement carries, summed when asked for.
using HoursWorked = std::function<double()>;

/// `complete` gives a line its days, salary and break, with the employee in `run.EMP`.
void collectPostings(Register& sheet, const Text& columns,
                     void (*complete)(const Register&, Line&, const Posting&, const HoursWorked&)) {
    const std::vector<Posting> postings = chosenPostings(sheet, columns);
    sheet.trace(" ------INICIANDO PROCESO COMPLETAR INFORMACION DE EMPLEADOS ", postings.size(), "--------------");
    const PostedPay pay{sheet, columns};
    const Text worked = hoursGrouping(sheet.run);

    for (const Posting& posting : postings) {
        sheet.fetchEmployee(posting.EMPLEADO);
        Line line;
        line.EMPLEADO = posting.EMPLEADO;
        line.APENMB = fullName(sheet.run.EMP, 40);
        sheet.report.progress(" Buscando informacion del empleado ", concat(sheet.run.EMP.EMPLEADO, " ", line.APENMB));
        complete(sheet, line, posting, [&] { return pay.base(posting, worked, BRISO::Measure::Hours); });
        if (!sheet.GLO.SINVALOR) {
            pay.value(line, posting);
            // The whole pay decides, so that a place which took only the deductions keeps its line.
            if (pay.wholeTotal(posting) <= 0) continue;
        }
        sheet.add(std::move(line));
    }
}

/// The break goes by the employee, payroll, cost centre and department of the movement, and by today's other fields.
void takeBreakOf(Context& run, Line& line, const Posting& posting) {
    KAVEL::EMP& EMP = run.EMP;
    std::tie(EMP.EMPLEADO, EMP.CCOSTO, EMP.DPTO) = std::tie(posting.EMPLEADO, posting.CCOSTO, posting.DPTO);
    std::tie(EMP.TIPO_NOM, EMP.CLASE_NOM) = std::tie(run.GLO.TIPO_NOM, run.GLO.CLASE_NOM);
    GRAV::DISRMPTOINFEMP(run);
    line.takeBreak(run);
}

/// Days and salary go by the payroll type that the employee has today.
void completeByPayroll(const Register& sheet, Line& line, const Posting& posting, const HoursWorked& worked) {
    Context& run = sheet.run;
    const double hours = worked();
    const auto TNM = run.find<KAVEL::TNM>(run.EMP.TIPO_NOM);
    line.DIAS_LAB = daysWorked(hours, TNM);
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " LOC:AGRUP_HRS ", hoursGrouping(run), " w_Base_H$ ", hours,
                " LOC:DIAS_LAB ", line.DIAS_LAB, " TNM:HRS_DIA ", TNM.HRS_DIA, " QLOC:CCOSTO ", posting.CCOSTO,
                " QLOC:DPTO ", posting.DPTO);
    line.SALARIO_DIA = salaryInPeriod(sheet, TNM);
    takeBreakOf(run, line, posting);

    sheet.trace(" EMPLEADO ", line.EMPLEADO, " GLO:RPMTO ", line.RPMTO, " GLO:DESCPMTO ", line.DESCPMTO, " SALARIO ",
                line.SALARIO_DIA);
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " NOMBRE ", line.APENMB, " GLO:SINVALOR ", sheet.GLO.SINVALOR,
                " ROMPIMIENTO ", line.RPMTO, " DESCRIPCION ", line.DESCPMTO);
}

void traceAgreementLine(const Register& sheet, const Line& line, const Posting& posting) {
    const bool PORDEP = sheet.GLO.PORDEP;
    sheet.trace(" GLO:PORDEP ", PORDEP, " QLOC:RPMTO ", line.RPMTO, " QLOC:DESRMPTO ", line.DESCPMTO, " LOC:DESCPMTO  ",
                PORDEP ? line.DESCPMTO : "", " CNV:DESCRIPCION  ", sheet.run.CNV.DESCRIPCION, " QLOC:PROYECTO  ",
                posting.PROYECTO);
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " QLOC:DESRMPTO ", line.DESCPMTO, " QLOC:NOVEDAD ", line.NOVEDAD);
}

/// Days and salary go by the payroll type being printed.
void completeByAgreement(const Register& sheet, Line& line, const Posting& posting, const HoursWorked& worked) {
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " CONVENIO ", posting.CONVENIO, " CNSEMPZ", posting.CNSEMPZ,
                " GLO:F_INICIAL ", sheet.GLO.F_INICIAL, " GLO:F_FINAL ", sheet.GLO.F_FINAL, " LOC:TIPPER ",
                sheet.TIPPER());
    line.DIAS_LAB = daysWorked(worked(), sheet.run.TNM);
    line.SALARIO_DIA = salaryInPeriod(sheet, sheet.run.TNM);
    // Logged before the break's description is looked up, which logs lines of its own.
    sheet.trace(" EMPLEADO ", line.EMPLEADO, " QLOC:DIAS_LAB ", line.DIAS_LAB, " QLOC:SALARIO_DIA", line.SALARIO_DIA,
                " QLOC:RPMTO ", sheet.GLO.PORDEP ? posting.DIVISION : posting.CONVENIO, " GLO:PORDEP ",
                sheet.GLO.PORDEP);
    placeInAgreement(sheet, line, posting);
    traceAgreementLine(sheet, line, posting);
}

void collectByCostCentre(Register& sheet) {
    collectPostings(sheet, "MLQ.EMPLEADO,MLQ.CCOSTO,MLQ.DPTO", completeByPayroll);
}

void collectByProject(Register& sheet) {
    const Text place = sheet.GLO.PORDEP ? ",MLQ.DIVISION,MLQ.PROYECTO" : ",MLQ.PROYECTO";
    collectPostings(sheet, contractColumns + place, completeByAgreement);
}

} // namespace
} // namespace plov::registers

namespace plov {

void PLOV::RPTPLANILLAEMPHIS(Context& run) {
    registers::Register::print(run, {.key = "Plov:RptPlanillaEMPHis",
                                     .bodyHeight = 8792,
                                     .historic = true,
                                     .collect = registers::collectByCostCentre});
}

void PLOV::RPTPLANILLAEMPVHIS(Context& run) {
    registers::Register::print(run, {.key = "Plov:RptPlanillaEMPVHis",
                                     .bodyHeight = 8833,
                                     .byAgreement = true,
                                     .historic = true,
                                     .collect = registers::collectByProject});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTPLANILLAEMPHIS)
PLOV_EXPORT(PLOV, RPTPLANILLAEMPVHIS)
