/*
 * Checks the report that bills payroll cost by cost centre, with a base, benefits and support
 * amount for each employee. SetUp loads movement whose results can be worked out by hand, filledIn
 * completes the selection window, and print sends the report to every output so that the page,
 * text file and export can be compared. A test changes the outcome by adding a row filter before
 * printing or by appending steps that overwrite a field.
 */
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class BillingSupport : public Scenario {
protected:
    // Cost centre "1" with employee "23" and "12" with "3" read alike when they are run together.
    void SetUp() override {
        // OGR keeps cost centre codes in its OFICIO column. Only 1 and 12 are under the value X
        // that the script asks for, so the 9000 booked to centre 9 stays out. In the grouping BASE
        // the sign decides whether a concept adds or subtracts and PORCENT how much of it counts;
        // SIN has no sign and CERO has zero percent, so neither may reach the base. REL_ESPECIAL
        // makes employees 3 and 4, whose REL_LABORAL is E, the special case for benefits.
        sql(R"(
            INSERT INTO TNM (TIPO_NOM) VALUES ('01');
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO) VALUES ('01', '01', '2024', '03', '01');
            INSERT INTO VSY (REL_ESPECIAL) VALUES ('E');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, REL_LABORAL) VALUES
                ('23', 'Peña', 'Luz', ''), ('3', 'Díaz', 'Ana', 'E'), ('4', 'Mora', 'Eva', 'E');
            INSERT INTO CCO (CCOSTO, DESCRIPCION, PORCENTAJE, PEP) VALUES ('1', 'Planta', 50, 'P1'), ('12', 'Taller', 40, 'P2');
            INSERT INTO AGR (AGRUPACION) VALUES ('F');
            INSERT INTO OGR (AGRUPACION, DATO, OFICIO) VALUES ('F', 'X', '1'), ('F', 'X', '12'), ('F', 'Y', '9');
            INSERT INTO CPT (CONCEPTO) VALUES ('PRES');
            INSERT INTO AGC (AGRUPACION) VALUES ('BASE'), ('SOST');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
                ('BASE', 'SUEL', '+', 100), ('BASE', 'MENO', '-', 50), ('BASE', 'SIN', '', 100), ('BASE', 'CERO', '+', 0),
                ('SOST', 'AUXI', '+', 100);
            INSERT INTO MLQ (CCOSTO, EMPLEADO, CONCEPTO, VALOR) VALUES
                ('1', '23', 'SUEL', 1001), ('1', '23', 'MENO', 200), ('1', '23', 'SIN', 9000), ('1', '23', 'CERO', 9000),
                ('1', '23', 'AUXI', 30), ('1', '23', 'PRES', 9000), ('9', '23', 'SUEL', 9000),
                ('12', '3', 'SUEL', 2000), ('12', '3', 'PRES', 70), ('12', '4', 'SUEL', 100), ('12', '4', 'PRES', -5);
            UPDATE MLQ SET TIPO_NOM = '01', CLASE_NOM = '01', ANO = '2024', MES = '03', PERIODO = '01')");
    }

    // The text ends with a line break so that a step can be appended directly. A later set of the
    // same field replaces the value given here.
    static inline const Text filledIn = R"(open GRAV:WINFACTNOM
                                           set GLO:AGRUP_CPT_D BASE
                                           set GLO:AGRUP_CPT_H SOST
                                           set GLO:CPT_D PRES
                                           set GLO:FACPRES 10
                                           set GLO:TIPO_NOM 01
                                           set GLO:ANO_D 2024
                                           set GLO:MES_D 03
                                           set GLO:PRD_D 01
                                           set GLO:DATO_CCO X
                                           set GLO:AGRUP_CCO F
                                           )";

    void print() { play(filledIn + "press Informe\n" + steps::toAllOutputs + "close"); }
};
PLOV_ON_EACH_DATABASE(BillingSupport);

TEST_P(BillingSupport, BenefitsGoByTheCostCentreOrForTheSpecialRelationByTheFactor) {
    print();
    // Employee 23 has a base of 1001 - 50 % of 200 = 901, and benefits of 50 % of that, 450.5,
    // printed as 451; the 9000 in PRES is ignored. Employee 3 has the special relation, so the
    // factor of 10 gives 200 and the 70 in PRES is added, making 270. Employee 4 gets 10, because
    // the negative PRES of -5 is not taken off.
    EXPECT_THAT(bodyLines(), ElementsAre("CODIGO DEL CENTRO DE COSTOS: 1 Planta | PEP : P1 | 50.000 %",  //
                                         "23 | Peña Luz | 901 | 451 | 30 | 1,382",                       //
                                         "TOTAL CENTRO DE COSTO: | 901 | 451 | 30 | 1,382",              //
                                         "CODIGO DEL CENTRO DE COSTOS: 12 Taller | PEP : P2 | 50.000 %", //
                                         "3 | Díaz Ana | 2,000 | 270 | 0 | 2,270",                       //
                                         "4 | Mora Eva | 100 | 10 | 0 | 110",                            //
                                         "TOTAL CENTRO DE COSTO: | 2,100 | 280 | 0 | 2,380"));
    EXPECT_EQ(fileLines("out.vut").at(1), "CENTRO DE RESPONSABILIDAD :,12,Taller,PEP :,P2,000000000000050,%,3,Díaz Ana,"
                                          "000000000002000,000000000000070,000000000000000,000000000002270,");
    EXPECT_THAT(exported().rows.at(1), ElementsAre("12", "3", "Díaz Ana", "2000", "270", "0", "2270"));
}

TEST_P(BillingSupport, AHiddenEmployeeHasNoLine) {
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''4''')");
    print();
    // Centre 1 has no visible employee left and loses its heading and total as well; the total of
    // centre 12 falls to the 110 of employee 4.
    EXPECT_THAT(bodyLines(), ElementsAre(HasSubstr("Taller"), "4 | Mora Eva | 100 | 10 | 0 | 110", EndsWith("| 110")));
}

TEST_P(BillingSupport, AMissingFieldOrFactorIsRefused) {
    // Each step spoils one field of an otherwise complete window: a factor of zero, then two
    // fields emptied by a set without a value.
    for (const Text step : {"set GLO:FACPRES 0", "set GLO:DATO_CCO", "set GLO:MES_D"}) {
        play(filledIn + step + "\npress Informe\nclose");
        EXPECT_THAT(messages(), ElementsAre("Debe Indicar Campos de Pantalla")) << step;
    }
}

} // namespace
} // namespace plov
