/*
 * Checks the report of the variables kept for employees, in its plain and its special form.
 * `print` fills in the window, asks for the report and sends it to the text file, the preview and
 * the workbook, which the tests then compare. The variables are chosen by a range of names, or by
 * periods and concepts from which such names are composed.
 */
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class EmployeeVariables : public Scenario {
protected:
    void SetUp() override {
        // A composed name is concept, additional concept, year, month and period: 1010 2020 2023
        // 12 01. The value 9000 marks rows that the period and concept tests must leave out.
        // Employee 9 has a variable but no EMP row, and 3 belongs to payroll 02.
        sql(R"(
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO) VALUES
                ('01', '01', '2023', '12', '02'), ('01', '01', '2024', '03', '01');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM) VALUES
                ('1', 'Peña', 'Luz', '01', '01'), ('2', 'Díaz', 'Ana', '01', '01'), ('3', 'Roa', 'Eva', '02', '01');
            INSERT INTO CPT (CONCEPTO) VALUES ('1010'), ('2020');
            INSERT INTO VCP (CONCEPTO, IDVARIABLE, DATO) VALUES
                ('1010', 'CptAdic', '2020'), ('1010', 'CptAbonoAdic', '3030'), ('1010', 'CptPrest', '4040');
            INSERT INTO VEP (VARIABLE_, DESCRIPCION, TP_VARIABLE) VALUES
                ('AÑO', 'Examen', 'fecha'), ('D''UNO', 'Talla', 'Alfanumerica');
            INSERT INTO EMV (EMPLEADO, VARIABLE_, DATO) VALUES
                ('1', 'AÑO', '4'), ('1', 'D''UNO', '4'), ('1', 'E', 'no'), ('2', 'año', '35'), ('2', 'AÑO', 'ayer'),
                ('9', 'AÑO', '4'),
                ('1', '1010202020231201', '9000'), ('1', '1010202020231202', '50.5'), ('1', '1010202020240102', 'x'),
                ('1', '1010202020240302', '9000'), ('1', '1010202120240102', '9000'), ('2', '1010202020240301', '7'),
                ('3', '1010202020240301', '9000'))");
    }

    // For selections that give a report: the steps after Informe need the destination dialog and
    // the preview.
    void print(const Text& options) {
        play("open GRAV:WINRPTEMV\n" + options + "\npress Informe\n" + steps::toAllOutputs + "close");
    }

    const Text byName = "set GLO:VARIABLE_D AÑO\nset GLO:VARIABLE_H D'UNO\n";
    // The first month, 12, is greater than the last, 03, so year, month and period must be
    // compared together.
    const Text decemberToMarch = R"(set GLO:REQPRDCPT 1
                                    set GLO:TIPO_NOM 01
                                    set GLO:MES_D 12
                                    set GLO:PRD_D 02
                                    set GLO:ANO_D 2023
                                    set GLO:MES_H 03
                                    set GLO:PRD_H 01
                                    set GLO:ANO_H 2024
                                    set GLO:CPT_D 1010
                                    )";
    const Text additionalConcept = "set GLO:CPTADC_D 2020\nset GLO:CPTADC_H 2020\n";
};
PLOV_ON_EACH_DATABASE(EmployeeVariables);

TEST_P(EmployeeVariables, ARangeOfNamesMatchesInAnyCaseAndDatesShowAsDates) {
    // E lies beyond D'UNO and stays out. AÑO is of type fecha, so 4 shows as the day 01.01.1801,
    // while "ayer" is no number and leaves the date empty. The lower-case año falls in the range
    // but finds no description, and its 35 stays as it is.
    print(byName);
    EXPECT_THAT(bodyLines(), ElementsAre("Empleado: 1 Peña Luz",                 //
                                         "AÑO | Examen | fecha | 01.01.1801",    //
                                         "D'UNO | Talla | Alfanumerica | 4",     //
                                         "Numero de variables por empleado : 2", //
                                         "Empleado: 2 Díaz Ana",                 //
                                         "AÑO | Examen | fecha",                 //
                                         "año | 35",                             //
                                         "Numero de variables por empleado : 2", //
                                         "Total de variables por empleado : 4"));
    EXPECT_EQ(fileLines("out.vut").front(), "Peña Luz,1,AÑO,Examen,fecha,01.01.1801,");
    EXPECT_THAT(exported().rows.back(), ElementsAre("año", "", "", "35", "1"));

    // VARIABLE_D keeps AÑO from the first play. With E_D alone, the range of employees ends where
    // it starts.
    print("set GLO:VARIABLE_H AÑO\nset GLO:RANGEMP 1\nset GLO:E_D 2");
    EXPECT_THAT(lines(), Contains("Del: 2 Al: 2"));
    EXPECT_THAT(fileLines("out.vut"), ElementsAre(StartsWith("Díaz Ana,2,AÑO"), StartsWith("Díaz Ana,2,año")));
}

TEST_P(EmployeeVariables, PeriodsAndConceptsComposeTheRangeOfNamesWithinOnePayroll) {
    // From 2023/12/02 to 2024/03/01: 20231201 is one period too early, 20240302 one too late, and
    // 2021 is another additional concept.
    print(decemberToMarch + additionalConcept);
    EXPECT_THAT(fileLines("out.vut"),
                ElementsAre("Peña Luz,1,1010202020231202,,,50.5,", "Peña Luz,1,1010202020240102,,,x,",
                            "Díaz Ana,2,1010202020240301,,,7,"));
}

TEST_P(EmployeeVariables, TheSpecialReportAddsFourContributionsAcrossTheNewYear) {
    sql(R"(INSERT INTO MLQ (EMPLEADO, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, CONCEPTO, VALOR) VALUES
               ('1', '01', '01', '2023', '12', '02', '1010', 100), ('1', '01', '01', '2023', '12', '02', '3030', 15),
               ('1', '01', '01', '2023', '12', '02', '3030', 5),
               ('1', '01', '01', '2023', '12', '02', '4040', 3), ('1', '01', '01', '2024', '01', '02', '1010', -10),
               ('2', '02', '01', '2024', '03', '01', '1010', 9000))");
    print(decemberToMarch + additionalConcept + "set GLO:INFORMEESP 1");
    // For 2023/12/02, 100 + 50.50 + (15 + 5) + 3 = 173.50. In 2024/01/02 the text "x" counts as
    // nothing beside -10, so employee 1 totals 163.50; with the 7 of employee 2 the report comes
    // to 170.50. The 9000 of employee 2 was posted in payroll 02 and is not added.
    EXPECT_THAT(bodyLines(), ElementsAre("Empleado: 1 Peña Luz",                                               //
                                         "1010 | 100.00 | 2020 | 50.50 | 3030 | 20.00 | 4040 | 3.00 | 173.50", //
                                         "-10.00 | 2020 | -10.00",                                             //
                                         "Total Empleado : | 90.00 | 50.50 | 20.00 | 3.00 | 163.50",           //
                                         "Empleado: 2 Díaz Ana",                                               //
                                         "2020 | 7.00 | 7.00",                                                 //
                                         "Total Empleado : | 7.00 | 7.00",                                     //
                                         "Total General : | 90.00 | 57.50 | 20.00 | 3.00 | 170.50"));
    // An amount fills 15 characters with zeros in front, and a minus sign takes the place of one
    // zero.
    EXPECT_EQ(fileLines("out.vut").at(1), "1,Peña Luz,,-00000000010.00,2020,000000000000.00,,000000000000.00,,"
                                          "000000000000.00,-00000000010.00,");
}

TEST_P(EmployeeVariables, AnIncompleteSelectionIsRefused) {
    // In turn: nothing chosen, a range of employees without an employee, and periods without the
    // additional concepts.
    for (const Text& options : {Text{}, byName + "set GLO:RANGEMP 1\n", decemberToMarch}) {
        play("open GRAV:WINRPTEMV\n" + options + "press Informe\nclose");
        EXPECT_THAT(messages(), ElementsAre("Dilegencie campos de Pantalla")) << options;
    }
}

TEST_P(EmployeeVariables, ARestrictedUserSeesNoVariableOfAHiddenEmployee) {
    // AND binds tighter than OR in SQL, so this filter has to be kept together as one condition
    // when joined to others. Employee 3 passes it but has no variable between the two names, which
    // leaves the two lines of employee 2.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''2'' OR EMP.EMPLEADO = "
        "''3''')");
    print(byName);
    EXPECT_THAT(fileLines("out.vut"), ElementsAre(StartsWith("Díaz Ana"), StartsWith("Díaz Ana")));
}

} // namespace
} // namespace plov
