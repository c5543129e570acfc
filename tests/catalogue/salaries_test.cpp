#include "catalogue/four_employees.h"

namespace plov {
namespace {

using namespace testing;

/// Employee 1 works half time on a fortnightly payroll: 120 hours to the period, 240 to the month. Her salary in force,
/// of July, has a factor of 2 and a benefit percentage of 25, which is subtracted. Employee 2 has no salary.
class Salaries : public Catalogue {
protected:
    Salaries() {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('Q', 15, 8, 240);
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO FSL (COD_FACTOR, FACTOR) VALUES ('F', 2);
            INSERT INTO TMT (COD_MOTIVO, MOTIVO) VALUES ('01', 'Ingreso');
            INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HSL:TIPO_INTEGRAL', 's');
            UPDATE EMP SET TIPO_NOM = 'Q', JORNADA = 'M', F_ULT_SALAR = '2024-07-01' WHERE EMPLEADO = '1';
            INSERT INTO HSL (EMPLEADO, CNSHSL, F_AUMENTO, SALARIO, FACT_PREST, COD_FACTOR, IND_JORNADA, COD_MOTIVO) VALUES
                ('1', 1, '2025-01-01', 2400, 0, '', 1, ''), ('1', 2, '2024-07-01', 1200, 25, 'F', 0, '99'),
                ('1', 3, '2024-03-01', 900, 0, '', 0, '01'))");
    }

    static inline const Text firstTwo = "set GLO:E_H 2";
};
PLOV_ON_EACH_DATABASE(Salaries);

TEST_P(Salaries, TheHistoryRunsOldestFirstAndCountsEachEmployeeOnce) {
    print("Historia Salarial", firstTwo);
    EXPECT_THAT(bodyLines(), ElementsAre("1 | Peña Luz | 01.02.2020 | 01.03.2024 | 900.00 | 900.00 | 01 | Ingreso | 1",
                                         "01.07.2024 | 1,800.00 | 1,800.00", "01.01.2025 | 1,200.00 | 2,400.00",
                                         "2 | Díaz Ana | 0.00 | 0.00 | ! Revise Sin Salario | 1", "Total Empleados | 2",
                                         "Total General | 2"));
    EXPECT_EQ(file()[2], ",,,,01.01.2025,000000000001200,000000002400.00,,,");

    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:InfHsl', 'm')");
    print("Salario Vigente", firstTwo);
    EXPECT_THAT(file(), ElementsAre(",1,Peña Luz,01.02.2020,01.07.2024,000000000001800,000000001800.00,,Operaria,",
                                    ",2,Díaz Ana,,,000000000000000,000000000000.00,,! Revise Sin Salario,"));
}

TEST_P(Salaries, TheHourTakesOnlyTheIntegralRuleAndItsFileTheStoredSalary) {
    print("Salario Vigente Hora", "set GLO:E_H 1");
    EXPECT_THAT(file(), ElementsAre(",1,Peña Luz,01.02.2020,01.07.2024,000000000001200,000000001800.00,000000000007.50,"
                                    "000000000000001,"));
    EXPECT_EQ(join(exported().rows.front(), "|"),
              "Mi Empresa|2024-12-31|ANA|Por Empleado|4320000|Salario Vigente Hora||||1|"
              "Peña Luz|2020-02-01|2024-07-01|1800|1800|7.5|1||1|1");
}

TEST_P(Salaries, TheRaiseComparesStoredSalaries) {
    print("Ultimo Salario", firstTwo);
    EXPECT_THAT(
        file(),
        ElementsAre("1,Peña Luz,100,01.02.2020,01.07.2024,000000001800.00,000000001800.00,33.33,000000000000001,",
                    "2,Díaz Ana,200,,,000000000000.00,000000000000.00,0.00,000000000000001,"));
    EXPECT_THAT(bodyLines(), Contains(EndsWith("| %33.33")));
}

TEST_P(Salaries, PayrollDataLeaveOutTheRowFactorAndTheContractTheIntegralRuleToo) {
    print("Nomina", "set GLO:E_H 1");
    EXPECT_EQ(file().back(), ",,1,Peña Luz,OP,,01.02.2020,,,,,Q,,,,,,,,B,,000000000000.00,,,,000000000900.00,");

    print("Contrato");
    ASSERT_THAT(pages(), SizeIs(4)); // the terminated employee too
    EXPECT_THAT(pages()[0], ElementsAre("Peña Luz", "100", "DAR CUMPLIMIENTO AL CONTRATO DE PRESTACION DE SERVICIOS",
                                        "Operaria", "1,200.00", "AL FINALIZAR CICLO"));
    EXPECT_THAT(file(), ElementsAre(StartsWith("1,Peña Luz,100,,Operaria,000000001200.00,"), _, _, _));
    EXPECT_THAT(exported().rows, SizeIs(4));
}

TEST_P(Salaries, EachIntegralTypeTakesTheBenefitOutItsOwnWay) {
    // 600 / (8 hours x 30 days) x 240 = 600 a month before the benefit percentage is taken out.
    sql(R"(INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('M', 30, 8, 240);
           UPDATE EMP SET TIPO_NOM = 'M', F_ULT_SALAR = '2024-01-01' WHERE EMPLEADO = '2';
           INSERT INTO HSL (EMPLEADO, CNSHSL, F_AUMENTO, SALARIO, FACT_PREST) VALUES ('2', 4, '2024-01-01', 600, 25))");
    const struct {
        const char* type;
        int benefit;
        const char* salary;
    } cases[]{{"N", 25, "000000000600.00"}, {"s", 25, "000000000450.00"},  {"D", 25, "000000000480.00"},
              {"i", 25, "000000000800.00"}, {"SD", 25, "000000000450.00"}, {"S", 0, "000000000600.00"},
              {"I", 100, "000000000000.00"}};
    for (const auto& [type, benefit, salary] : cases) {
        sql(concat("UPDATE VSV SET DATO = '", type, "' WHERE IDVARIABLE = 'HSL:TIPO_INTEGRAL'; UPDATE HSL SET ",
                   "FACT_PREST = ", benefit, " WHERE EMPLEADO = '2'"));
        print("Nomina", "set GLO:E_D 2\nset GLO:E_H 2");
        EXPECT_THAT(file().back(), EndsWith(concat(",", salary, ","))) << type << ' ' << benefit;
    }
}

TEST_P(Salaries, ASalaryShowsTheFirstFiveSubjectsOfItsOwnHeader) {
    sql(R"(UPDATE HSL SET COD_FACTOR = 'X' WHERE CNSHSL = 1;
           INSERT INTO EMPH (CNSEMPH, EMPLEADO) VALUES ('F', '1'), ('X', '2');
           INSERT INTO EMPM (CNSEMPH, EMPLEADO, CONCEPTO, VALOR, IND_SALARIO) VALUES ('X', '1', 'NO', 9, 'S'),
               ('F', '1', 'E', 1, 'S'), ('F', '1', 'D', 2, 'N'), ('F', '1', 'C', 3, 'S'), ('F', '1', 'B', 4, 'S'),
               ('F', '1', 'A', 5, 'S'), ('F', '1', 'NO', 6, 'S'))");
    play(asking("Salarios Por Asignaturas", "set GLO:E_H 1") + steps::toTextFile + "close\nclose");
    EXPECT_THAT(bodyLines(), IsSupersetOf({"01.07.2024 | E | 1 | S | D | 2 | N | C | 3 | S | B | 4 | S | A | 5 | S",
                                           "01.01.2025 | 0 | 0 | 0 | 0 | 0"}));
    EXPECT_THAT(file(),
                AllOf(SizeIs(4), Each(ResultOf([](const Text& line) { return std::ranges::count(line, ','); }, 22))));
}

} // namespace
} // namespace plov
