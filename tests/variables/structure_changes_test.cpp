#include "dictionary/context.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class StructureChanges : public Scenario {
protected:
    void SetUp() override {
        sql(R"(
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, F_ANTIGUEDAD, AREA, SUC_CIA, SUCURSAL) VALUES
                ('1', 'Peña', 'Luz', '2015-02-01', 'A', 'MED', 'BANCO'), ('2', 'Díaz', 'Ana', '2023-01-01', 'B', '', '');
            INSERT INTO DTR (INDICE, IND_CIA, PROMPT) VALUES ('Area', 0, 'Área'), ('Sucursal', 1, ''), ('Nivel', 0, '');
            INSERT INTO TRC (COMPANIA, INDICE) VALUES ('01', 'Sucursal'), ('01', 'Area'), ('01', 'Otra'), ('02', 'Nivel');
            INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Area', 'A', 'Planta'), ('Area', 'B', 'Ventas');
            INSERT INTO DTX (COMPANIA, INDICE, CODIGO, DESCRIPCION) VALUES
                ('01', 'Sucursal', 'MED', 'Medellín'), ('02', 'Sucursal', 'MED', 'Ajena');
            INSERT INTO TMT (COD_MOTIVO, MOTIVO) VALUES ('04', 'Traslado');
            INSERT INTO DTRV (ENTIDAD, CODIGOENTIDAD, INDICE, DATOINDICEA, DATOINDICE, FCAMBIO, FVIGENCIA, COD_MOTIVO) VALUES
                ('EMP', '1', 'AREA', 'B', 'A', '2022-05-20', '2022-06-01', '99'),
                ('EMP', '1', 'Area', 'Z', 'A', '2019-01-10', '2019-02-01', '04'),
                ('EMP', '1', 'Area', 'A', 'B', '2020-03-01', '2020-03-15', '04'),
                ('CCO', '2', 'Area', 'A', 'B', '2024-01-01', '2024-01-01', '04'))");
    }

    const Text open = "open PLOV:WININFDTRV\n";
};
PLOV_ON_EACH_DATABASE(StructureChanges);

TEST_P(StructureChanges, ThePresentPlacesComeBeforeThoseThatWereLeft) {
    withContext([](Context& run) { run.GLO.QCL = {{.CLASIFICA = "Depto"}}; });
    play(open + "set GLO:TPUBICA Ambos\npress Informe\n" + steps::toAllOutputs + "close");
    EXPECT_THAT(bodyLines(), ElementsAre("2 | Díaz Ana | 01.01.2023",                            //
                                         "Localizacion Actual",                                  //
                                         "Área | Ventas | 01.01.2023 | 31.12.9999 | B",          //
                                         "Sucursal | 01.01.2023 | 31.12.9999",                   //
                                         "1 | Peña Luz | 01.02.2015",                            //
                                         "Localizacion Actual",                                  //
                                         "Área | Planta | 01.06.2022 | 31.12.9999 | A",          //
                                         "Sucursal | Medellín | 01.02.2015 | 31.12.9999 | MED",  //
                                         "Reubicacion de | Área",                                //
                                         "Z | 10.01.2019 | 01.02.2019 | 04 | Traslado",          //
                                         "A | Planta | 01.03.2020 | 15.03.2020 | 04 | Traslado", //
                                         "B | Ventas | 20.05.2022 | 01.06.2022 | 99"));
    EXPECT_THAT(
        fileLines("out.vut"),
        ElementsAre(_, "1,Peña Luz,01.02.2015,Reubicacion de,Planta,0,0,A,A,Planta,01.03.2020,15.03.2020,04,Traslado,",
                    _));
    EXPECT_THAT(exported().rows, SizeIs(3));
    withContext([](Context& run) {
        EXPECT_THAT(run.GLO.QCL, ElementsAre(testing::Field(&Classification::CLASIFICA, "Depto")));
    });
}

TEST_P(StructureChanges, TheDatesLimitChangesByWhenTheyTookEffectAndLeaveOutLaterHires) {
    const Text dates = "set GLO:FECHAS 1\nset GLO:F_D 01.02.2019\nset GLO:F_H 15.03.2020\n";
    play(open + dates + "press Informe\n" + steps::toAllOutputs + "close");
    EXPECT_THAT(bodyLines(),
                ElementsAre(StartsWith("1 |"), "Reubicacion de | Área", StartsWith("Z |"), StartsWith("A |")));

    play(open + dates + "set GLO:TPUBICA Localizacion Actual\npress Informe\n" + steps::toAllOutputs + "close");
    EXPECT_THAT(bodyLines(), ElementsAre(StartsWith("1 |"), "Localizacion Actual", HasSubstr("01.06.2022"), _));
}

TEST_P(StructureChanges, ARangeAndARestrictionEachLeaveEmployeesOut) {
    const Text both = open + "set GLO:TPUBICA Ambos\n", print = "press Informe\n" + steps::toAllOutputs + "close";
    play(both + "set LOC:RANGOENTIDAD 1\nset GLO:DESDE 2\n" + print);
    EXPECT_THAT(bodyLines(), ElementsAre(StartsWith("2 |"), _, _, _));

    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.AREA = ''B''')");
    play(both + print);
    EXPECT_THAT(bodyLines(), ElementsAre(StartsWith("2 |"), _, _, _));
}

TEST_P(StructureChanges, ABlankLogoVariableStopsTheRun) {
    sql("UPDATE VSV SET DATO = ''");
    play(open + "press Informe\nclose");
    EXPECT_THAT(messages(), ElementsAre("Defina Ubicacion del Logo"));
}

} // namespace
} // namespace plov
