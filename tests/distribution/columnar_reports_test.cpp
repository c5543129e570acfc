/*
 * Checks the reports whose columns are defined in the database, each by a grouping, a kind or a
 * rule. A test stores a definition with define(), adds movements with post() and runs the window
 * with print(). It then compares the printed body, the export and the text file, which differ in
 * rounding and in how they group rows. The definition has to be stored before print().
 */
#include "distribution/fixture.h"

namespace plov {
namespace {

using namespace testing;

class ColumnarReports : public Distribution {
protected:
    /// Rows of (number, grouping, kind, rule).
    void define(const Text& rows) {
        // The UPDATE has no WHERE, so it puts all rows of CRG into report COL and titles them C1,
        // C2 and so on.
        sql("INSERT INTO LGJ (INFORME) VALUES ('COL'); INSERT INTO CRG (RENGLON, AGRUPACION, TIPO, REGLA) VALUES " +
            rows + "; UPDATE CRG SET INFORME = 'COL', TITULO1 = 'C' || RENGLON");
    }

    /// The exported amounts of each line, as far as `count` columns go.
    Lines amounts(std::ptrdiff_t count) const {
        Lines lines;
        // The ten columns are the last ten cells of an exported row, so a row needs at least ten
        // cells and `count` may not exceed 10.
        for (const Lines& row : exported().rows) lines.push_back(join({row.end() - 10, row.end() - 10 + count}, " "));
        return lines;
    }

    // Must stay above `summary`, which is initialised from it.
    const Text complete = "set GLO:INFORME COL\n";
    const Text summary = complete + "set GLO:TIPO_INFOR Resumido\n";
};
PLOV_ON_EACH_DATABASE(ColumnarReports);

TEST_P(ColumnarReports, EveryColumnStartsFromTheRowsOwnFigures) {
    // MENO takes 50 percent of SU with a minus: 1000.01 gives -500.005, printed as -500.01, and
    // 120 hours give -60. A percentage of 0 means the whole amount, so DE counts as -40. NADA is
    // no stored grouping: its column prints zeros and its title is absent from the heading.
    define(R"(('1', 'MENO', '', ''), ('2', 'MENO', 'horas', ''), ('3', 'NADA', '', ''), ('4', 'TODO', 'Valor', ''),
              ('5', 'TODO', 'Promedio', ''))");
    post("MLQ", "DPTO, ESTADO",
         "('1', 'SU', 120, 1000.01, 'A', ''), ('1', 'DE', 0, 40, 'B', '1'), ('2', 'SU', 60, 10, 'B', '')");
    print("Liquidacion", complete, byDepartment);

    const Text rest = " | 0.00 | 0.00 | 0.00 | 0.00 | 0.00";
    // The average is hours over the month's hours of the payroll type in the row. post() writes
    // type 01 there, so Ana's 60 hours give 60 / 240 = 0.25, not 60 / 200.
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A",                                                //
                                         "1 | Peña Luz | -500.01 | -60.00 | 0.00 | 1,000.01 | 0.50" + rest, //
                                         "Total A | -500.01 | -60.00 | 0.00 | 1,000.01 | 0.50" + rest,      //
                                         "Departamento : B",                                                //
                                         "1 | Peña Luz | -40.00 | 0.00 | 0.00 | -40.00 | 0.00" + rest,      //
                                         "2 | Díaz Ana | -5.00 | -30.00 | 0.00 | 10.00 | 0.25" + rest,      //
                                         "Total B | -45.00 | -30.00 | 0.00 | -30.00 | 0.25" + rest,         //
                                         "Gran Total | -545.01 | -90.00 | 0.00 | 970.01 | 0.75" + rest));
    EXPECT_THAT(lines(), Contains("C1 | C2 | C4 | C5"));
    // The export has one line per employee, not per department: Luz's -500.01 and -40 become
    // -540.01.
    EXPECT_THAT(amounts(4), ElementsAre("-540.01 -60 0 960.01", "-5 -30 0 10"));
    // The text file rounds to whole numbers of 15 places filled with zeros, and a minus sign takes
    // one of the places.
    EXPECT_THAT(textFile().front(), StartsWith("1,Peña Luz,-00000000000540,-00000000000060,000000000000000,"));
}

TEST_P(ColumnarReports, WhatBelongsToTheEmployeeCountsOnceThoughTheRowsGoDayByDay) {
    define("('1', '', '', 'sum(EMPLEADO)'), ('2', 'TODO', '', ''), ('3', '%HSL', '', ''), ('4', '%ESE', '', '')");
    // Luz's document D1 has two rows, and the -70 of service 1 is expected, neither the 9 nor the
    // sum. The third row's document is '2', which is Ana's employee number and not her document,
    // so it must not reach her.
    sql("INSERT INTO ESE (DOCTO_IDENT, SERVICIO, VALOR) VALUES ('D1', '2', 9), ('D1', '1', -70), ('2', '1', 9)");
    post("MLQ", "F_LIQ",
         R"(('1', 'SU', 0, 9000, '2024-03-01'), ('1', 'SU', 0, 1, '2024-03-06'), ('2', 'SU', 0, 2, '2024-03-06'),
            ('1', 'SU', 0, 4, '2024-03-07'), ('2', 'SU', 0, 8, '2024-03-07'))");

    print("Liquidacion", complete + inMarch);
    // The 9000 of 1 March lies before the range, which leaves 1 + 4 = 5 and 2 + 8 = 10. The salary
    // is 8 x 240 x 0.5 = 960 for Luz and 20 x 200 = 4000 for Ana, once each despite their two
    // days.
    EXPECT_THAT(amounts(4), ElementsAre("1 5 960 -70", "1 10 4000 0"));

    // Here the salary is taken as stored.
    print("Liquidacion", summary + inMarch);
    // 5200 is 10 x 240 x 0.5 = 1200 for Luz plus 4000 for Ana.
    EXPECT_THAT(amounts(4), ElementsAre("2 15 5200 -70"));
}

TEST_P(ColumnarReports, TheSummaryTellsBreaksApartByTheirWholeDescription) {
    define("('1', 'TODO', 'Horas', ''), ('2', '', '', 'Sum(empleado)'), ('3', 'TODO', '', '')");
    post("PTLQ", "DPTO",
         "('1', 'SU', 1.5, 100, 'A-Oriente-1'), ('2', 'SU', 2, 200, 'A-Oriente-1'), ('2', 'HE', 4, 0, 'A-Oriente-2')");
    print("Tiempos", summary, byDepartment);

    // Both descriptions begin alike, and a comparison of a shortened text would merge them.
    // Employee 2 occurs in both breaks and counts in each, hence 3 in the total. The second line's
    // value is zero and is left blank.
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A-Oriente-1 | 3.50 | 2 | 300",
                                         "Departamento : A-Oriente-2 | 4.00 | 1", "Gran Total | 7.50 | 3 | 300"));
    EXPECT_THAT(textFile(), ElementsAre(StartsWith("Departamento : A-Oriente-1,000000000000004,000000000000002,"),
                                        StartsWith("Departamento : A-Oriente-2,000000000000004,000000000000001,")));
}

TEST_P(ColumnarReports, TheSummaryKeepsBreaksWithoutADescriptionApart) {
    // A break by employee has a value but no description: each employee still gets a line, named by the value.
    define("('1', 'TODO', 'Horas', ''), ('2', 'TODO', '', '')");
    post("MLQ", "", "('1', 'SU', 8, 100), ('2', 'SU', 4, 50), ('2', 'DE', 0, 20)");
    print("Liquidacion", summary, steps::level("Empleado", 1, "1", "2"));

    EXPECT_THAT(bodyLines(), ElementsAre("1 | 8.00 | 100", "2 | 4.00 | 30", "Gran Total | 12.00 | 130"));
    EXPECT_THAT(textFile(), ElementsAre(StartsWith("1,000000000000008,000000000000100,"),
                                        StartsWith("2,000000000000004,000000000000030,")));
    EXPECT_THAT(amounts(2), ElementsAre("8 100", "4 30"));
}

TEST_P(ColumnarReports, AnAverageNeverDividesByAnEarlierEmployeesPayrollType) {
    define("('1', 'TODO', 'Promedio', '')");
    post("NVN", "", "('2', 'HE', 100, 0), ('1', 'SU', 60, 5)");
    // By surname Díaz comes before Peña, so the type of 200 hours is read first. Were it kept for
    // Luz, her share would be 60 / 200 and the total 0.80.
    print("Novedades", summary + "set GLO:PORAPELL 1");
    EXPECT_THAT(amounts(1), ElementsAre("0.75")); // 100 / 200 and 60 / 240
}

TEST_P(ColumnarReports, ARuleStaysZeroAndItsErrorIsToldOnce) {
    define("('1', 'TODO', '', 'MLQ:VALOR + glo:ano_d'), ('2', 'TODO', '', 'EMP:NADA'), ('3', 'TODO', '', '1 +'), "
           "('4', 'TODO', '', '')");
    post("MLQ", "", "('1', 'SU', 0, 5), ('2', 'SU', 0, 7)");
    print("Liquidacion", summary);
    // Two employees are read and three columns have rules, yet only one message about a rule may
    // follow the first message. Column 4 still adds 5 + 7.
    EXPECT_THAT(messages(), ElementsAre(_, StartsWith("Error en la regla de la columna 2  ")));
    EXPECT_THAT(amounts(4), ElementsAre("0 0 0 12"));
}

TEST_P(ColumnarReports, ADefinitionHasFromOneToTenColumns) {
    Text rows;
    // Eleven columns, one more than allowed: the message appears and the report still prints ten.
    for (int number = 10; number <= 20; ++number) appendTo(rows, ", ", concat("('", number, "', 'TODO', '', '')"));
    define(rows);
    post("MLQ", "", "('1', 'SU', 0, 5)");
    print("Liquidacion", complete);
    EXPECT_THAT(messages(), ElementsAre(_, "Mayor de 10 Columnas"));
    EXPECT_THAT(amounts(10), ElementsAre("5 5 5 5 5 5 5 5 5 5"));

    // The report itself stays in LGJ, so it can still be chosen but has no columns.
    sql("DELETE FROM CRG");
    print("Liquidacion", complete, {}, steps::toTextFile);
    EXPECT_THAT(messages(), ElementsAre(_, "Columnas del Informe no definidas"));
    EXPECT_THAT(textFile(), IsEmpty());
}

} // namespace
} // namespace plov
