/*
 * Checks the register in its historic mode, where lines are built from the movement itself, one
 * for each employee and cost centre, and not from the employee's present record. The tests fill
 * the tables, play a session through print() and compare paper, text file, export, messages and
 * log. Salaries are per hour, the stored amount divided by 120, and a deduction counts by half.
 */
#include "registers/register_scenario.h"

namespace plov {
namespace {

using namespace testing;

class HistoricRegister : public RegisterScenario {
protected:
    // LOC:HISTORICO is set ahead of the options, so that they act on a window already in historic
    // mode.
    void print(const Text& options = {}, const Text& levels = {}) {
        play(openRegister + "set LOC:HISTORICO 1\n" + options + "\n" + classified(levels) + steps::toAllOutputs +
             "close");
    }

    // These rows carry no mark after the salary, so the total stands at 19 and not at 20 as in the
    // current register.
    static constexpr std::size_t employee = 1, days = 3, salary = 4, total = 19;
};
PLOV_ON_EACH_DATABASE(HistoricRegister);

// Each line's days are its hours divided by 8: Luz has 13 in A, rounded from 12.5, and 16 / 8 = 2
// in B. Her row in state '1' adds neither hours nor money. The employees' own centres, X and A,
// play no part.
TEST_P(HistoricRegister, EachCostCentreCarriesItsOwnPayAndDays) {
    hire("EMPLEADO, APELLIDO, NOMBRE, CCOSTO",
         "('1', 'Peña', 'Luz', 'X'), ('2', 'Díaz', 'Ana', 'X'), ('3', 'Ruiz', 'Juan', 'X'), ('4', 'Mora', 'Eva', 'A')");
    paySalaries();
    countHours();
    post("EMPLEADO, CCOSTO, CONCEPTO, ESTADO, HORAS, VALOR",
         R"(('1', 'A', 'P', '', 100, 1000), ('1', 'A', 'P', '1', 50, 9000), ('1', 'B', 'P', '', 16, 160),
            ('2', 'A', 'P', '', 96, 500), ('2', 'B', 'D', '', 0, 200),
            ('3', 'A', 'P', '', 8, 70), ('3', 'B', 'D', '', 0, 140))");
    print({}, steps::level("Centro de Costo", 1, "A", "B"));

    // 100 hours are 12.5 days. Ruiz comes to 70 - 70 as a whole, and Mora has no movement.
    EXPECT_THAT(bodyLines(), ElementsAre("Ccosto : A",                                   //
                                         "2 | Díaz Ana | 12 | 1,000.00 | 500 | 500",     //
                                         "1 | Peña Luz | 13 | 1,000.00 | 1,000 | 1,000", //
                                         "1,500 | 1,500",                                //
                                         "Ccosto : B",                                   //
                                         "2 | Díaz Ana | 0 | 1,000.00 | -100 | -100",    //
                                         "1 | Peña Luz | 2 | 1,000.00 | 160 | 160",      //
                                         "160 | -100 | 60"));
    EXPECT_EQ(fileLines("out.vut").at(0), "A,Ccosto : A,2,Díaz Ana,00000000000012,000000000001000,000000000000500,"
                                          "000000000000000," +
                                              unusedColumns() + "000000000000500,");

    // Ruiz has -70 in B alone and is still not listed, so whether someone comes to zero is judged
    // over all their centres, not over the range asked for.
    print({}, steps::level("Centro de Costo", 1, "B", "B"));
    EXPECT_THAT(cells({employee, total}), ElementsAre("2 -100", "1 160"));

    // Without amounts Ruiz is listed too, once for each centre. Mora stays out because only
    // movement makes a line.
    print("set GLO:SINVALOR 1\nset GLO:PORAPELL 0");
    EXPECT_THAT(cells({employee, days, total}), ElementsAre("1 13 0", "1 2 0", "2 12 0", "2 0 0", "3 1 0", "3 0 0"));
}

// Another program writing the same tables may store a blank code as blanks; ours stores it trimmed.
TEST_P(HistoricRegister, ACostCentreOfBlanksAloneIsTheBlankOne) {
    hire("EMPLEADO", "('1')");
    // Kept apart, the three codes would give lines of 100, 50 and -20.
    post("EMPLEADO, CCOSTO, CONCEPTO, VALOR", "('1', '', 'P', 100), ('1', ' ', 'P', 50), ('1', '   ', 'D', 40)");
    print();
    // One line: 100 + 50 paid, less half of the 40 deducted.
    EXPECT_THAT(cells({employee, total}), ElementsAre("1 130"));
}

// Employee 1 passes the range 0101 though their own class is 09, and the ranges D and A though
// their record says now and N, because the movement is read first. The relation comes from the
// employee, so R2 drops employee 2. The expected key joins the levels from 5 down to 1: 0101, 1,
// R1, D, and for the area the employee's N.
TEST_P(HistoricRegister, RangesAndBreaksReadTheLineAndThenTheEmployee) {
    hire("EMPLEADO, REL_LABORAL, DPTO, AREA, TIPO_NOM, CLASE_NOM",
         "('1', 'R1', 'now', 'N', '01', '09'), ('2', 'R2', 'now', 'N', '01', '01')");
    paySalaries();
    sql("INSERT INTO REL (REL_LABORAL) VALUES ('R1')");
    post("EMPLEADO, DPTO, AREA, CONCEPTO, VALOR", "('1', 'D', 'A', 'P', 10), ('2', 'D', 'A', 'P', 20)");
    print({}, steps::level("Nomina", 5, "0101", "0101") + steps::level("Empleado", 4, "1", "2") +
                  steps::level("Relacion Laboral", 3, "R1", "R1") + steps::level("Departamento", 2, "D", "D") +
                  steps::level("Area", 1, "A", "A"));
    EXPECT_THAT(fileLines("out.vut"), ElementsAre(StartsWith("01011R1DN,")));
}

// If F_ULT_SALAR is no later than 15 March, the record in CNSHSL is used (1 and 3), even when a
// later raise exists. Otherwise the latest raise up to that day is taken (2: 240 / 120 = 2), and
// failing that the record in CNSHSL (4). Employees 5 and 6 find no salary, and 7 is not in EMP at
// all; they are still listed, with 0.
TEST_P(HistoricRegister, TheSalaryIsThatOfThePeriod) {
    hire("EMPLEADO, F_ULT_SALAR, CNSHSL", R"(('1', '2024-03-01', 11), ('2', '2024-06-01', 23), ('3', '2024-03-02', 31),
                                             ('4', '2024-06-01', 41), ('5', '2024-06-01', 51), ('6', NULL, 0))");
    sql(R"(INSERT INTO HSL (EMPLEADO, CNSHSL, F_AUMENTO, SALARIO) VALUES
               ('1', 11, '2024-03-01', 120), ('1', 12, '2024-03-10', 9),
               ('2', 21, '2024-01-01', 9), ('2', 22, '2024-03-15', 240), ('2', 23, '2024-06-01', 9),
               ('3', 31, '2024-03-02', 360), ('3', 32, '2024-03-10', 9),
               ('4', 41, '2024-06-01', 480))");
    for (const char* code : {"1", "2", "3", "4", "5", "6", "7"})
        post("EMPLEADO, CONCEPTO, VALOR", concat("('", code, "', 'P', 5)"));
    print();
    EXPECT_THAT(cells({employee, salary, total}),
                ElementsAre("1 1 5", "2 2 5", "3 3 5", "4 4 5", "5 0 5", "6 0 5", "7 0 5"));
    // A missing salary is reported in two ways: 6, without a date or record, gets a message, and
    // 5, whose record is not found, gets the log's only entry after its two opening lines.
    EXPECT_THAT(messages(), Contains("Empleado 6 sin salario definido"));
    EXPECT_THAT(processLog(), ElementsAre("Para el proceso de Planilla de Pagos Por convenio Historico 31.12.2024", _,
                                          StartsWith("NO PROCESADO - 5EMP:F_ULT_SALAR 01.06.2024 sin salario")));
}

// The filter on EMP hides employee 2, but the one on MLQ must not cut into a listed employee's
// movement: 10 - 4 / 2 = 8, where obeying it would give 10.
TEST_P(HistoricRegister, ARestrictedUserSeesTheirEmployeesWhole) {
    hire("EMPLEADO, AREA", "('1', 'A'), ('2', 'B')");
    paySalaries();
    post("EMPLEADO, CONCEPTO, VALOR", "('1', 'P', 10), ('1', 'D', 4), ('2', 'P', 20)");
    sql(R"(INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES
               ('ANA', 'EMP', 'EMP.AREA = ''A'''), ('ANA', 'MLQ', 'MLQ.CONCEPTO = ''P'''))");
    print();
    EXPECT_THAT(cells({employee, total}), ElementsAre("1 8"));
}

} // namespace
} // namespace plov
