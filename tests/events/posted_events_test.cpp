/*
 * Checks the listings of overtime, garnishments and loans that the events window draws from posted
 * movements. SetUp stores the concepts with the marks that sort them into these kinds, post adds
 * movements to one payroll period, and print asks the window for that same period and sends the
 * report to all outputs. The period is written out in SetUp, post and print alike, so a change to
 * one must be made in all three.
 */
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class PostedEvents : public Scenario {
protected:
    void SetUp() override {
        // EM alone carries a POL_PERIOD and PR alone a MOD_PREST, which set garnishments and loans
        // apart from the other concepts. EXTR gives HE a minus sign and 50 percent and ES 0
        // percent, so a listing that applied them would show other amounts than those posted.
        sql(R"(
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO) VALUES ('01', '01', '2024', '03', '01');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES
                ('1', 'Peña', 'Luz'), ('2', 'Díaz', 'Ana'), ('3', 'Díaz', 'Ana');
            INSERT INTO CPT (CONCEPTO, DESCRIPCION, POL_PERIOD, MOD_PREST) VALUES
                ('HE', 'Extra', '', ''), ('ES', 'Especie', '', ''), ('EM', 'Embargo', 'LQ027', ''),
                ('PR', 'Préstamo', '', 'S');
            INSERT INTO AGC (AGRUPACION) VALUES ('EXTR');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES ('EXTR', 'HE', '-', 50), ('EXTR', 'ES', '+', 0);
            INSERT INTO VCP (CONCEPTO, IDVARIABLE, DATO) VALUES ('ES', 'Rpt:Especie', 's'))");
    }

    /// Rows of (employee, department, concept, state, loan, hours, value) in March's first period.
    void post(const Text& rows) {
        // The UPDATE has no condition, so it stamps the period on all rows of the table, not just
        // the new ones. The rows must be bare value lists, since they are pasted between the two
        // statements.
        sql("INSERT INTO MLQ (EMPLEADO, DPTO, CONCEPTO, ESTADO, N_PRESTAMO, HORAS, VALOR) VALUES " + rows +
            "; UPDATE MLQ SET TIPO_NOM = '01', CLASE_NOM = '01', ANO = '2024', MES = '03', PERIODO = '01'");
    }

    void print(const Text& options, const Text& classification = {}) {
        // The options go in before Informe is pressed, while the classification answers the steps
        // that come after it.
        play("open PLOV:CATNOVEDADES\n" + options + R"(
              set GLO:TIPO_NOM 01
              set GLO:MES 03
              set GLO:PRD 01
              set GLO:ANO 2024
              press Informe
              )" +
             classification + steps::goOn + steps::toAllOutputs + "close");
    }
};
PLOV_ON_EACH_DATABASE(PostedEvents);

TEST_P(PostedEvents, OvertimeIsListedAsPostedWithTotalsByEmployeeAndBreak) {
    // Employees 2 and 3 share a name and must still get separate totals. HE in state 1 or 2 is
    // left out, but ES in state 2 is listed; ES is the concept with the variable Rpt:Especie. EM
    // is not in EXTR, and department C lies outside the range A to B.
    post(R"(('2', 'A', 'HE', '', '', 2, 1000.505), ('3', 'A', 'HE', '', '', 1, 500), ('2', 'A', 'ES', '2', '', 0, 20),
            ('2', 'A', 'HE', '2', '', 9, 9000), ('2', 'A', 'HE', '1', '', 9, 9000), ('2', 'A', 'EM', '', '', 0, 9000),
            ('1', 'B', 'HE', '', '', 8, 1234.5), ('1', 'C', 'HE', '', '', 9, 9000))");
    print("set GLO:TIPDAT Extras\nset GLO:COD_APE Apellido\nset GLO:AGRUPA EXTR", steps::level("Depto", 1, "A", "B"));

    // Totals add the posted values and round when printed: 1000.505 + 20 = 1020.505 shows as
    // 1,020.51, and with the 500 of employee 3 department A comes to 1,520.51.
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A",                          //
                                         "2 Díaz Ana",                                //
                                         "ES | Especie | 0.00 | 20.00",               //
                                         "HE | Extra | 2.00 | 1,000.51",              //
                                         "Total Empleado Díaz Ana | 2.00 | 1,020.51", //
                                         "3 Díaz Ana",                                //
                                         "HE | Extra | 1.00 | 500.00",                //
                                         "Total Empleado Díaz Ana | 1.00 | 500.00",   //
                                         "Total A | 3.00 | 1,520.51",                 //
                                         "Departamento : B",                          //
                                         "1 Peña Luz",                                //
                                         "HE | Extra | 8.00 | 1,234.50",              //
                                         "Total Empleado Peña Luz | 8.00 | 1,234.50", //
                                         "Total B | 8.00 | 1,234.50"));
    // The text file carries the plain number, without the thousands separator and fixed decimals
    // of the printed page.
    EXPECT_EQ(fileLines("out.vut").back(), "1,Peña Luz,HE,Extra,8,1234.5,");
    EXPECT_THAT(exported().rows.back(), ElementsAre("1", "Peña Luz", "HE", "Extra", "8", "1234.5", "0", "0", "0"));
}

TEST_P(PostedEvents, GarnishmentsAndLoansGoByTheirConcept) {
    // The HE row has a loan number but is no loan concept, and the last PR row has no loan number,
    // so neither may appear among the loans. P2 is posted before P1 to show that the listing puts
    // them in order.
    post(R"(('1', '', 'EM', '', '', 0, 300), ('2', '', 'EM', '', '', 0, 45.5), ('1', '', 'HE', '', 'P0', 0, 9000),
            ('1', '', 'PR', '', 'P2', 0, 20), ('1', '', 'PR', '', 'P1', 0, 10), ('1', '', 'PR', '', '', 0, 9000))");

    print("set GLO:TIPDAT Embargos");
    EXPECT_THAT(bodyLines(), ElementsAre("1 | Peña Luz | EM | Embargo | 300.00", "2 | Díaz Ana | EM | Embargo | 45.50",
                                         "Total | 345.50"));

    print("set GLO:TIPDAT Prestamos");
    EXPECT_THAT(fileLines("out.vut"), ElementsAre("1,Peña Luz,PR,Préstamo,P1,10,", "1,Peña Luz,PR,Préstamo,P2,20,"));
}

TEST_P(PostedEvents, ARestrictedUserSeesNoMovementOfAHiddenEmployee) {
    post("('1', '', 'EM', '', '', 0, 300), ('2', '', 'EM', '', '', 0, 45.5), ('3', '', 'EM', '', '', 0, 7)");
    // As the filter is an OR, it has to hold as a whole beside the report's own conditions.
    // Employee 1's 300 must be missing from the lines and from the total, 45.5 + 7 = 52.50.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''2'' OR EMP.EMPLEADO = "
        "''3''')");
    print("set GLO:TIPDAT Embargos");
    EXPECT_THAT(bodyLines(), ElementsAre(StartsWith("2 |"), StartsWith("3 |"), "Total | 52.50"));
}

} // namespace
} // namespace plov
