#include "dictionary/context.h"
#include "runtime/page.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class TimeNotWorked : public Scenario {
protected:
    void SetUp() override {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, HRS_DIA) VALUES ('01', 8), ('00', 0);
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('O', 'Cajera');
            INSERT INTO CCO (CCOSTO, DESCRIPCION) VALUES ('C', 'Planta');
            INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Sucursal', 'S1', 'Cali');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, JORNADA) VALUES
                ('A1', 'Peña', 'Luz', '01', ''), ('B1', 'Mora', 'Eva', '00', ''), ('C1', 'Gil', 'Sol', '??', ''),
                ('a1', 'Díaz', 'Ana', '01', 'M');
            UPDATE EMP SET OFICIO = 'O', CCOSTO = 'C', SUC_CIA = 'S9', F_INGRESO = '2010-02-01',
                           F_ANTIGUEDAD = '2011-04-03' WHERE EMPLEADO = 'A1')");
    }

    /// The employee, kind, first and last day of each line.
    Lines leaves() const {
        Lines shown;
        for (const Lines& row : exported().rows) shown.push_back(join({row[0], row[7], row[9], row[8]}, " "));
        return shown;
    }

    const Text openOnMarch = R"(open PLOV:WINNO_LABORADO
                                set GLO:E_D A1
                                set GLO:E_H a1
                                set GLO:FCHINI 01.03.2024
                                set GLO:FCHFNL 31.03.2024
                                )";
    const Text print = "press Imprimir\n" + steps::toAllOutputs;
    const Text classify = "press Indicar Clasificacion\n";
};
PLOV_ON_EACH_DATABASE(TimeNotWorked);

TEST_P(TimeNotWorked, ListsWhatOverlapsThePeriod) {
    sql(R"(
        INSERT INTO INE (EMPLEADO, FINIR, FFINR) VALUES
            ('A1', '2024-02-01', '2024-02-29'), ('A1', '2024-02-01', '2024-04-30'), ('A1', '2024-03-31', '2024-04-02'),
            ('A1', '2024-04-01', '2024-04-02'), ('Z', '2024-02-20', '2024-03-01');
        INSERT INTO APE (EMPLEADO, FINIR, HORAS) VALUES
            ('A1', '2024-03-10', 4), ('A1', '2024-02-28', 16), ('A1', '2024-02-28', 20), ('A1', '2024-04-01', 8),
            ('a1', '2024-02-28', 16), ('B1', '2024-02-29', 80), ('B1', '2024-03-05', 8), ('C1', '2024-03-05', 8);
        INSERT INTO VAC (EMPLEADO, F_SAL_R, FREGR, ESTADO) VALUES
            ('A1', '2024-02-20', '2024-03-01', 'L'), ('A1', '2024-03-04', '2024-03-08', ''),
            ('A1', '2024-04-01', '2024-04-08', 'L'), ('A1', '2024-02-20', '2024-02-29', 'L'))");
    play(openOnMarch + print + "close");
    EXPECT_THAT(leaves(), ElementsAre("A1 Incapacidad 01.02.2024 30.04.2024", "A1 Incapacidad 31.03.2024 02.04.2024",
                                      "A1 Ausencia 28.02.2024 01.03.2024", "A1 Ausencia 10.03.2024 10.03.2024",
                                      "A1 Vacaciones 20.02.2024 29.02.2024", "B1 Ausencia 05.03.2024 ",
                                      "Z Incapacidad 20.02.2024 01.03.2024", "a1 Ausencia 28.02.2024 02.03.2024"));

    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.JORNADA = ''M''')");
    play("open PLOV:WINNO_LABORADO\nset GLO:FCHINI 01.03.2024\n" + print + "close");
    EXPECT_THAT(leaves(), ElementsAre(StartsWith("a1 ")));
}

TEST_P(TimeNotWorked, TheHeaderHasTheBranchOfTheFirstLeave) {
    sql(R"(INSERT INTO VAC (EMPLEADO, F_SAL_R, FREGR, ESTADO, SUC_CIA) VALUES ('A1', '2024-03-04', '2024-03-08', 'L', 'S2');
           INSERT INTO INE (EMPLEADO, FINIR, FFINR, SUC_CIA) VALUES ('A1', '2024-03-20', '2024-03-22', 'S1'))");
    play(openOnMarch + print + "close");
    const Lines page = lines();
    EXPECT_THAT(Lines(std::ranges::find_if(page, Matches(StartsWith("Empleado:"))), page.end()),
                ElementsAre("Empleado: A1 Peña Luz | Fecha Ingreso: 01/02/2010 | Fecha Antiguedad: 03.04.2011",
                            "Oficio: Cajera | Centro de Costo: Planta | Sucursal: S1 Cali",
                            "Tipo | Fecha Salida | Fecha Ingreso", "Incapacidad | 20.03.2024 | 22.03.2024",
                            "Tipo | Fecha Salida | Fecha Ingreso", "Vacaciones | 04.03.2024 | 07.03.2024"));
    // The captions between the lines write nothing to the file.
    EXPECT_THAT(
        fileLines("out.vut"),
        ElementsAre("A1,Planta,Peña Luz,03.04.2011,01.02.2010,Cajera,S1 Cali,Incapacidad,22.03.2024,20.03.2024,",
                    "A1,Planta,Peña Luz,03.04.2011,01.02.2010,Cajera,S1 Cali,Vacaciones,07.03.2024,04.03.2024,"));
}

TEST_P(TimeNotWorked, AClassificationReadsTheLeavesOwnPlaceAndServesOneReport) {
    sql(R"(INSERT INTO APE (EMPLEADO, FINIR, HORAS, DPTO, TIPO_NOM, CLASE_NOM) VALUES
        ('A1', '2024-03-04', 8, 'x:1', '01', '01'), ('A1', '2024-03-05', 8, 'x.1', '01', '01'),
        ('A1', '2024-03-06', 8, 'x:1', '01', '02'))");
    withContext([](Context& run) { run.GLO.QCL = {{1, "Turno", "1", "1", "EMP.turno"}}; });
    const Text chosen =
        classify + steps::level("Depto", 1, "x:1", "x:1") + steps::level("Nomina", 2, "0101", "0101") + steps::goOn;

    play(openOnMarch + chosen + classify + "press Cancelar\n" + print + "close");
    EXPECT_THAT(leaves(), ElementsAre("A1 Ausencia 04.03.2024 04.03.2024"));

    play(openOnMarch + chosen + print + print + "close");
    EXPECT_THAT(leaves(), SizeIs(3));
}

TEST_P(TimeNotWorked, OneRuleClosesTheReportUnderItsLastEmployee) {
    // Two employees fill part of a page; fifteen, of four lines each, run onto a second one.
    for (const int employees : {2, 15}) {
        sql("DELETE FROM APE; DELETE FROM EMP WHERE EMPLEADO LIKE 'N%'");
        for (int number = 1; number <= employees; ++number)
            sql(concat("INSERT INTO EMP (EMPLEADO, TIPO_NOM) VALUES ('N", 100 + number, "', '01');",
                       "INSERT INTO APE (EMPLEADO, FINIR, HORAS) VALUES ('N", 100 + number, "', '2024-03-05', 8)"));
        play(concat("open PLOV:WINNO_LABORADO\nset GLO:E_D N101\nset GLO:E_H N", 100 + employees,
                    "\nset GLO:FCHINI 01.03.2024\nset GLO:FCHFNL 31.03.2024\n", print, "close"));
        ASSERT_THAT(sheets(), SizeIs(employees == 2 ? 1 : 2));
        EXPECT_THAT(lines(), Contains(StartsWith("Empleado:")).Times(employees));
        for (const Page& page : sheets()) {
            std::vector<int> across; // the rule under the page header, then any other
            for (const RuleMark& rule : page.rules)
                if (rule.box.height == 0 && rule.box.width > page.paper.width * 9 / 10) across.push_back(rule.box.y);
            std::ranges::sort(across);
            const bool isLast = &page == &sheets().back();
            ASSERT_THAT(across, SizeIs(isLast ? 2 : 1)) << employees << " employees";
            if (!isLast) continue;
            for (const TextMark& mark : page.texts) EXPECT_LT(mark.box.y + mark.box.height, across[1]) << mark.text;
        }
    }
}

TEST_P(TimeNotWorked, SaysWhyNothingIsPrinted) {
    play(openOnMarch + "set GLO:FCHINI 01.04.2024\npress Imprimir\nset GLO:FCHFNL 01.04.2024\n" +
         "press Imprimir\npress Aceptar\nclose");
    EXPECT_THAT(messages(),
                ElementsAre("La Fecha Inicial debe ser menor que la Fecha Final",
                            " Para el rango desde 01.04.2024 hasta 01.04.2024 No existen Novedades No se imprime"));
}

} // namespace
} // namespace plov
