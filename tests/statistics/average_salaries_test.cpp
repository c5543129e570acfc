/*
 * Plays scripts against the window GRAV:NOM642 and checks the report of average salaries on paper,
 * in the text file and in the export. SetUp fills a payroll small enough to work out by hand;
 * print() then chooses jobs, concept groups and a range of periods or dates, runs the report and
 * closes the window. The tests compare what the last script left: lines, exported rows, messages,
 * the bar or values in the Context. Some change the data between runs, so the order of runs within
 * a test matters.
 */
#include "dictionary/context.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

// The expected ages and days of service rest on a clock at 31 December 2024: Vera, born on
// 1994-12-31, is 30.0, and Paz, whose service starts that very day, has 1 day.
class AverageSalaries : public Scenario {
protected:
    // 2 works half time, 3 has an integral salary and no hours, 4 is paid monthly, 5 and 6 are leaving or gone.
    void SetUp() override {
        // Concept S counts for amounts (VAL) and hours (HRS), X for amounts alone, so the 9 hours
        // of X stay out of the averages. MLQ rows are given no year or period, just F_LIQ, so a
        // choice of periods reaches them through the dates in CPR, 1 to 31 March, which leaves out
        // the 9000 of 1 April. Employees 5 and 6 have a row each, so pay alone must not list them.
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA) VALUES ('01', 15, 8), ('02', 30, 6);
            INSERT INTO CNM (CLASE_NOM) VALUES ('01');
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM, DESCRIPCION) VALUES ('01', '01', 'Quincenal');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN) VALUES
                ('01', '01', '2024', '03', '01', '2024-03-01', '2024-03-15'),
                ('01', '01', '2024', '03', '02', '2024-03-16', '2024-03-31');
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('A', 'Analista'), ('B', 'Bodeguero');
            INSERT INTO RSI (REL_SINDICAL, DESCRIPCION) VALUES ('S', 'Sindicato');
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO EMP (EMPLEADO, APELLIDO, TIPO_NOM, OFICIO, JORNADA, REL_SINDICAL, ESTADO, F_NACE, F_ANTIGUEDAD,
                             F_RETIRO, CNSHSL) VALUES
                ('1', 'Vera', '01', 'A', '', 'S', '', '1994-12-31', '2024-12-01', NULL, 1),
                ('2', 'Ruiz', '01', 'A', 'M', 'N', '', NULL, NULL, NULL, 2),
                ('3', 'Paz', '01', 'B', '', 'S', '', '1984-12-31', '2024-12-31', NULL, 3),
                ('4', 'Mora', '02', 'A', '', 'N', '', NULL, NULL, NULL, 4),
                ('5', 'Lara', '01', 'A', '', 'N', '', NULL, NULL, '2025-01-31', 0),
                ('6', 'Gil', '01', 'A', '', 'N', 'R', NULL, NULL, NULL, 0);
            UPDATE EMP SET CLASE_NOM = '01';
            INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO, FACT_PREST) VALUES
                ('1', 1, 1500, 0), ('2', 2, 3000, 0), ('3', 3, 1500, 30), ('4', 4, 1500, 0);
            INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HSL:TIPO_INTEGRAL', 'D');
            INSERT INTO EMR (EMPLEADO, F_ANTIGUEDAD, F_RETIRO) VALUES ('1', '2024-03-01', '2024-03-31');
            INSERT INTO AGC (AGRUPACION) VALUES ('VAL'), ('HRS');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
                ('VAL', 'S', '+', 100), ('VAL', 'X', '+', 100), ('HRS', 'S', '+', 100);
            INSERT INTO MLQ (EMPLEADO, TIPO_NOM, CONCEPTO, HORAS, VALOR, F_LIQ) VALUES
                ('1', '01', 'S', 120, 1500, '2024-03-01'), ('1', '01', 'X', 9, 500, '2024-03-31'),
                ('1', '01', 'X', 9, 9000, '2024-04-01'), ('2', '01', 'S', 60, 1500, '2024-03-15'),
                ('4', '02', 'S', 100, 1000, '2024-03-31'), ('5', '01', 'S', 1, 1, '2024-03-31'),
                ('6', '01', 'S', 1, 1, '2024-03-31');
            UPDATE MLQ SET CLASE_NOM = '01')");
    }

    // range must not end in a line break, since one is added after it, but classification and
    // destination must, because the next step follows them directly. By default the classification
    // list is cancelled.
    void print(const Text& range, const Text& destination = steps::toAllOutputs,
               const Text& classification = "press Cancelar\n") {
        play(R"(open GRAV:NOM642
                set GLO:OFI_D A
                set GLO:OFI_H B
                set GLO:AGRUP_CPT_D VAL
                set GLO:AGRUP_CPT_H HRS
                )" +
             range + "\npress Informe\n" + classification + destination + "close");
    }

    /// The report's last lines, from its totals on.
    Lines closing() const {
        // Without a line of totals the result is empty, and the matchers fail normally.
        const Lines& body = bodyLines();
        return {std::ranges::find_if(body, [](const Text& line) { return line.starts_with("Total Personas"); }),
                body.end()};
    }

    // Of the end, only the period is set, not its month or year; the report still runs to 31
    // March, as Vera's 500 of that day are counted.
    const Text byPeriods =
        "set GLO:TIPO_D 01\nset GLO:MES_D 03\nset GLO:PRD_D 01\nset GLO:ANO_D 2024\nset GLO:PRD_H 02";
    // Played after byPeriods, this leaves the payroll chosen there in the window but no longer
    // selects employees by it.
    const Text byDates = "set GLO:PORFECHAS 1\nset GLO:F_D 01.03.2024\nset GLO:F_H 31.03.2024";
};
PLOV_ON_EACH_DATABASE(AverageSalaries);

TEST_P(AverageSalaries, OverPeriodsByJobAndEqualBasic) {
    print(byPeriods);
    EXPECT_THAT(lines(), Contains(HasSubstr("Nomina : 01 01 Quincenal")));
    // Averages are taken over people: 166.67 is (200 + 133.33) / 2, and 111.11 counts Paz with 0,
    // (200 + 133.33 + 0) / 3. Ruiz and Vera share a basic of 100.00 although their salaries are
    // 3000 and 1500, because half time halves the daily figure.
    EXPECT_THAT(bodyLines(),
                ElementsAre("Oficio : A Analista",
                            "2 | Ruiz | 100.00 | 200.00 | N | 0 | 0.0",                // 3000 / 15 / 2; 1500 / 60 * 8
                            "1 | Vera | 100.00 | 133.33 | S | 62 | 30.0 | 01.12.2024", // 2000 / 120 * 8; 31 + 31 days
                            "Total Empleados Con Igual Basico : 2", "2 Personas | 100.00 | 166.67",
                            "Oficio : B Bodeguero",
                            "3 | Paz | 76.92 | 0.00 | S | 1 | 40.0 | 31.12.2024", // 100 / 1.3
                            "Total Empleados Con Igual Basico : 1", "1 Personas | 76.92 | 0.00", "Total Personas | 3",
                            "Promedio Edad | 35.0", // the age of the two who have one
                            "Promedio Basico | 92.31", "Promedio General | 111.11",
                            "Relacion Sindical : N | 100.00 | 200.00 | Promedio para | 1 | Personas",
                            "Relacion Sindical : S Sindicato | 88.46 | 66.67 | Promedio para | 2 | Personas"));
    // Numbers in the text file fill 15 places with leading zeros, so 100.00 becomes
    // 000000000100.00.
    EXPECT_THAT(fileLines("out.vut"),
                IsSupersetOf({"A,Analista,1,Vera,,000000000100.00,000000000133.33,S,,000000000000062,000000000030.00,"
                              "01.12.2024,,",
                              "Sindicato,000000000088.46,000000000066.67,000000000000002,S,"}));
    EXPECT_EQ(exported().rows.size(), 3U);
}

TEST_P(AverageSalaries, OverDatesEveryPayrollCountsButNobodyWithoutHours) {
    print(byPeriods + '\n' + byDates);
    // Paz has no MLQ row and drops out, though by periods the same person is listed with 0.00.
    // Mora comes in with the 30 days and 6 hours of payroll 02.
    EXPECT_THAT(exported().rows, ElementsAre(IsSupersetOf({"Mora", "50", "60"}), // 1500 / 30; 1000 / 100 * 6
                                             Contains("Ruiz"), Contains("Vera")));
    // Vera is the one person here with a birth date, so the average age is 30.0, not a third of
    // it.
    EXPECT_THAT(closing(),
                ElementsAre("Total Personas | 3", "Promedio Edad | 30.0", "Promedio Basico | 83.33",
                            "Promedio General | 131.11", // (60 + 200 + 133.33) / 3
                            "Relacion Sindical : N | 75.00 | 130.00 | Promedio para | 2 | Personas",
                            "Relacion Sindical : S Sindicato | 100.00 | 133.33 | Promedio para | 1 | Personas"));
    // RSI has no row for N, so the description before the first comma is empty.
    EXPECT_THAT(fileLines("out.vut"), IsSupersetOf({"Sindicato,000000000100.00,000000000133.33,000000000000001,S,",
                                                    ",000000000075.00,000000000130.00,000000000000002,N,"}));

    // Nobody left: a head count of 0, and no average at all.
    sql("DELETE FROM MLQ");
    print(byDates, steps::toTextFile + "press Cerrar\n");
    EXPECT_THAT(closing(), ElementsAre("Total Personas | 0", "Promedio Edad", "Promedio Basico", "Promedio General"));
    EXPECT_THAT(fileLines("out.vut"), IsEmpty());

    // A row with an amount and no hours, even a negative amount, is enough to list Paz again.
    sql(R"(INSERT INTO MLQ (EMPLEADO, TIPO_NOM, CLASE_NOM, CONCEPTO, VALOR, F_LIQ)
           VALUES ('3', '01', '01', 'X', -5, '2024-03-02'))");
    print(byDates);
    EXPECT_THAT(exported().rows, ElementsAre(Contains("Paz")));
}

// The payroll hidden in date mode names no employee, but still heads the page as it stands; a blank one, blank.
TEST_P(AverageSalaries, OverDatesThePageHeaderNamesThePayrollTheWindowKeeps) {
    const auto headerLine = [this] {
        const Lines& page = pages().at(0);
        const auto found =
            std::ranges::find_if(page, [](const Text& line) { return line.find("Nomina :") != Text::npos; });
        return found == page.end() ? Text{"(none)"} : *found;
    };
    const struct {
        Text type, payrollClass, header;
    } cases[]{
        {"01", "01", "Ref - Vek:oPrm_Ofi ANA | Nomina : 01 01 Quincenal | Hora : 12.00.00"},
        {"02", "", "Ref - Vek:oPrm_Ofi ANA | Nomina : 02 | Hora : 12.00.00"}, // no NOM row for it
        {"", "", "Ref - Vek:oPrm_Ofi ANA | Nomina : | Hora : 12.00.00"},
    };
    for (const auto& [type, payrollClass, header] : cases) {
        // The payroll is set in the Context directly, because byDates has no step for it.
        withContext([&](Context& run) { std::tie(run.GLO.TIPO_D, run.GLO.CLASE_D) = std::tie(type, payrollClass); });
        print(byDates);
        EXPECT_EQ(headerLine(), header) << type;
        EXPECT_THAT(exported().rows, SizeIs(3)) << type; // every payroll's employees, whatever the header names
    }

    // As the period mode leaves them, through the window.
    print(byPeriods + '\n' + byDates);
    // The last case left CLASE_D empty and byPeriods sets just TIPO_D, so the class in this header
    // was filled in when the payroll was chosen.
    EXPECT_EQ(headerLine(), cases[0].header);
}

TEST_P(AverageSalaries, ARestrictedUserAveragesOnlyWhomTheySee) {
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.REL_SINDICAL = ''S''')");
    print(byPeriods);
    // The filter leaves Vera and Paz, and the averages are taken over these two: (100 + 76.92) / 2
    // is 88.46. The line for N disappears altogether.
    EXPECT_THAT(closing(),
                ElementsAre("Total Personas | 2", "Promedio Edad | 35.0", "Promedio Basico | 88.46",
                            "Promedio General | 66.67",
                            "Relacion Sindical : S Sindicato | 88.46 | 66.67 | Promedio para | 2 | Personas"));
}

TEST_P(AverageSalaries, TheWindowsBarFollowsTheEmployeesRead) {
    print(byPeriods);
    // Each step is the share read so far, cut to a whole number: 1 of 3 is 33, 2 of 3 is 66. The
    // bar starts at 0 and returns to 0 at the end.
    EXPECT_THAT(barShown("GLO:TREG"), ElementsAre("0", "33", "66", "100", "0")); // Vera, Ruiz and Paz
    print(byDates);
    EXPECT_THAT(barShown("GLO:TREG"), ElementsAre("0", "25", "50", "75", "100", "0")); // and Mora
}

TEST_P(AverageSalaries, TheClassificationListNamesTheKindsAsEveryOtherDoes) {
    print(byPeriods, steps::toAllOutputs,
          steps::level("Centro de Costo", 1, "1", "9") + steps::level("Departamento", 2, "1", "9") + steps::goOn);
    // The script deals with Centro de Costo first, yet EMP.DPTO leads in ORDEN.
    withContext([](Context& run) { EXPECT_EQ(run.GLO.ORDEN, "EMP.DPTO,EMP.CCOSTO"); });
}

TEST_P(AverageSalaries, SaysWhatIsMissing) {
    // Concept groups are checked first, then jobs, then the range, and the first gap stops the
    // report, so each press gets one step further. The start of a pair is enough to pass: neither
    // GLO:AGRUP_CPT_H nor GLO:OFI_H is set.
    play(R"(open GRAV:NOM642
            press Informe
            set GLO:AGRUP_CPT_D VAL
            press Informe
            set GLO:OFI_D A
            press Informe
            close)");
    EXPECT_THAT(messages(),
                ElementsAre("Faltan Agrupaciones de Conceptos", "Faltan Los Oficios", "Parámetros no definidos"));

    // CPR has periods 01 and 02 for March, so 03 is not found; the added line overrides the value
    // from byPeriods.
    print(byPeriods + "\nset GLO:PRD_H 03", steps::toTextFile);
    EXPECT_THAT(messages(), ElementsAre("Periodo Final no Encontrado"));
    // A choice by dates depends on CNM too, and without its row the report ends with this message.
    sql("DELETE FROM CNM");
    print(byDates, steps::toTextFile);
    EXPECT_THAT(messages(), ElementsAre("No generado archivo temporal"));

    sql("DELETE FROM EMP");
    play("open GRAV:NOM642\npress Informe");
    EXPECT_THAT(messages(), ElementsAre("No hay Empleados disponibles"));
}

TEST_P(AverageSalaries, TheOtherWindowsKeepTheirPayroll) {
    // The report runs for payroll 01 through GLO:TIPO_D and must leave the 02 in GLO:TIPO_NOM as
    // it was.
    withContext([](Context& run) { run.GLO.TIPO_NOM = "02"; });
    print(byPeriods);
    withContext([](Context& run) { EXPECT_EQ(run.GLO.TIPO_NOM, "02"); });
}

} // namespace
} // namespace plov
