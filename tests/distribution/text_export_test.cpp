/*
 * Checks how a report definition becomes fixed-width lines of text, first field by field and then
 * through whole runs on each database. The case table feeds exportField a value with its width,
 * format and alignment, and placeField sets a finished field into a line. The TextExport tests
 * share the definition PAGO and three posted movements and compare the written file with luz and
 * ana. Runs inside one test build on the file that the run before them left, so their order
 * matters.
 */
#include "distribution/export_field.h"
#include "distribution/fixture.h"
#include "distribution/procedures.h"

namespace plov {
namespace {

using namespace testing;
using distribution::exportField;

// Format and alignment names match in any case, as real and fechamda show. Real fills with zeros
// at widths 9 and 10 but not at 8 or 15. Real2d drops the point, so 1234.565 gives 123457, while
// Real2dp gives 1234.50 at width 8 and a rounded whole number at width 10.
TEST(ExportField, FollowsItsKindWidthAndAlignment) {
    const Text march5 = concat(Date::of(2024, 3, 5));
    const struct {
        Text value, kind;
        int width;
        Text alignment;
        // No value means that the number does not fit: -123456789 needs ten places with its sign.
        // That differs from the empty text expected at width 0.
        std::optional<Text> field;
    } cases[]{
        {"1500", "Real", 10, "", "0000001500"},
        {"1500", "real", 10, "izquierda", "      1500"},
        {"1500", "Real", 9, "", "000001500"},
        {"1500", "Real", 8, "", "1500"},
        {"1500", "Real", 15, "Izquierda", "1500"},
        {"1500", "Real", 0, "", ""},
        {"-1500.5", "Real", 10, "", "-000001501"},
        {"123456789.6", "Real", 10, "", "0123456789"},
        {"1500", "Real2d", 10, "", "0000150000"},
        {"1234.56", "Real2d", 10, "", "0000123456"},
        {"1234.565", "Real2d", 8, "", "123457"},
        {"1234.56", "Real2dp", 10, "", "0000001235"},
        {"1234.5", "Real2dp", 8, "", "1234.50"},
        {"12345678", "Real2dp", 10, "", "0012345678"},
        {"12345", "Real", 4, "", std::nullopt},
        {"-123456789", "Real", 9, "", std::nullopt},
        {"123456789", "Real2d", 10, "", std::nullopt},
        {"999999999.5", "Real2dp", 9, "", std::nullopt},
        {"A123", "", 8, "", "    A123"},
        {"A123", "", 8, "Izquierda", "A123"},
        {"Ñandú", "", 3, "", "Ñan"},
        {march5, "FechaAMD", 10, "", "  20240305"},
        {march5, "FechaDMA", 8, "", "05032024"},
        {march5, "fechamda", 8, "", "03052024"},
        {"0", "FechaAMD", 8, "", "        "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(exportField({.LONGITUD = each.width, .FORMATO = each.kind, .ALINEACION = each.alignment}, each.value),
                  each.field)
            << each.value << ' ' << each.kind << ' ' << each.width;
}

// Positions count characters from 1, not bytes. The first field ends at 8, so placing B at 11
// fills 9 and 10 with blanks; placing C at 4 then cuts off all that followed.
TEST(ExportField, ReplacesTheRestOfTheLine) {
    Text line;
    distribution::placeField(line, 1, "Peña Gil");
    distribution::placeField(line, 11, "B");
    EXPECT_EQ(line, "Peña Gil  B");
    distribution::placeField(line, 4, "C");
    EXPECT_EQ(line, "PeñC");
}

class TextExport : public Distribution {
protected:
    void SetUp() override {
        Distribution::SetUp();
        sql(R"(
            INSERT INTO LGJ (INFORME, TABLA, TIPO_SALIDA, ARCHIVO_SALIDA) VALUES ('PAGO', 'mlq', 'archivo', 'pago.txt');
            INSERT INTO CRG (RENGLON, POSICION, LONGITUD, ARCHIVO, CAMPO, CONSTANTE, AGRUPACION, TIPO, FORMATO) VALUES
                ('1', 1, 2, 'MLQ', 'concepto', '', '', '', ''), ('2', 3, 5, 'EMP', 'APELLIDO', '', '', '', ''),
                ('3', 8, 1, '', '', '%b%', '', '', ''), ('4', 9, 1, 'HSL', 'SALARIO', 'K', '', '', ''),
                ('5', 10, 1, '', '', '', 'NADA', '', 'Real'), ('6', 11, 9, '', '', '', 'MENO', '', 'Real2d'),
                ('7', 20, 3, '', '', '', 'MENO', 'Horas', 'Real');
            UPDATE CRG SET INFORME = 'PAGO')");
        post("MLQ", "DPTO, F_LIQ",
             R"(('1', 'SU', 8, 1000.5, 'A', '2024-03-06'), ('1', 'DE', 0, 40, 'A', '2024-03-06'),
                ('2', 'SU', 2, 10, 'A', '2024-03-20'))");
    }

    void exportWith(const Text& options = {}, const Text& levels = {}) {
        print("Liquidacion", "set GLO:INFORME PAGO\n" + options, levels);
    }

    // Employee 1 has 1000.5 in SU and 40 in DE. SU counts half and DE in full, both negative:
    // -(500.25 + 40) = -540.25, written in nine places as -00054025. The 8 hours of SU give -4 in
    // the same way, and the group NADA gives the 0 after K.
    const Text luz = "DE Peña K0-00054025-4";
    const Text ana = "SU Díaz K0-00000500-1";
};
PLOV_ON_EACH_DATABASE(TextExport);

TEST_P(TextExport, WritesALineForEachEmployeeOrBreak) {
    exportWith();
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre(luz, ana));
    EXPECT_THAT(textFile(), ElementsAre(luz, ana));
    EXPECT_THAT(exported().rows, ElementsAre(ElementsAre(luz), ElementsAre(ana)));

    // A break by department merges both employees into one line: -540.25 - 5 = -545.25, and -4 - 1
    // = -5 hours. The concept and surname still come from employee 1.
    exportWith({}, byDepartment);
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre("DE Peña K0-00054525-5"));

    // With DELETE at 0 the new line goes after the one already in the file. The date range takes
    // the movements of 6 March and leaves out that of 20 March, so ana is absent.
    exportWith("set GLO:DELETE 0" + inMarch);
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre("DE Peña K0-00054525-5", luz));
}

TEST_P(TextExport, ARowThatTheUserMayNotSeeLendsNothingToItsLine) {
    // Hiding DE changes the concept shown to SU and takes its 40 out of the amount, leaving
    // -500.25. Hiding employee 2 removes the second line.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES "
        "('ANA', 'CPT', 'CPT.CONCEPTO <> ''DE'''), ('ANA', 'EMP', 'EMP.EMPLEADO <> ''2''')");
    exportWith();
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre("SU Peña K0-00050025-4"));
}

TEST_P(TextExport, ANumberThatDoesNotFitIsMarkedAndLogged) {
    // Half of 200 hours is -100, four characters for the three places of row 7, so the field is
    // filled with marks and the run goes on.
    sql("UPDATE MLQ SET HORAS = 200 WHERE EMPLEADO = '2'");
    exportWith();
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre(luz, "SU Díaz K0-00000500###"));
    EXPECT_THAT(processLog(), ElementsAre(_, _, "Linea 2: el valor -100 no cabe en las 3 posiciones del renglon 7"));
}

TEST_P(TextExport, ARefusedRunLeavesTheEarlierFile) {
    exportWith();
    print("Acumulados", "set GLO:INFORME PAGO", {}, steps::toTextFile);
    EXPECT_THAT(messages(), ElementsAre(_, HasSubstr("definido sobre la tabla MLQ")));

    withContext(
        [](Context& run) {
            run.fetch(run.LGJ, "PAGO");
            run.GLO.TIP_DAT = "Liquidacion";
            run.GLO.QCL = {{.CNS = 1, .CAMPO = "MLQ.NADA"}};
            GRAV::EXPDISHRS(run);
        },
        steps::toTextFile);
    EXPECT_THAT(messages(), ElementsAre("No se puede evaluar el campo de rompimiento MLQ.NADA"));
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre(luz, ana));

    // A statement that fails once the file is being written.
    const auto failing = [](Context& run) {
        run.fetch(run.LGJ, "PAGO");
        // The globals outlast a run, so the break on MLQ.NADA has to be cleared; otherwise this
        // run would be refused there and never reach the failing filter.
        run.GLO.QCL.clear();
        run.GLO.DELETE = true;
        run.GLO.FILTRADO = "MLQ.NADA = 1";
        GRAV::EXPDISHRS(run);
    };
    EXPECT_FALSE(tryWithContext(failing, steps::toTextFile));
    EXPECT_THAT(fileLines("pago.txt"), ElementsAre(luz, ana));
    // A failed run must also leave no temporary file behind.
    for (const auto& file : std::filesystem::directory_iterator{path("")})
        EXPECT_THAT(file.path().extension(), Ne(".tmp")) << file.path();
}

} // namespace
} // namespace plov
