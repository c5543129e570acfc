#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class AccumulatedValues : public Scenario {
protected:
    // Peña's dates are older than the calendar. Díaz 2 was hired in January and again in February.
    void SetUp() override {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM) VALUES ('01');
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, TIPOPERIODO, F_INI, F_FIN) VALUES
                ('01', '01', '2023', '12', '01', 'N', '2023-12-01', '2023-12-31'),
                ('01', '01', '2024', '01', '01', '', '2024-01-01', '2024-01-31'),
                ('01', '01', '2024', '02', '01', 'N', '2024-02-01', '2024-02-29'),
                ('01', '01', '2024', '02', '02', 'D', '2024-02-01', '2024-02-29');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, DPTO, CCOSTO, TIPO_NOM, CLASE_NOM, F_INGRESO, F_ANTIGUEDAD) VALUES
                ('1', 'Peña', 'Luz', 'B', 'C1', '01', '01', '2010-05-01', '2010-05-01'),
                ('2', 'Díaz', 'Ana', 'A', 'C2', '01', '01', '2024-01-31', '2024-02-10'),
                ('3', 'Díaz', 'Ana', 'B', 'C3', '01', '01', NULL, NULL);
            INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO) VALUES
                ('E1', 'Sueldo', '1'), ('E2', 'Prima', '1'), ('D1', 'Salud', '2'), ('D2', 'Cuota', '2'))");
    }

    /// Rows of (employee, concept, year, month, period, hours, value), dated at their period's end. FECHA, which
    /// nothing reads, stays empty.
    void accumulate(const Text& rows) {
        sql("INSERT INTO ACU (EMPLEADO, CONCEPTO, ANO, MES, PERIODO, HORAS, VALOR) VALUES " + rows + R"(;
             UPDATE ACU SET TIPO_NOM = '01', CLASE_NOM = '01', F_P =
                 (SELECT F_FIN FROM CPR WHERE CPR.ANO = ACU.ANO AND CPR.MES = ACU.MES AND CPR.PERIODO = ACU.PERIODO))");
    }

    /// The window on 2024's periods.
    static inline const Text opened = R"(open PLOV:WINRPTACU
                                         set GLO:TIPO_NOM 01
                                         set GLO:ANO_D 2024
                                         set GLO:MES_D 01
                                         set GLO:PRD_D 01
                                         set GLO:MES_H 02
                                         set GLO:PRD_H 02
                                         )";

    void print(const Text& options, const Text& classification = {}) {
        play(opened + options + "\npress Clasificacion\n" + classification + steps::goOn + steps::toAllOutputs +
             "close");
    }

    void accumulateInTwoDepartments() {
        accumulate(R"(('1', 'E1', '2024', '01', '01', 8, 100.005), ('1', 'E1', '2024', '02', '01', 4, 50.005),
                      ('1', 'D1', '2024', '01', '01', 0, 10), ('2', 'E1', '2024', '01', '01', 2, 30),
                      ('3', 'E1', '2024', '02', '01', 1, 7), ('1', 'E1', '2023', '12', '01', 9, 9000))");
    }

    static inline const Text byDepartment = steps::level("Depto", 1, "A", "B");
};
PLOV_ON_EACH_DATABASE(AccumulatedValues);

TEST_P(AccumulatedValues, CompleteByConceptListsEachRowUnderItsBreakAndConcept) {
    accumulateInTwoDepartments();
    print("set GLO:POR Concepto\nset GLO:PORAPELL 1", byDepartment);
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A", "E1 Sueldo",                             //
                                         "2 | Díaz Ana | 2024 01 01 | 2.00 | 30.00 | 0.00 | 30.00",   //
                                         "Total Concepto : Sueldo | 2.00 | 30.00 | 0.00 | 30.00",     //
                                         "Total A | 2.00 | 30.00 | 0.00 | 30.00",                     //
                                         "Departamento : B", "D1 Salud",                              //
                                         "1 | Peña Luz | 2024 01 01 | 0.00 | 0.00 | 10.00 | -10.00",  //
                                         "Total Concepto : Salud | 0.00 | 0.00 | 10.00 | -10.00",     //
                                         "E1 Sueldo",                                                 //
                                         "3 | Díaz Ana | 2024 02 01 | 1.00 | 7.00 | 0.00 | 7.00",     //
                                         "1 | Peña Luz | 2024 01 01 | 8.00 | 100.01 | 0.00 | 100.01", //
                                         "1 | Peña Luz | 2024 02 01 | 4.00 | 50.01 | 0.00 | 50.01",   //
                                         "Total Concepto : Sueldo | 13.00 | 157.02 | 0.00 | 157.02",  //
                                         "Total B | 13.00 | 157.02 | 10.00 | 147.02",                 //
                                         "Gran Total | 15.00 | 187.02 | 10.00 | 177.02"));
    EXPECT_EQ(fileLines("out.vut").back(), "E1,Sueldo,1,Peña Luz,2024,02,01,4,50.01,0,50.01,");
    EXPECT_THAT(exported().rows.back(), ElementsAre("B", "Departamento : B", "E1", "Sueldo", "1", "Peña Luz", "2024",
                                                    "02", "01", "4", "50.01", "0", "0", "50.01"));
}

TEST_P(AccumulatedValues, CompleteByEmployeeTotalsUnknownConceptsApartAsDeductions) {
    accumulate("('2', 'X1', '2024', '01', '01', 0, 5), ('2', 'X2', '2024', '01', '01', 0, 7)");
    print("");
    EXPECT_THAT(bodyLines(), ElementsAre("2 Díaz Ana | Fecha de Antiguedad : 10.02.2024 Fecha de Retiro :", //
                                         "X1", "2024 01 01 | 0.00 | 0.00 | 5.00 | -5.00",                   //
                                         "Total por Concepto : | 0.00 | 0.00 | 5.00 | -5.00",               //
                                         "X2", "2024 01 01 | 0.00 | 0.00 | 7.00 | -7.00",                   //
                                         "Total por Concepto : | 0.00 | 0.00 | 7.00 | -7.00",               //
                                         "Total Empleado Díaz Ana | 0.00 | 0.00 | 12.00 | -12.00",          //
                                         "Gran Total | 0.00 | 0.00 | 12.00 | -12.00"));
}

TEST_P(AccumulatedValues, EachSummaryAddsTheRoundedRowsOfItsOwnKey) {
    accumulateInTwoDepartments();

    print("set GLO:TIPO_INFOR Resumido\nset GLO:POR Concepto\nset GLO:PORAPELL 1", byDepartment);
    EXPECT_THAT(fileLines("out.vut"),
                ElementsAre("E1,Sueldo,2,Díaz Ana,2,30,0,30,", "D1,Salud,1,Peña Luz,0,0,10,-10,",
                            "E1,Sueldo,1,Peña Luz,12,150.02,0,150.02,", "E1,Sueldo,3,Díaz Ana,1,7,0,7,"));

    print("set GLO:TIPO_INFOR Resumido", byDepartment);
    EXPECT_THAT(fileLines("out.vut"),
                ElementsAre("2,Díaz Ana,E1,Sueldo,2,30,0,30,", "3,Díaz Ana,E1,Sueldo,1,7,0,7,",
                            "1,Peña Luz,D1,Salud,0,0,10,-10,", "1,Peña Luz,E1,Sueldo,12,150.02,0,150.02,"));
    EXPECT_THAT(bodyLines(), IsSupersetOf({"E1 | Sueldo | C3 | 1.00 | 7.00 | 0.00 | 7.00",
                                           "Total Empleado Peña Luz | 12.00 | 150.02 | 10.00 | 140.02"}));

    print("set GLO:TIPO_INFOR Totalizado\nset GLO:SALTO 1", byDepartment);
    EXPECT_THAT(exported().rows,
                ElementsAre(ElementsAre("A", "Departamento : A", "E1", "Sueldo", "2", "30", "0", "30"),
                            ElementsAre("B", "Departamento : B", "D1", "Salud", "0", "0", "10", "-10"),
                            ElementsAre("B", "Departamento : B", "E1", "Sueldo", "13", "157.02", "0", "157.02")));
    EXPECT_THAT(pages(), ElementsAre(Contains("Gran Total | 2.00 | 30.00 | 0.00 | 30.00"),
                                     Contains("Gran Total | 15.00 | 187.02 | 10.00 | 177.02")));
}

TEST_P(AccumulatedValues, AGroupingSelectsAndWeighsItsConcepts) {
    sql(R"(INSERT INTO AGC (AGRUPACION) VALUES ('G');
           INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
               ('G', 'D1', '', 0), ('G', 'D2', '+', -10), ('G', 'E1', '-', 50), ('H', 'E2', '+', 100))");
    accumulate(R"(('1', 'D1', '2024', '01', '01', 0, 100), ('1', 'D1', '2024', '02', '01', 0, -40),
                  ('1', 'D2', '2024', '01', '01', 3, 100), ('1', 'D2', '2024', '02', '01', 0, -40),
                  ('1', 'E1', '2024', '01', '01', 8, 200), ('1', 'E2', '2024', '01', '01', 9, 9000))");
    print("set GLO:IND_AGRUPA 1\nset GLO:AGRUP_CPT_D G");
    EXPECT_THAT(fileLines("out.vut"), ElementsAre("1,Peña Luz,D1,Salud,2024,01,01,0,0,-100,-100,",
                                                  "1,Peña Luz,D1,Salud,2024,02,01,0,0,40,-40,",
                                                  "1,Peña Luz,D2,Cuota,2024,01,01,3,0,100,-100,",
                                                  "1,Peña Luz,D2,Cuota,2024,02,01,0,0,-40,40,",
                                                  "1,Peña Luz,E1,Sueldo,2024,01,01,4,-100,0,-100,"));
}

TEST_P(AccumulatedValues, EachPeriodModeSelectsItsPeriods) {
    // Everybody has 1, 10, 100 and 1000 in the four periods, so the digits of a sum tell which were read.
    for (const Text employee : {"'1'", "'2'", "'3'"})
        accumulate(replaceAll(R"((#, 'E1', '2023', '12', '01', 0, 1), (#, 'E1', '2024', '01', '01', 0, 10),
                                 (#, 'E1', '2024', '02', '01', 0, 100), (#, 'E1', '2024', '02', '02', 0, 1000))",
                              "#", employee));
    const struct {
        Text options, afterwards;
        Lines sums;
    } cases[]{
        {"", "", {"1110", "1110", "1110"}},
        {"set GLO:FANTG 1", "", {"110", "100", "110"}},
        {"set GLO:TIP_PROC Fecha Antiguedad", "", {"1111", "1100", "1111"}},
        {"set GLO:TIP_PROC Fecha Ingreso", "", {"1111", "1110", "1111"}},
        {"set GLO:TIP_PROC Fecha\nset GLO:F_D 31.12.2023\nset GLO:F_H 31.01.2024", "", {"11", "11", "11"}},
        {"set GLO:TIP_PROC Seleccion",
         "press Registrar Nomina\nset GLO:MES 02\nset GLO:PRD 01\nset GLO:ANO 2024\npress Aceptar\npress Generación\n",
         {"100", "100", "100"}},
        {"set GLO:TIP_PROC Fecha Ingreso", steps::level("Fecha Antiguedad", 1, "01.01.2024", "10.02.2024"), {"1110"}},
    };
    for (const auto& [options, afterwards, expected] : cases) {
        print("set GLO:TIPO_INFOR Resumido\n" + options, afterwards);
        Lines sums;
        for (const Lines& row : exported().rows) sums.push_back(row.back());
        EXPECT_EQ(sums, expected) << options;
    }
}

TEST_P(AccumulatedValues, AnIncompleteScreenIsRefused) {
    for (const Text step : {"set GLO:ANO_H", "set GLO:CLASE_NOM", "set GLO:TIP_PROC Fecha\nset GLO:IND_AGRUPA 1"}) {
        play(opened + step + "\npress Clasificacion\nclose");
        EXPECT_THAT(messages(), ElementsAre("Debe Indicar Campos de Pantalla")) << step;
    }
}

TEST_P(AccumulatedValues, ASecondRunKeepsTheClassificationAndTheRestriction) {
    accumulateInTwoDepartments();
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO <> ''1''')");
    print("set GLO:TIPO_INFOR Totalizado\npress Clasificacion\n" + steps::level("Depto", 1, "B", "B") + steps::goOn +
          "press Cancelar");
    EXPECT_THAT(fileLines("out.vut"), ElementsAre("E1,Sueldo,1,7,0,7,"));
}

} // namespace
} // namespace plov
