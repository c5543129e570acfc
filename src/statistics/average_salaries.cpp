// Average salaries by job: each employee's basic salary for a day beside what a day really paid.
#include "statistics/employee_pass.h"
#include "statistics/procedures.h"
#include "statistics/seniority.h"

#include <algorithm>

namespace plov {
namespace {

using namespace statistics;

// One printed row. lineOf fills it for an employee, layoutOf binds the columns, groups and files
// to its members, and Averages sums it for the closing figures.
struct Line : PrintLine {
    Text employee, name, job, jobDescription, costCentre, unionRelation, contractType;
    Decimal basic, average; ///< for one day
    int daysWorked = 0;
    // Empty when the employee has no birth date, so that such a person can be told from one aged 0
    // when the average age is worked out.
    std::optional<Decimal> age;
    Date seniority, lastRaise;
};

// An unknown age becomes 0 in print, in the files and in the sum of ages. The sum stays right
// because Averages counts the known ages separately.
Decimal ageOf(const Line& line) {
    return line.age.value_or(0);
}

/// What differs on paper and in the export between the report over periods and the one over dates.
struct Look {
    // Pictures of the printed columns. Those of the exported ones are kept apart below, since the
    // two reports differ in both.
    Picture name, days, age;
    Text exportTitle;
    Picture exportedCode, exportedPay;
};

// Column positions count from one and are repeated as bare numbers: the span over columns 10 and
// 11, the footers under 4 and 5, and the constants that printClosing uses. Whoever inserts or
// moves a column must change them all. The job group encloses the group of equal basics, so the
// lines have to arrive sorted by job and then by basic.
ReportLayout layoutOf(const Look& look, const Text& payroll) {
    // The divisor of both ratios in the job footer: with 1 for each line, the sum of the divisor
    // is the number of people in the job.
    const Source one = constant(1);
    return {
        .geometry = "#REPORT,AT(367,2100,7813,8313),PAPER(PAPER:LETTER)#DETAIL,AT(,,,729)",
        .header = {.title = "Relacion de Salarios Promedios", .subtitle = payroll, .reference = "Ref - Vek:oPrm_Ofi"},
        .body = {.columns = {{"Empleado", "@s12", &Line::employee},
                             {"Apellidos          Nombres", look.name, &Line::name},
                             {"Centro|Costo", "@s6", &Line::costCentre},
                             {"Basico Día", "@n10.2", &Line::basic},
                             {"Dia|Promedio", "@n10.2", &Line::average},
                             {"Relacion|Sindical", "@s2", &Line::unionRelation},
                             {"Tipo de|Contrato", "@s3", &Line::contractType},
                             {"Trabajados|Dias", look.days, &Line::daysWorked},
                             {"Edad", look.age, &ageOf},
                             {"Ingreso", "@d6.", &Line::seniority},
                             {"Aumento", "@d6.", &Line::lastRaise}},
                 .spans = {{"Fechas de", 10, 11}},
                 .groups = {{.on = &Line::job,
                             .header = {"Oficio :", field("@s12", &Line::job), field("@s30", &Line::jobDescription)},
                             .footer = {count("@n4"), "Personas", ratio(&Line::basic, one, "@n10.2").under(4),
                                        ratio(&Line::average, one, "@n10.2").under(5)}},
                            {.on = &Line::basic, .footer = {"Total Empleados Con Igual Basico :", count("@n4")}}}},
        .textFile = {.fields = {&Line::job,
                                &Line::jobDescription,
                                &Line::employee,
                                &Line::name,
                                &Line::costCentre,
                                {"@n015.2", &Line::basic},
                                {"@n015.2", &Line::average},
                                &Line::unionRelation,
                                &Line::contractType,
                                {"@n015", &Line::daysWorked},
                                {"@n015.2", &ageOf},
                                {"@d6.", &Line::seniority},
                                {"@d6.", &Line::lastRaise}}},
        .exported = {look.exportTitle,
                     {{"CdgTrb", look.exportedCode, &Line::employee},
                      {"NmbTrb", "@s30", &Line::name},
                      {"CdgCco", "@s6", &Line::costCentre},
                      {"HrsBsc", look.exportedPay, &Line::basic},
                      {"HrsPrm", look.exportedPay, &Line::average},
                      {"RelSnd", "@s2", &Line::unionRelation},
                      {"TipCtr", "@s3", &Line::contractType},
                      {"DiaTrb", "@n8.2", &Line::daysWorked},
                      {"EdaTrb", "@n5.2", &ageOf},
                      {"FchIng", "@d6.", &Line::seniority},
                      {"FchAum", "@d6.", &Line::lastRaise}}},
    };
}

/// The closing figures of everybody, or of one union relation. With nobody there is no average to show.
struct Averages : PrintLine {
    Text code, description;
    // Two divisors: employees for the money figures, withAge for the age. Ages of 30, 40 and
    // unknown add up to 70 with withAge at 2, which gives 35 and not 23.3.
    int employees = 0, withAge = 0;
    Decimal basics, averages, ages;

    void add(const Line& line) {
        ++employees;
        basics += line.basic;
        averages += line.average;
        withAge += line.age ? 1 : 0;
        ages += ageOf(line);
    }

    // Static and taking the record, as ageOf does, so that a field can use them as its source.
    // printClosing also calls basic and average directly for the text file.
    static Value basic(const Averages& of) { return of.averaged(of.basics, of.employees); }
    static Value average(const Averages& of) { return of.averaged(of.averages, of.employees); }
    static Value age(const Averages& of) { return of.averaged(of.ages, of.withAge); }

private:
    Value averaged(Decimal sum, int count) const { return employees == 0 ? Value{} : Value{sum / count}; }
};

// The columns of the body that the closing lines stand under.
constexpr int costCentreColumn = 3, basicColumn = 4, averageColumn = 5, unionColumn = 6, daysColumn = 8;

// A single pass over the lines fills the totals of everybody and those of each union relation. The
// totals are printed first, then one line for each relation, which also goes to the text file.
void printClosing(Context& run, Report& report, const std::vector<Line>& lines) {
    Averages everybody;
    // The map creates a zeroed entry when a code is first met and later yields the relations in
    // order of code. Employees with a blank relation form an entry of their own.
    std::map<Text, Averages> TRS;
    for (const Line& line : lines) {
        everybody.add(line);
        TRS[line.unionRelation].add(line);
    }

    // Each labelled line ends in its own newRow, which is what lets the four of them be joined
    // into one band below.
    const auto labelled = [](const char* label, Cell figure) {
        return std::vector<Cell>{Cell{label}.under(costCentreColumn), figure.under(averageColumn), newRow()};
    };
    Band totals;
    for (const Band& line : {labelled("Total Personas", field("@n4", &Averages::employees)),
                             labelled("Promedio Edad", field("@n4.1", &Averages::age)),
                             labelled("Promedio Basico", field("@n10.2", &Averages::basic)),
                             labelled("Promedio General", field("@n10.2", &Averages::average))})
        totals.insert(totals.end(), line.begin(), line.end());
    report.printAfterGroups(everybody, totals);

    // The fields read whichever Averages is being printed, so one band serves every relation. Its
    // figures stand under the same columns as the lines of the body.
    const Band ofRelation{"Relacion Sindical :",
                          field("@s2", &Averages::code),
                          field("@s27", &Averages::description),
                          field("@n10.2", &Averages::basic).under(basicColumn),
                          field("@n10.2", &Averages::average).under(averageColumn),
                          Cell{"Promedio para"}.under(unionColumn),
                          field("@n4", &Averages::employees).under(daysColumn),
                          "Personas"};
    for (auto& [code, relation] : TRS) {
        // The code and the description are set only here, just before printing, because ofRelation
        // reads them. They stay empty in the totals of everybody, whose band doesn't show them.
        relation.code = code;
        relation.description = cut(run.find<KAVEL::RSI>(code).DESCRIPCION, 27);
        report.printAfterGroups(relation, ofRelation);
        report.writeText(concat(relation.description, ",", format(Averages::basic(relation), "@n015.2"), ",",
                                format(Averages::average(relation), "@n015.2"), ",",
                                format(relation.employees, "@n015"), ",", code, ","));
    }
}

/// Rounded to cents both before and after the benefit factor is taken out.
Decimal dailyBasic(Context& run) {
    // An employee for whom no salary is found gets a basic of 0 and is still listed. run.HSL is
    // read only once this call has succeeded.
    if (!BRISO::O_CNSHSL(run)) return 0;
    // The salary of the pay period is spread over its days and scaled by the factor of the working
    // day. With 3,000,000 for 30 days and a factor of 1 this gives 100,000.00. It reads run.TNM,
    // so the payroll type of the employee must have been fetched before.
    const Decimal whole = rounded(quotient(run.HSL.SALARIO, run.TNM.DIAS_P) * BRISO::O_FACTOR(run, run.EMP.JORNADA), 2);
    return rounded(integralSalary(whole.toDouble(), run.HSL.FACT_PREST, integralRule(run)), 2);
}

/// Up to today, with both ends of every period of employment.
int daysWorked(Context& run) {
    // Without a seniority date the result is 0, and earlier employment isn't looked at either.
    if (!run.EMP.F_ANTIGUEDAD) return 0;
    // The 1 makes the first day count too: from 1 March to 10 March is 9 by subtraction but 10
    // days worked. Someone who starts today has 1.
    return run.today() - run.EMP.F_ANTIGUEDAD + 1 + daysOf(earlierEmployment(run), Ends::CountBoth);
}

/// What the two groupings add up to over the range.
struct Earned {
    double value, hours;
};

// Both figures cover the same employee and dates, but each has its own grouping of concepts:
// AGRUP_CPT_D is summed as money and AGRUP_CPT_H as hours.
Earned earnedBetween(Context& run, Date from, Date to) {
    const auto total = [&](const Text& grouping, BRISO::Measure measure) {
        const KAVEL::EMP& EMP = run.EMP;
        // Rounded, so that hours that cancel out leave no binary noise to divide by.
        return rounded(BRISO::O_SALPRO(run, grouping, EMP.EMPLEADO, EMP.TIPO_NOM, EMP.CLASE_NOM, from, to, measure), 9)
            .toDouble();
    };
    return {total(run.GLO.AGRUP_CPT_D, BRISO::Measure::Money), total(run.GLO.AGRUP_CPT_H, BRISO::Measure::Hours)};
}

/// For `run.EMP`, whose payroll type is in `run.TNM`.
Line lineOf(Context& run, Earned earned) {
    const KAVEL::EMP& EMP = run.EMP;
    Line line;
    line.employee = cut(EMP.EMPLEADO, 12);
    line.name = fullName(EMP, 30);
    line.job = cut(EMP.OFICIO, 12);
    // Searched with the code already cut to 12 characters, the same one that the line is grouped
    // by.
    line.jobDescription = run.find<KAVEL::OFI>(line.job).DESCRIPCION;
    line.costCentre = cut(EMP.CCOSTO, 6);
    line.unionRelation = cut(EMP.REL_SINDICAL, 2);
    line.contractType = cut(EMP.TP_CONTR, 3);
    line.basic = dailyBasic(run);
    // Pay per hour times the hours of a day: 1,600,000 over 160 hours at 8 hours a day gives
    // 80,000.00. Hours of zero or below would make the division meaningless, so the average keeps
    // its initial value, yet the employee still counts in the divisor of the group and closing
    // averages.
    if (earned.hours > 0) line.average = rounded(earned.value / earned.hours * run.TNM.HRS_DIA, 2);
    line.daysWorked = daysWorked(run);
    if (EMP.F_NACE) line.age = yearsBetween(EMP.F_NACE, run.today()).rounded(1);
    line.seniority = EMP.F_ANTIGUEDAD;
    line.lastRaise = EMP.F_ULT_SALAR;
    return line;
}

// What to do with an employee whose hours in the range are zero or negative: list them regardless,
// or only when the money earned is below zero.
enum class WithoutHours { Listed, OnlyWhenNegative };

struct Selection {
    Date from, to;
    Text payrolls; ///< a condition on EMP
    WithoutHours withoutHours;
};

// Reads the active employees, turns them into lines, sorts these and prints them with the closing
// figures. All lines are held in memory first, because the order printed depends on the basic,
// which is worked out here and not by the query.
void printAverages(Context& run, Report& report, const Selection& selection, ReportLayout layout) {
    // Active means a blank ESTADO and no retirement date. The job must also lie between OFI_D and
    // OFI_H.
    const Query active{.where = {selection.payrolls, equals("EMP.ESTADO", ""), "EMP.F_RETIRO IS NULL",
                                 between("EMP.OFICIO", run.GLO.OFI_D, run.GLO.OFI_H)},
                       .order = "EMP.APELLIDO",
                       .stop = {"{error} EMP {driver}", false}};
    // Set before the test on hours, so the message below appears only when the query found nobody.
    // If employees were read but all left out, the report still opens, without lines.
    bool anyEmployee = false;
    std::vector<Line> lines;
    publishProgress(run, 0);
    readEmployees(run, report, active,
                  [&] {
                      anyEmployee = true;
                      // Fetched again for each employee, since the selection may span several
                      // payroll types. dailyBasic and lineOf take days and hours from run.TNM.
                      run.fetch(run.TNM, run.EMP.TIPO_NOM);
                      const Earned earned = earnedBetween(run, selection.from, selection.to);
                      // Under OnlyWhenNegative, 0 hours with a value of 50 is left out, 0 hours
                      // with -50 is kept, and 160 hours is kept whatever the value.
                      if (earned.hours > 0 || earned.value < 0 || selection.withoutHours == WithoutHours::Listed)
                          lines.push_back(lineOf(run, earned));
                  },
                  {.publishesProgress = true});
    if (!anyEmployee) return run.message("No generado archivo temporal");
    publishProgress(run, 0);

    // Job and basic come first because the report breaks its groups on them: unsorted, one job
    // would be split over several groups. Names order the people within an equal basic.
    sortOnce(lines, [&](const Line& line) { return std::tuple{line.job, line.basic, run.names->key(line.name)}; });
    report.open(std::move(layout));
    for (const Line& line : lines) report.print(line);
    printClosing(run, report, lines);
}

} // namespace

// The report over periods, for one payroll. Its dates run from the start of the first period to
// the end of the last, and a period that isn't found ends it with a message before any employee is
// read.
void VEK::OPRM_OFI(Context& run) {
    Report report{run, {.key = "vek:oprm_ofi", .driver = Driver::None}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        if (!run.fetch(run.TNM, GLO.TIPO_D)) return;
        // Both periods are looked up under the same payroll type and class. Only year, month and
        // period number differ between the two keys.
        KAVEL::CPR first, last;
        if (!run.fetch(first, GLO.TIPO_D, GLO.CLASE_D, GLO.ANO_D, GLO.MES_D, GLO.PRD_D))
            return run.message("Periodo Inicial no Encontrado");
        if (!run.fetch(last, GLO.TIPO_D, GLO.CLASE_D, GLO.ANO_H, GLO.MES_H, GLO.PRD_H))
            return run.message("Periodo Final no Encontrado");
        const Text payroll = equals("EMP.TIPO_NOM", GLO.TIPO_D) + " AND " + equals("EMP.CLASE_NOM", GLO.CLASE_D);
        // Listed, so that every active employee of the payroll within the jobs appears, with or
        // without hours.
        printAverages(run, report, {first.F_INI, last.F_FIN, payroll, WithoutHours::Listed},
                      layoutOf({"@s35", "@n5", "@n4.1", "Reporte Relaciones Salariales ", "@s12", "@n12.2"},
                               payrollNote(run, GLO.TIPO_D, GLO.CLASE_D)));
    });
}

// The report over dates. It takes F_D and F_H as they were entered, with no period to look up, and
// shows employees without hours only when their pay is negative.
void VEK::OPRM_OFIFEC(Context& run) {
    Report report{run, {.key = "vek:oprm_ofiFec"}};
    report.body([&] {
        const Text knownPayrolls =
            "EMP.TIPO_NOM IN (SELECT TIPO_NOM FROM TNM) AND EMP.CLASE_NOM IN (SELECT CLASE_NOM FROM CNM)";
        // Its employees are of every payroll, yet the header names the one that the window keeps hidden, if any.
        printAverages(run, report, {run.GLO.F_D, run.GLO.F_H, knownPayrolls, WithoutHours::OnlyWhenNegative},
                      layoutOf({"@s30", "@n8.2", "@n5.2", "Reporte Relaciones de Salarios Promedio", "@S20", "@n10.2"},
                               payrollNote(run, run.GLO.TIPO_D, run.GLO.CLASE_D)));
    });
}

} // namespace plov

PLOV_EXPORT(VEK, OPRM_OFI)
PLOV_EXPORT(VEK, OPRM_OFIFEC)
