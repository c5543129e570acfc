/*
 * Checks the payroll register by agreement, on each database, by playing a user's steps against
 * rows written with SQL and reading back what was printed. The fixture lays down agreements,
 * employees and salaries; a test then enrols contracts, posts pay and prints, in that order, since
 * each print runs the window from opening to closing on the rows present. Without the historic
 * option the lines come from the contracts in EMPV and EMPZ, while with it the posted pay alone is
 * enough to make them. The last test plays its own steps, because print always fills in the range.
 */
#include "registers/register_scenario.h"

namespace plov {
namespace {

using namespace testing;

class AgreementRegister : public RegisterScenario {
protected:
    void SetUp() override {
        RegisterScenario::SetUp();
        // Agreement C lies outside the range A to B that print asks for, so rows under it must
        // stay out. Only division N is described, so S prints without a name.
        sql(R"(INSERT INTO CNV (CONVENIO, DESCRIPCION) VALUES ('A', 'Pacto'), ('B', 'Convención'), ('C', 'Otro');
               INSERT INTO DTR (INDICE) VALUES ('Division');
               INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Division', 'N', 'Norte'))");
        hire("EMPLEADO, APELLIDO, NOMBRE, AREA", "('1', 'Peña', 'Luz', 'X'), ('2', 'Díaz', 'Ana', 'Y')");
        paySalaries();
    }

    /// Rows of EMPV or EMPZ with those columns, in payroll 01/01.
    void enrol(const Text& table, const Text& columns, const Text& rows) {
        // The UPDATE has no condition: it puts every row of the table in payroll 01/01, including
        // those of an earlier call.
        sql("INSERT INTO " + table + " (" + columns + ") VALUES " + rows + "; UPDATE " + table +
            " SET TIPO_NOM = '01', CLASE_NOM = '01'");
    }

    // The options go in after the range and before the button that starts the report, so they can
    // still change it. The newline in front of press ends an option given without one.
    void print(const Text& options = {}) {
        play(open + "set GLO:CONVENIO_D A\nset GLO:CONVENIO_H B\n" + options + "\npress Clasificacion\n" +
             steps::toAllOutputs + "close");
    }

    static inline const Text open = replaceAll(openRegister, "WINPLANILLA", "WINPLANILLACNV");
    static inline const Text historic = "set LOC:HISTORICO 1\n", byAgreement = "set GLO:PORDEP 0\n";
    // Zero-based columns of a register line, as cells takes them; the employee's name is column 3,
    // between employee and days.
    static constexpr std::size_t group = 0, description = 1, employee = 2, days = 4, salary = 5, mark = 6, total = 21;
};
PLOV_ON_EACH_DATABASE(AgreementRegister);

TEST_P(AgreementRegister, EachRecordAndContractHasItsOwnPay) {
    enrol("EMPV", "EMPLEADO, CONVENIO, DIVISION", "('1', 'A', 'N'), ('2', 'A', 'S'), ('2', 'C', 'S'), ('9', 'B', 'N')");
    enrol("EMPZ", "EMPLEADO, CONVENIO, CNSEMPZ, DIVISION", "('1', 'A', 1, 'N'), ('1', 'C', 2, 'N')");
    // For contract 0 of employee 1 under A, 900 and 100 make 1,000 across both divisions, the 9000
    // with state 5 is not counted, and concept D takes off half its value: 80 gives -40, so 960
    // remains. The additional contract keeps its 30 on a line of its own, and the 9000 under C is
    // out of range.
    post("EMPLEADO, CONVENIO, CNSEMPZ, DIVISION, CONCEPTO, ESTADO, VALOR",
         R"(('1', 'A', 0, 'N', 'P', '', 900), ('1', 'A', 0, 'S', 'P', '2', 100), ('1', 'A', 0, 'N', 'P', '5', 9000),
            ('1', 'A', 0, 'N', 'D', '', 80), ('1', 'A', 1, 'N', 'P', '', 30), ('2', 'C', 0, 'S', 'P', '', 9000),
            ('9', 'B', 0, 'N', 'P', '', 7))");
    print(byAgreement);

    // Employee 9 has no row of EMP.
    EXPECT_THAT(bodyLines(), ElementsAre("A Pacto",                                          //
                                         "2 | Díaz Ana | 15 | 1,000.00",                     //
                                         "1 | Peña Luz | 15 | 1,000.00 | 1,000 | -40 | 960", //
                                         "1 | Peña Luz | 15 | 1,000.00 | 30 | 30",           //
                                         "1,030 | -40 | 990",                                //
                                         "B Convención",                                     //
                                         "9 | 15 | 0.00 | 7 | 7",                            //
                                         "7 | 7"));
    // Without byAgreement the same lines are grouped by division. Employee 2 has no pay in the
    // range and is still listed, with 0.
    print();
    EXPECT_THAT(cells({group, description, employee, total}),
                ElementsAre("N Norte 1 960", "N Norte 1 30", "N Norte 9 7", "S 2 0"));
    // The second line of the file, the additional contract with mark T. It names the agreement
    // although this run groups by division.
    EXPECT_EQ(fileLines("out.vut").at(1), "A,Pacto,1,Peña Luz,00000000000015,000000000001000,T,000000000000030,"
                                          "000000000000000," +
                                              unusedColumns() + "000000000000030,");
}

TEST_P(AgreementRegister, DaysRunFromSeniorityToTermination) {
    // The period runs from 1 to 15 March. Employee 3 leaves only after it and gets 15 days, 4
    // leaves on the 10th and gets 10. Employee 5 is retired without a date, 6 left the day before
    // the period and 7 starts the day after it, so none of these is listed.
    enrol("EMPV", "EMPLEADO, CONVENIO, ESTADO, F_ANTIGUEDAD, F_RETIRO, PROYECTO",
          R"(('3', 'A', '', '2024-03-01', '2024-03-16', '01'), ('4', 'A', '', NULL, '2024-03-10', '02'),
             ('5', 'A', 'R', NULL, NULL, ''), ('6', 'A', '', NULL, '2024-02-29', ''),
             ('7', 'A', '', '2024-03-16', NULL, ''))");
    enrol("EMPZ", "EMPLEADO, CONVENIO, CNSEMPZ, F_ANTIGUEDAD, F_RETIRO, PROYECTO",
          "('8', 'A', 1, '2024-03-05', '2024-03-07', '01')");
    sql(R"(INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN) VALUES
               ('01', '01', '2024', '04', '01', '2024-04-01', '2024-04-14'))");
    print();
    EXPECT_THAT(cells({employee, days, mark}), ElementsAre("3 15 P", "4 10 R", "8 3 RITP"));
    print("set GLO:MES_D 04");
    // In April only employee 7 remains, with all 14 days of the shorter period.
    EXPECT_THAT(cells({employee, days}), ElementsAre("7 14"));
}

TEST_P(AgreementRegister, ASettlementListsTheContractsThatWereSettledAndPaid) {
    enrol("EMPV", "EMPLEADO, CONVENIO, ESTADO, F_RETIRO",
          "('1', 'A', 'R', '2024-03-04'), ('1', 'B', 'R', NULL), ('2', 'A', 'R', NULL)");
    enrol("EMPZ", "EMPLEADO, CONVENIO, CNSEMPZ", "('1', 'A', 1), ('1', 'A', 2)");
    sql(R"(UPDATE CPR SET TIPOPERIODO = 'D';
           INSERT INTO LQE (EMPLEADO, CONVENIO, CNSEMPZ, PER_PRO_ACUM) VALUES
               ('1', 'A', 0, '20240301'), ('1', 'A', 2, '20240301'), ('1', 'B', 0, '20240302'),
               ('2', 'A', 0, '20240301'))");
    post("EMPLEADO, CONVENIO, CNSEMPZ, CONCEPTO, VALOR",
         "('1', 'A', 0, 'P', 10), ('1', 'A', 1, 'P', 20), ('1', 'A', 2, 'P', 30), ('1', 'B', 0, 'P', 40)");
    print();
    // Contract 1 was paid but not settled, agreement B was settled in another period and employee
    // 2 was settled but not paid. The days stay at 15 although the termination on 4 March would
    // otherwise cut them to 4.
    EXPECT_THAT(cells({employee, days, mark, total}), ElementsAre("1 15 10", "1 15 T 30"));
    print("set GLO:SINVALOR 1");
    // With this option settled contracts are listed whether paid or not, and totals show 0 even
    // where pay exists.
    EXPECT_THAT(cells({employee, mark, total}), ElementsAre("2 0", "1 0", "1 T 0"));
}

TEST_P(AgreementRegister, TheHistoricOneSplitsPayAndDaysByDivisionAndProject) {
    countHours();
    post("EMPLEADO, CONVENIO, CNSEMPZ, DIVISION, PROYECTO, CONCEPTO, HORAS, VALOR",
         R"(('1', 'A', 0, 'N', '01', 'P', 84, 840), ('1', 'A', 0, 'N', '02', 'P', 16, 160),
            ('1', 'A', 0, 'S', '02', 'D', 0, 100), ('1', 'A', 1, 'N', '02', 'D', 0, 10),
            ('1', 'B', 0, 'N', '02', 'D', 0, 10), ('2', 'C', 0, 'N', '02', 'P', 8, 9000))");

    // The additional contract and agreement B come to less than 0, each on its own.
    print(historic);
    // The 84 hours show as 11 days and the 16 as 2. The line of S stays in spite of its -50,
    // because its contract as a whole comes to 840 + 160 - 50 = 950; the two left out are below 0
    // as whole contracts.
    EXPECT_THAT(cells({group, description, days, salary, mark, total}),
                ElementsAre("N Norte 11 1000 P 840", "N Norte 2 1000 160", "S 0 1000 -50"));
    print(historic + byAgreement);
    // By agreement the divisions merge but the projects do not: project 02 comes to 160 - 50 =
    // 110.
    EXPECT_THAT(cells({group, description, days, total}), ElementsAre("A Pacto 11 840", "A Pacto 2 110"));
}

TEST_P(AgreementRegister, TheHistoricTraceFollowsEachLineStepByStep) {
    countHours();
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:PlanillaDebug', '1')");
    post("EMPLEADO, CONVENIO, CNSEMPZ, DIVISION, PROYECTO, CONCEPTO, HORAS, VALOR",
         "('1', 'A', 0, 'N', '01', 'P', 84, 840)");
    print(historic);

    const Lines& log = processLog();
    // Gives the size of the log when no line matches, a position beyond every real one.
    const auto firstStarting = [&log](TextView start) {
        return std::ranges::find_if(log, [start](const Text& line) { return line.starts_with(start); }) - log.begin();
    };
    // The line's own hours are summed after its employee is known, and its days and salary come before its break.
    const std::vector<std::ptrdiff_t> steps{
        firstStarting(" EMPLEADO 1 CONVENIO A CNSEMPZ0 GLO:F_INICIAL 01.03.2024 GLO:F_FINAL 15.03.2024 LOC:TIPPER N"),
        firstStarting(" AGREGANDO BASE w_Base_V$ 840 mlq:valor 840 QLCAD:PORCENT 100 QLCAD:SIGNO +"),
        firstStarting(" EMP:Empleado 1 EMP:F_Ult_Salar "),
        firstStarting(" EMPLEADO 1 QLOC:DIAS_LAB 11 QLOC:SALARIO_DIA1000 QLOC:RPMTO N GLO:PORDEP 1"),
        firstStarting(" loc:clasifica Division DTR:Ind_cia 0"),
        firstStarting(" EMPLEADO 1 QLOC:DESRMPTO Norte QLOC:NOVEDAD P"),
        firstStarting(" ADD QLOC QLOC:EMPLEADO 1 QLOC:APENMB Peña Luz"),
        firstStarting(" IMPRIMIR QLOC QLOC:EMPLEADO 1 ")};
    // The two checks together prove that no step is missing: the last has to be found, and an
    // earlier one not found would stand at the log's size, after the last, and break the order.
    EXPECT_LT(steps.back(), std::ssize(log));
    EXPECT_TRUE(std::ranges::is_sorted(steps)) << join(log, "\n");
}

TEST_P(AgreementRegister, ARestrictedUserSeesOnlyTheirEmployees) {
    enrol("EMPV", "EMPLEADO, CONVENIO", "('1', 'A'), ('2', 'A')");
    enrol("EMPZ", "EMPLEADO, CONVENIO, CNSEMPZ", "('2', 'A', 1)");
    post("EMPLEADO, CONVENIO, CONCEPTO, VALOR", "('1', 'A', 'P', 10), ('2', 'A', 'P', 20)");
    // The filter keeps area X, where employee 1 was hired; employee 2 is in Y and drops out with
    // both contracts. The loop repeats this for lines made from contracts and from posted pay.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.AREA = ''X''')");
    for (const Text& options : {Text{}, historic}) {
        print(options);
        EXPECT_THAT(cells({employee, total}), ElementsAre("1 10")) << options;
    }
}

TEST_P(AgreementRegister, TheRangeIsRequiredAndItsEndFollowsItsStartOnlyWhenBlank) {
    enrol("EMPV", "EMPLEADO, CONVENIO", "('1', 'A'), ('1', 'B'), ('1', 'C')");
    // The first press, without a range, only brings the message. Setting the start to B fills the
    // blank end with B; setting it to A then leaves that end alone, so A and B are printed. An end
    // that followed again would give A alone.
    play(open + byAgreement + "press Clasificacion\nset GLO:CONVENIO_D B\nset GLO:CONVENIO_D A\npress Clasificacion\n" +
         steps::toAllOutputs + "close");
    EXPECT_THAT(messages(), Contains("Debe Indicar Campos de Pantalla"));
    EXPECT_THAT(cells({group}), ElementsAre("A", "B"));
}

} // namespace
} // namespace plov
