#include "dictionary/context.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

/// Luz works full time and Ana half time; Eva has left.
class Listings : public Scenario {
protected:
    void SetUp() override {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240), ('00', 0, 0, 0);
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO FSL (COD_FACTOR, FACTOR) VALUES ('F', 0.25);
            INSERT INTO CCO (CCOSTO, DESCRIPCION) VALUES ('C1', 'Planta');
            INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, TIPO_NOM, JORNADA, ESTADO, DPTO, CCOSTO) VALUES
                ('1', 'D1', 'Peña', 'Luz', '01', '', '', 'a', 'C1'), ('2', 'D2', 'Díaz', 'Ana', '01', 'M', '', 'a', ''),
                ('3', 'D3', 'Mora', 'Eva', '01', '', 'R', 'b', ''))");
    }

    void printMarch(const Text& kind, const Text& options = {}, const Text& classification = {}) {
        play("open PLOV:CATNOVEDADES\nset GLO:F_D 01.03.2024\nset GLO:F_H 31.03.2024\nset GLO:TIPDAT " + kind + '\n' +
             options + "\npress Informe\n" + classification + steps::goOn + steps::toAllOutputs + "close");
    }

    void printTransfers(const Text& from, const Text& to) {
        play("open PLOV:CATNOVEDADES\nset GLO:TIPDAT Traslados\nset GLO:PERMES " + from + "\nset GLO:PERMESH " + to +
             "\npress Informe\npress Cancelar\n" + steps::toTextFile + "press Cerrar\nclose");
    }

    /// Those columns of the export, counted from 1.
    Lines cells(std::initializer_list<std::size_t> columns) const {
        Lines shown;
        for (const Lines& row : exported().rows) {
            Lines chosen;
            for (const std::size_t column : columns) chosen.push_back(row.at(column - 1));
            shown.push_back(join(chosen, "|"));
        }
        return shown;
    }

    const Text byDepartment = steps::level("Depto", 1, "a", "b");
    const Text withTerminated = "set GLO:RETIRADOS 1";
};
PLOV_ON_EACH_DATABASE(Listings);

TEST_P(Listings, AbsencesAreTotalledByEmployeeBreakAndPage) {
    sql(R"(INSERT INTO APE (EMPLEADO, N_AUSENCIA, F_INI, HORAS, ACUM_PAG) VALUES
        ('1', 'A2', '2024-03-10', 12, 16), ('1', 'A1', '2024-03-01', 6, 2.5), ('3', 'A3', '2024-03-31', 17, 0))");
    printMarch("Ausencias", {}, byDepartment);
    EXPECT_THAT(bodyLines(), ElementsAre("EMP:Dpto a Departamento : a",                       //
                                         "1 | Peña Luz | C1 Planta",                          //
                                         "A1 | 01.03.2024 | 01.03.2024 | 6.00 | 2.50 | 3.50", //
                                         "A2 | 10.03.2024 | 11.03.2024 | 12.00 | 16.00 | -4.00",
                                         "Total Peña Luz | 18.00 | 18.50 | -0.50",         //
                                         "Total Departamento : a | 18.00 | 18.50 | -0.50", //
                                         "EMP:Dpto b Departamento : b",                    //
                                         "3 | Mora Eva",                                   //
                                         "A3 | 31.03.2024 | 02.04.2024 | 17.00 | 0.00 | 17.00",
                                         "Total Mora Eva | 17.00 | 0.00 | 17.00",         //
                                         "Total Departamento : b | 17.00 | 0.00 | 17.00", //
                                         "Total General | 35.00 | 18.50 | 16.50"));
    EXPECT_EQ(fileLines("out.vut").at(2),
              "a,Departamento : a,1,Peña Luz,A2,10.03.2024,000000000012.00,000000000016.00,-00000000004.00,");
}

TEST_P(Listings, AnAbsenceIsSelectedByFullTimeDaysAndEndsByTheEmployeesOwn) {
    sql(R"(
        UPDATE EMP SET F_ULT_SALAR = '2024-01-01';
        UPDATE EMP SET TIPO_NOM = '00' WHERE EMPLEADO = '3';
        INSERT INTO EMP (EMPLEADO, TIPO_NOM) VALUES ('4', '??');
        INSERT INTO HSL (CNSHSL, EMPLEADO, F_AUMENTO, COD_FACTOR) VALUES
            (1, '1', '2023-01-01', 'F'), (2, '2', '2024-01-01', 'F');
        INSERT INTO APE (EMPLEADO, N_AUSENCIA, F_INI, HORAS) VALUES
            ('1', 'spans', '2024-02-27', 400), ('1', 'before', '2024-02-28', 16), ('1', 'ends in', '2024-02-29', 9),
            ('1', 'after', '2024-04-01', 0), ('2', 'before', '2024-02-28', 16), ('2', 'ends in', '2024-02-29', 40),
            ('3', 'before', '2024-02-29', 80), ('3', 'no hours', '2024-03-05', 8), ('4', 'no type', '2024-03-06', 8))");
    printMarch("Ausencias");
    // Ana's day has 8 x 0.5 x 0.25 = 1 hour.
    EXPECT_THAT(cells({4, 7, 9}),
                ElementsAre("1|ends in|2024-03-01", "2|ends in|2024-04-08", "3|no hours|", "4|no type|"));
}

TEST_P(Listings, VacationsWithEitherEndInsideGoByNameWithinTheirBreak) {
    sql(R"(INSERT INTO VAC (EMPLEADO, ANO, CNS, F_SAL_R, F_REG_R, DIAS_VAC, DIAS_DIN, ESTADO, TIPO_VAC) VALUES
        ('1', 2024, 1, '2024-03-31', '2024-04-10', 8, 0, 'L', '1'), ('1', 2024, 2, '2024-02-20', '2024-03-01', 7, 3, 'L', ''),
        ('2', 2023, 1, '2024-03-04', '2024-03-06', 2, 1, 'L', '0'), ('2', 2024, 1, '2024-02-20', '2024-04-10', 40, 0, 'L', ''),
        ('2', 2024, 2, '2024-03-11', '2024-03-13', 50, 0, '', ''), ('3', 2024, 1, '2024-03-18', '2024-03-23', 5, 0, 'L', ''))");
    printMarch("Vacaciones", "set GLO:SALTO 1", byDepartment);
    EXPECT_THAT(bodyLines(),
                ElementsAre("EMP:Dpto a Departamento : a",
                            "2 | Díaz Ana | 2023 | 1 | 04.03.2024 | 06.03.2024 | 2 | 1 | Legal",
                            "1 | Peña Luz | 2024 | 2 | 20.02.2024 | 01.03.2024 | 7 | 3 | Legal",
                            "1 | Peña Luz | 2024 | 1 | 31.03.2024 | 10.04.2024 | 8 | 0 | Extralegal",
                            "a Departamento : a | 17 | 4", "Total General | 17 | 4", "EMP:Dpto b Departamento : b",
                            "3 | Mora Eva | 2024 | 1 | 18.03.2024 | 23.03.2024 | 5 | 0 | Legal",
                            "b Departamento : b | 5 | 0", "Total General | 22 | 4"));
    EXPECT_EQ(fileLines("out.vut").front(), "2,Díaz Ana,2023,1,,,04.03.2024,06.03.2024,1,2,");
}

// Another program writing the same tables may store a blank state as blanks; ours stores it trimmed.
TEST_P(Listings, AVacationWhoseStateHoldsOnlyBlanksIsNotTaken) {
    sql(R"(INSERT INTO VAC (EMPLEADO, ANO, CNS, F_SAL_R, F_REG_R, DIAS_VAC, ESTADO) VALUES
        ('1', 2024, 1, '2024-03-04', '2024-03-06', 2, ''), ('1', 2024, 2, '2024-03-11', '2024-03-13', 3, ' '),
        ('1', 2024, 3, '2024-03-18', '2024-03-20', 4, '   '), ('1', 2024, 4, '2024-03-25', '2024-03-27', 5, 'L'))");
    printMarch("Vacaciones");
    EXPECT_THAT(bodyLines(), ElementsAre("1 | Peña Luz | 2024 | 4 | 25.03.2024 | 27.03.2024 | 5 | 0 | Legal", "5 | 0",
                                         "Total General | 5 | 0"));
}

TEST_P(Listings, DisabilityLeaveMustLieWhollyInsideUnlessThereIsNoFirstDate) {
    sql(R"(INSERT INTO INE (EMPLEADO, N_INCAPC, F_INI, F_FIN) VALUES
        ('1', 'spans', '2024-02-20', '2024-04-10'), ('1', 'ends in', '2024-02-25', '2024-03-05'),
        ('1', 'whole', '2024-03-01', '2024-03-31'), ('1', 'open', '2024-03-15', NULL),
        ('1', 'starts in', '2024-03-28', '2024-04-04'), ('3', 'left', '2024-03-10', '2024-03-20'))");
    printMarch("Incapacidades");
    EXPECT_THAT(cells({7}), ElementsAre("whole", "open"));
    EXPECT_EQ(bodyLines().back(), "Total Empleado | 2");

    printMarch("Incapacidades", withTerminated + "\nset GLO:F_D");
    EXPECT_THAT(cells({7}), ElementsAre("spans", "ends in", "whole", "open", "starts in", "left"));
}

TEST_P(Listings, EachValueOfADisabilityLineStandsUnderItsTitle) {
    sql(R"(INSERT INTO INC (INCAPC, DESCRIPCION) VALUES ('01', 'General');
        INSERT INTO INE (EMPLEADO, INCAPC, N_INCAPC, D_INCAPC, F_INI, F_FIN, FECHA_ANT, TIPO_I, FINIR, FFINR, COD_ENF,
                         GRUPO_ENF, ESTADO)
        VALUES ('1', '01', 'N7', 9, '2024-03-02', '2024-03-03', '2024-01-04', 'P', '2024-03-05', '2024-03-06', 'J06', 'J', 'L'))");
    printMarch("Incapacidades", {}, byDepartment);
    EXPECT_THAT(fileLines("out.vut"),
                ElementsAre("Campo Rompimiento,Rompimiento,Descripcion Rompimiento,Empleado,Apellidos y Nombres,"
                            "Incapacidad,Descripcion,Numero,Días Incapacidad,Fecha Inicial,Fecha Final,Fecha Anterior,"
                            "Tipo,Fecha Inicial,Fecha Final,Enfermedad,Grupo,Estado,",
                            "EMP:Dpto,a,Departamento : a,1,Peña Luz,01,General,N7,000000000000009,02.03.2024,"
                            "03.03.2024,04.01.2024,P,05.03.2024,06.03.2024,J06,J,L,"));
}

TEST_P(Listings, RaisesShowTheLastChangeWithItsFactors) {
    sql(R"(
        UPDATE EMP SET F_ULT_SALAR = '2024-03-31';
        INSERT INTO EMP (EMPLEADO, TIPO_NOM, F_ULT_SALAR) VALUES ('4', '00', '2024-03-01'), ('5', '01', '2024-04-01');
        INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HSL:TIPO_INTEGRAL', 'D');
        INSERT INTO TMT (COD_MOTIVO, MOTIVO) VALUES ('02', 'Anual');
        INSERT INTO HSL (CNSHSL, EMPLEADO, F_AUMENTO, SALARIO, FACT_PREST, COD_FACTOR, IND_JORNADA, COD_MOTIVO) VALUES
            (1, '1', '2024-03-10', 9, 0, '', 0, ''), (2, '1', '2024-03-31', 500, 30, '', 0, '02'),
            (3, '2', '2024-03-31', 1200, 0, 'F', 0, '??'), (4, '2', '2024-03-31', 1200, 0, 'F', 1, ''),
            (5, '3', '2024-03-31', 9, 0, '', 0, ''), (6, '4', '2024-03-01', 70, 0, '', 0, ''),
            (7, '5', '2024-03-15', 9, 0, '', 0, ''), (8, '5', '2024-04-01', 9, 0, '', 0, ''))");
    printMarch("Incrementos Salar");
    EXPECT_THAT(bodyLines(), ElementsAre("1 | Peña Luz | 31.03.2024 | 384.62 | 769.23 | 02 | Anual | 1",
                                         "2 | Díaz Ana | 31.03.2024 | 300.00 | 300.00 | ?? | 1",
                                         "2 | Díaz Ana | 31.03.2024 | 150.00 | 300.00 | 1",
                                         "4 | 01.03.2024 | 70.00 | 0.00 | 1", //
                                         "Total Empleados | 4", "Total General | 4"));
    EXPECT_EQ(fileLines("out.vut").front(), ",1,Peña Luz,31.03.2024,000000000000385,000000000769.23,02,Anual,");
}

TEST_P(Listings, HiresShowTheLatestDatesInsideTheRangeOfAnyPeriod) {
    sql(R"(
        UPDATE EMP SET F_ANTIGUEDAD = '2024-03-20', F_INGRESO = '2010-01-01', SEXO = 'F' WHERE EMPLEADO = '1';
        UPDATE EMP SET F_ANTIGUEDAD = '2024-03-25', F_INGRESO = '2024-03-02' WHERE EMPLEADO = '2';
        UPDATE EMP SET F_ANTIGUEDAD = '2020-01-01', F_RETIRO = '2024-03-31' WHERE EMPLEADO = '3';
        INSERT INTO EMP (EMPLEADO, DPTO, F_ANTIGUEDAD) VALUES ('4', 'a', '2024-06-01'), ('5', 'a', '2024-06-01');
        INSERT INTO EMR (EMPLEADO, F_ANTIGUEDAD, F_RETIRO) VALUES
            ('1', '2010-01-01', '2024-03-05'), ('2', '2024-03-02', '2024-03-08'), ('2', '2024-03-10', '2024-03-12'),
            ('3', '2020-01-01', '2024-03-31'), ('4', '2024-03-01', '2024-04-30'), ('5', '2024-02-01', '2024-04-30'))");
    withContext([](Context& run) { run.GLO.CLASIFICA = "Oficio"; });

    printMarch("Ingresos y Retiros", withTerminated + "\nset GLO:COD_APE Apellido", byDepartment);
    EXPECT_THAT(fileLines("out.vut"), ElementsAre("a,,1,Peña Luz,20.03.2024,05.03.2024,,", //
                                                  "a,,2,Díaz Ana,25.03.2024,12.03.2024,,", //
                                                  "a,,4,,01.03.2024,,,",                   //
                                                  "b,,3,Mora Eva,,31.03.2024,R,"));
    EXPECT_THAT(bodyLines(), IsSupersetOf({"Total Empleados : 3", "Total Empleados : 1", "Total General 4"}));
    EXPECT_THAT(cells({4, 6, 10}), ElementsAre("1|2010-01-01|F", "2|2024-03-02|", "4||", "3||"));
    withContext([](Context& run) { EXPECT_EQ(run.GLO.CLASIFICA, "Oficio"); });

    printMarch("Ingresos y Retiros", "set GLO:RETIRADOS 0");
    EXPECT_THAT(cells({4}), ElementsAre("1", "2", "4"));
}

TEST_P(Listings, TransfersShowTheLatestEnrolmentOfTheirService) {
    sql(R"(
        INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('9', 'D1', 'Peña de Gil', 'Luz');
        INSERT INTO PSS (COD_TRASLADO) VALUES ('TRA');
        INSERT INTO ESS (EMP_SS, NOMBRE) VALUES ('E1', 'Uno'), ('E2', 'Dos');
        INSERT INTO ESE (DOCTO_IDENT, SERVICIO, EMP_SS, F_VIGENCIA) VALUES
            ('D1', '01', 'E2', '2024-02-01'), ('D1', '01', 'E1', '2020-01-01'), ('D1', '01', 'E3', NULL),
            ('D3', '02', 'E1', '2024-01-01');
        INSERT INTO NVS (DOCTO_IDENT, SERVICIO, EMP_SS, COD_NOVEDAD, ANO, MES, F_INI, SALARIO) VALUES
            ('D1', '01', 'E1', 'TRA', '2024', '02', '2024-02-01', 1500.5), ('D3', '01', 'E0', 'TRA', '2023', '12', NULL, 7),
            ('D2', '01', 'E1', 'TRA', '2023', '11', NULL, 0), ('D2', '01', 'E1', 'TRA', '2024', '03', NULL, 0),
            ('D2', '01', 'E1', 'ING', '2024', '01', NULL, 0))");
    printTransfers("202312", "202402");
    const Text missing = "NO EXISTE NOVEDAD DE LA NUEVA ADMINISTRA";
    EXPECT_THAT(bodyLines(), ElementsAre("D3 | Mora Eva | TRA | 7.00 | E0 | " + missing + " | 01.01.2024",
                                         "D1 | Peña Luz | TRA | 1,500.50 | E1 Uno | E2 Dos | 01.02.2024",
                                         "Total de Empleados con Anomalias :"));
    EXPECT_EQ(fileLines("out.vut").back(),
              concat(Date::of(2024, 2, 1), ",000000001500.50,D1,Peña Luz,TRA,E2 Dos,E1 Uno,"));

    // The document is not a way round the restriction.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''9''')");
    printTransfers("202312", "202402");
    EXPECT_THAT(fileLines("out.vut"), ElementsAre(HasSubstr(",D1,Peña de Gil Luz,")));
}

TEST_P(Listings, ARestrictedUserSeesNoEventOfAHiddenEmployee) {
    sql(R"(
        UPDATE EMP SET F_ULT_SALAR = '2024-03-10', F_ANTIGUEDAD = '2024-03-10';
        INSERT INTO HSL (CNSHSL, EMPLEADO, F_AUMENTO) VALUES (1, '1', '2024-03-10'), (2, '2', '2024-03-10');
        INSERT INTO EMR (EMPLEADO, F_RETIRO) SELECT EMPLEADO, F_ANTIGUEDAD FROM EMP;
        INSERT INTO APE (EMPLEADO, F_INI) SELECT EMPLEADO, F_ANTIGUEDAD FROM EMP;
        INSERT INTO INE (EMPLEADO, F_INI) SELECT EMPLEADO, F_ANTIGUEDAD FROM EMP;
        INSERT INTO VAC (EMPLEADO, F_SAL_R, ESTADO) SELECT EMPLEADO, F_ANTIGUEDAD, 'L' FROM EMP;
        INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.JORNADA = ''M'' OR EMP.DPTO = ''z'''))");
    for (const Text kind : {"Ausencias", "Vacaciones", "Incapacidades", "Incrementos Salar", "Ingresos y Retiros"}) {
        printMarch(kind);
        EXPECT_THAT(cells({4}), ElementsAre("2")) << kind;
    }
}

TEST_P(Listings, TheWindowOpensOnDisabilityLeaveAndAPickedStartFillsABlankEnd) {
    play(R"(open PLOV:CATNOVEDADES
            press ?Button3
            press Aceptar
            set GLO:TIPDAT Traslados
            press ?Button7
            press Aceptar
            close)");
    withContext([](Context& run) {
        EXPECT_EQ(run.GLO.F_H, Date::of(2024, 12, 31));
        EXPECT_EQ(run.GLO.PERMESH, "202412");
    });
    play("open PLOV:CATNOVEDADES\npress Informe\npress Cancelar\npress Cancelar\nclose");
    EXPECT_TRUE(entered("PLOV:RPTINE"));
}

} // namespace
} // namespace plov
