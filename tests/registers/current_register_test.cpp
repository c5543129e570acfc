/*
 * Checks the register of the current period from table rows to what comes out on paper, in the
 * text file and in the export. A test fills the tables through hire(), post() and sql(), then
 * print() plays one whole session, and bodyLines(), fileLines(), cells() or messages() read back
 * the result. Rows stay in the tables between two prints of one test, so the second print shows
 * the effect of whatever was changed in between. Unless a test sets another period, it runs from 1
 * to 15 March 2024.
 */
#include "registers/register_scenario.h"
#include "support/names_out_of_byte_order.h"

namespace plov {
namespace {

using namespace testing;

class CurrentRegister : public RegisterScenario {
protected:
    // The options are played once the window is open and before the classification, so that the
    // run already finds them set. All three outputs are produced each time, which lets one print
    // serve checks on paper, text file and export.
    void print(const Text& options = {}, const Text& levels = {}) {
        play(openRegister + options + "\n" + classified(levels) + steps::toAllOutputs + "close");
    }

    // Positions in an exported row, counted from 0 because cells() reads them with at(). A column
    // added to the export ahead of one of these shifts it and those after it.
    static constexpr std::size_t employee = 1, days = 3, salary = 4, mark = 5, total = 20;
};
PLOV_ON_EACH_DATABASE(CurrentRegister);

// Luz's rows tell which movement counts: states '' and '2' give 600,000 + 0.5, while states '1'
// and '5' and the concept 'Z' add nothing. With half of 96,000 taken off, her total is 552,000.5.
// Ana and Juan have no salary record behind their CNSHSL of 0 and show 0.00.
TEST_P(CurrentRegister, ValuesEachColumnAndTotalsEachBreak) {
    hire("EMPLEADO, APELLIDO, NOMBRE, DPTO, CNSHSL",
         "('1', 'Peña', 'Luz', 'A', 7), ('2', 'Díaz', 'Ana', 'A', 0), ('3', 'Ruiz', 'Juan', 'B', 0)");
    sql("INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO) VALUES ('1', 7, 600060)");
    post("EMPLEADO, CONCEPTO, ESTADO, VALOR",
         R"(('1', 'P', '', 600000), ('1', 'P', '2', 0.5), ('1', 'P', '1', 9000), ('1', 'P', '5', 9000),
            ('1', 'Z', '', 9000), ('1', 'D', '', 96000), ('2', 'P', '', 12345678), ('3', 'D', '', 100))");
    print({}, steps::level("Depto", 1, "A", "B"));

    // 600,060 for 15 days of 8 hours is 5,000.50 an hour. Half of the deductions count.
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A",                                           //
                                         "2 | Díaz Ana | 15 | 0.00 | 12,345,678 | 12,345,678",         //
                                         "1 | Peña Luz | 15 | 5,000.50 | 600,001 | -48,000 | 552,001", //
                                         "12,945,679 | -48,000 | 12,897,679",                          //
                                         "Departamento : B",                                           //
                                         "3 | Ruiz Juan | 15 | 0.00 | -50 | -50",                      //
                                         "-50 | -50"));
    EXPECT_THAT(lines(), IsSupersetOf({"Nomina : 01 01 Quincenal", "Periodo : 2024 03 01 Del 01.03.2024 Al 15.03.2024",
                                       "DIAS | SALARIO | SUELDO | DEDUCCIO"}));
    // Index 1 is Luz, since Díaz sorts before Peña. The file rounds to whole units, so 552,000.5
    // becomes 552001, and a minus sign takes the place of one padding zero.
    EXPECT_EQ(fileLines("out.vut").at(1), "A,Departamento : A,1,Peña Luz,00000000000015,000000000005001,,"
                                          "000000000600001,-00000000048000," +
                                              unusedColumns() + "000000000552001,");
    // The export keeps the halves that the paper and the text file round away.
    EXPECT_EQ(cells({employee, salary, total}).at(1), "1 5000.5 552000.5");
}

// At 8 points "127,108,910" is 618 thousandths of an inch wide and "12,345,678,901,234" 989. A value column has
// some 530, so the first is narrowed to 0.86 and keeps its separators, and the second would need 0.54. The text file
// and the export keep their own rules.
TEST_P(CurrentRegister, OnPaperAFigureTooWideForItsPictureKeepsItsSeparatorsAsLongAsItCan) {
    hire("EMPLEADO, APELLIDO, NOMBRE, DPTO",
         "('1', 'Peña', 'Luz', 'A'), ('2', 'Díaz', 'Ana', 'A'), ('3', 'Ruiz', 'Juan', 'B')");
    // The deduction counts by half, 55,634,033, and 127,108,910 less that is the 71,474,877 of the
    // first break.
    post("EMPLEADO, CONCEPTO, VALOR", "('1', 'P', 127108910), ('2', 'D', 111268066), ('3', 'P', 12345678901234)");
    print({}, steps::level("Depto", 1, "A", "B"));

    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A",                                            //
                                         "2 | Díaz Ana | 15 | 0.00 | -55,634,033 | -55,634,033",        //
                                         "1 | Peña Luz | 15 | 0.00 | 127,108,910 | 127,108,910",        //
                                         "127,108,910 | -55,634,033 | 71,474,877",                      //
                                         "Departamento : B",                                            //
                                         "3 | Ruiz Juan | 15 | 0.00 | 12345678901234 | 12345678901234", //
                                         "12345678901234 | 12345678901234"));
    EXPECT_EQ(fileLines("out.vut").at(1), "A,Departamento : A,1,Peña Luz,00000000000015,000000000000000,,"
                                          "000000127108910," +
                                              unusedColumns() + "000000000000000,000000127108910,");
    EXPECT_EQ(cells({employee, salary, total}).at(1), "1 0 127108910");
}

TEST_P(CurrentRegister, DaysRunFromSeniorityToTheContractsEnd) {
    hire("EMPLEADO, ESTADO, F_ANTIGUEDAD, F_VCMT_CONTR",
         R"(('1', '', '2024-03-01', '2024-03-16'), ('2', '', '2024-03-02', NULL), ('3', '', NULL, '2024-03-10'),
            ('4', '', '2024-03-05', '2024-03-07'), ('5', '', '2024-03-16', NULL), ('6', '', NULL, '2024-02-29'),
            ('7', 'R', NULL, NULL), ('8', '', '2024-03-10', '2024-03-08'))");
    print();
    EXPECT_THAT(cells({employee, days, mark}), ElementsAre("1 15", "2 14 I", "3 10 R", "4 3 RI", "8 0 RI"));
}

// The same rows are printed twice and only GLO:PORAPELL differs. By name is also the order without
// the option, as the tests above show with Díaz ahead of Peña.
TEST_P(CurrentRegister, ByNameListsPeopleInSpanishAlphabeticalOrderAndByCodeInByteOrder) {
    hire("EMPLEADO, APELLIDO, NOMBRE", rowsOf(peopleOutOfByteOrder));
    print("set GLO:PORAPELL 1");
    EXPECT_EQ(cells({employee}), codesInNameOrder);
    print("set GLO:PORAPELL 0");
    EXPECT_THAT(cells({employee}), ElementsAre("01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
                                               "14", "15", "16", "17"));
}

// From 6 to 15 April is 10 days. Against the dates of March this employee would start after the
// period and not be listed, so the new month must bring its own dates from CPR.
TEST_P(CurrentRegister, EditingOnlyTheMonthCountsDaysInThatMonth) {
    sql("INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN) VALUES "
        "('01', '01', '2024', '04', '01', '2024-04-01', '2024-04-15')");
    hire("EMPLEADO, F_ANTIGUEDAD", "('1', '2024-04-06')");
    print("set GLO:MES_D 04");
    EXPECT_THAT(cells({employee, days}), ElementsAre("1 10"));
}

// The refusal has to come before the classification window opens, hence the check that the
// transcript never enters it.
TEST_P(CurrentRegister, APeriodMissingFromTheCalendarIsRefused) {
    hire("EMPLEADO", "('1')");
    play(openRegister + "set GLO:ANO_D 2030\npress Clasificacion\nclose");
    EXPECT_THAT(messages(), ElementsAre("No Indico el Periodo"));
    EXPECT_THAT(transcript(), Not(Contains("enter VEK:WINCLA")));
}

// With TIPOPERIODO 'D' the list comes from LQE for this period: employee 3 was settled under
// 20240302 and stays out. Employee 1 left on the 4th and has 4 days, while 2, who left before the
// period, has all 15 and no mark. Employee 4 nets 5 - 10 / 2 = 0 and is dropped.
TEST_P(CurrentRegister, ASettlementListsThoseWhoWereSettledAndPaid) {
    sql(R"(UPDATE CPR SET TIPOPERIODO = 'D';
           INSERT INTO LQE (EMPLEADO, PER_PRO_ACUM) VALUES
               ('1', '20240301'), ('2', '20240301'), ('3', '20240302'), ('4', '20240301'))");
    hire("EMPLEADO, ESTADO, F_RETIRO",
         "('1', 'R', '2024-03-04'), ('2', 'R', '2024-01-31'), ('3', 'R', '2024-03-04'), ('4', 'R', '2024-03-04')");
    post("EMPLEADO, CONCEPTO, VALOR", "('1', 'P', 10), ('2', 'P', 20), ('3', 'P', 30), ('4', 'P', 5), ('4', 'D', 10)");
    print();
    EXPECT_THAT(cells({employee, days, mark, total}), ElementsAre("1 4 R 10", "2 15 20"));
    // Now the amounts are blanked to 0 and a zero total no longer drops anyone, so 4 appears.
    // Employee 3 still does not.
    print("set GLO:SINVALOR 1");
    EXPECT_THAT(cells({employee, total}), ElementsAre("1 0", "2 0", "4 0"));
}

// Added in floating point, these three leave 0.000000001.
TEST_P(CurrentRegister, ASettlementThatCancelsOutToTheCentIsNotListed) {
    sql(R"(UPDATE CPR SET TIPOPERIODO = 'D';
           INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES ('PAGO', 'Q', '+', 100), ('PAGO', 'R', '-', 100);
           INSERT INTO LQE (EMPLEADO, PER_PRO_ACUM) VALUES ('1', '20240301'), ('2', '20240301'))");
    hire("EMPLEADO", "('1'), ('2')");
    // The total of employee 1 must be judged to the cent, not compared with exact zero. Employee 2
    // guards the other side: a single cent is still enough to be listed.
    post("EMPLEADO, CONCEPTO, VALOR",
         "('1', 'P', 4000000.1), ('1', 'Q', 4000000.2), ('1', 'R', 8000000.3), ('2', 'P', 0.01)");
    print();
    EXPECT_THAT(cells({employee, total}), ElementsAre("2 0.01"));
}

TEST_P(CurrentRegister, TheIntegralRuleTakesTheBenefitFactorOutOfTheSalaryInForce) {
    hire("EMPLEADO, F_ULT_SALAR", "('1', '2024-01-01')");
    sql(R"(INSERT INTO HSL (EMPLEADO, CNSHSL, F_AUMENTO, SALARIO, FACT_PREST) VALUES
               ('1', 1, '2023-01-01', 9, 0), ('1', 2, '2024-01-01', 144000, 20), ('1', 3, '2024-06-01', 9, 0);
           INSERT INTO VSV (IDVARIABLE) VALUES ('hsl:tipo_integral'))");
    for (const auto& [letter, hourly] : {std::pair{"s", "960"}, {"D", "1000"}, {"I", "1500"}, {"x", "1200"}}) {
        sql(concat("UPDATE VSV SET DATO = '", letter, "' WHERE IDVARIABLE = 'hsl:tipo_integral'"));
        print();
        EXPECT_THAT(cells({salary}), ElementsAre(hourly)) << letter;
    }
}

// Past a few hundred employees their movement and salaries are read in one statement.
TEST_P(CurrentRegister, ALongRegisterGivesEachEmployeeTheirOwnFigures) {
    Text employees, movement, salaries;
    Lines expected;
    // Each figure depends on the code, so one employee's rows given to another would show. For
    // 1001 the salary is 120,120 / 120 = 1,001 and the total 3,003 - 2,002 / 2 = 2,002.
    for (int code = 1001; code <= 1300; ++code) {
        appendTo(employees, ",", concat("('", code, "', ", code, ")"));
        appendTo(movement, ",", concat("('", code, "', 'P', ", code * 3, "), ('", code, "', 'D', ", code * 2, ")"));
        appendTo(salaries, ",", concat("('", code, "', ", code, ", ", code * 120, ")"));
        expected.push_back(concat(code, " ", code, " ", code * 2));
    }
    hire("EMPLEADO, CNSHSL", employees);
    post("EMPLEADO, CONCEPTO, VALOR", movement);
    sql("INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO) VALUES " + salaries);
    print();
    EXPECT_EQ(cells({employee, salary, total}), expected);
}

// Rows 15 and 16 both group PAGO, and those from 3 to 14 are blank. The 100 paid counts in its own
// column and again through row 15, which makes 200; row 16 only brings the message and adds
// nothing.
TEST_P(CurrentRegister, TheFifteenthColumnIsTheTotalAndASixteenthIsRefused) {
    for (int row = 3; row <= 16; ++row)
        sql(concat("INSERT INTO CRG (INFORME, RENGLON, AGRUPACION) VALUES ('DEF', '", row < 10 ? "0" : "", row, "', '",
                   row >= 15 ? "PAGO" : "", "')"));
    hire("EMPLEADO", "('1')");
    post("EMPLEADO, CONCEPTO, VALOR", "('1', 'P', 100)");
    print();
    EXPECT_THAT(messages(), Contains("Mayor de 15 Columnas"));
    EXPECT_THAT(lines(), Contains(EndsWith("| TOTAL")));
    EXPECT_THAT(cells({total}), ElementsAre("200"));

    // With no columns defined the run stops at the message, and the text file has no lines.
    sql("DELETE FROM CRG");
    play(openRegister + classified() + steps::toTextFile + "close");
    EXPECT_EQ(messages().back(), "Columnas del Informe no definidas");
    EXPECT_THAT(fileLines("out.vut"), IsEmpty());
}

TEST_P(CurrentRegister, TheLogIsOpenedOnlyWhenTheRunAddedToIt) {
    hire("EMPLEADO", "('1')");
    print();
    EXPECT_THAT(transcript(), Not(Contains(StartsWith("opened"))));

    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:PlanillaDebug', '1')");
    print();
    // Stops the test here if the log is too short for the indexes below.
    ASSERT_GT(processLog().size(), 2U);
    EXPECT_EQ(processLog()[0], "Para el proceso de Planilla de Pagos Por convenio 31.12.2024");
    EXPECT_EQ(processLog()[1], "        El Usuario ANA De la Empresa Mi Empresa");
    EXPECT_THAT(processLog().back(), StartsWith(" IMPRIMIR QLOC QLOC:EMPLEADO 1 "));
}

} // namespace
} // namespace plov
