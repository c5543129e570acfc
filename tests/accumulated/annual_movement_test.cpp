/*
 * Plays the yearly payroll movement windows from start to finish: rows go into the database, a
 * script of window steps selects a year and a range of employees, and the text file, messages or
 * printed report are compared with exact values. SetUp supplies the employees, concepts and
 * descriptions, and a test that needs movement adds it before playing its script. Rows with a
 * value of 9000 are decoys that a selection rule must leave out, so a total in the thousands shows
 * that one of those rules no longer holds.
 */
#include "host/launcher.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class AnnualMovement : public Scenario {
protected:
    void SetUp() override {
        // The Sucursal index has IND_CIA 1 and is read from SUC_CIA and DTX, which gives "MED -
        // Medellín" although SUCURSAL holds BANCO. Ccosto has 0 and there is no description for
        // C9, so its line ends after the dash. The "\n" between the two raw strings puts a real
        // line break after the semicolon in the description of RF, with no indentation around it;
        // the file must show both as "Rete, fuente" to keep the row on one line.
        sql(R"(
            UPDATE CIA SET EMPRESA = 'Caña d''Oro', NIT = '8-1';
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO) VALUES ('01', '01', '2024', '03', '01');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, OFICIO, SUC_CIA, SUCURSAL, CCOSTO) VALUES
                ('1', 'Peña', 'Luz', 'OP', 'MED', 'BANCO', 'C9'), ('2', 'Díaz', 'Ana', '', '', '', ''),
                ('3', 'Mora', 'Eva', '', '', '', '');
            INSERT INTO DTR (INDICE, IND_CIA) VALUES ('Sucursal', 1), ('Ccosto', 0);
            INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('OFICIO', 'OP', 'Operaria');
            INSERT INTO DTX (COMPANIA, INDICE, CODIGO, DESCRIPCION) VALUES ('01', 'Sucursal', 'MED', 'Medellín');
            INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO) VALUES ('SU', 'Sueldo', '1'), ('BE', 'Beneficio', '1'),
                ('AP', 'Aporte', '3'), ('RF', 'Rete;)"
            "\n"
            R"(fuente', '2');
            INSERT INTO VCP (CONCEPTO, IDVARIABLE, DATO) VALUES ('BE', 'Rpt:Beneficio', 's');
            INSERT INTO AGC (AGRUPACION) VALUES ('RETE');
            INSERT INTO CAD (AGRUPACION, CONCEPTO) VALUES ('RETE', 'RF'))");
    }

    /// Rows of (employee, concept, year, month, state, value).
    void post(const Text& rows) {
        // The UPDATE has no WHERE, so it stamps type 01 and class 01 on every row of the table.
        // The rows are pasted in as a VALUES list, so an empty text would make the INSERT invalid.
        sql("INSERT INTO MLQ (EMPLEADO, CONCEPTO, ANO, MES, ESTADO, VALOR) VALUES " + rows +
            "; UPDATE MLQ SET TIPO_NOM = '01', CLASE_NOM = '01'");
    }

    // The selection steps run before Reporte is pressed and the file steps after it. The final
    // close is enough when Generar succeeds; a script whose Generar is refused or fails adds one
    // more, for the window that stays open.
    static Text script(const Text& selection, const Text& fileSteps) {
        return "open PLOV:WINPRENOMANUAL\nset GLO:TIPO_NOM 01\nset GLO:ANO_D 2024\nset GLO:DESDE 1\nset GLO:HASTA 2\n" +
               selection + "\npress Reporte\n" + fileSteps + "\nclose";
    }

    // Reads the file under its default name, so the options must not set LOC:RUTA.
    Lines generate(const Text& selection, const Text& options = {}) {
        play(script(selection, options + "\npress Generar"));
        return fileLines("ANUAL0101.VUT");
    }

    /// The cells of a row whose last nine months are 0.
    static Text row(const Text& firstQuarter, int total) {
        // The total is passed in because it is not always the sum of the months as printed.
        return concat(";", firstQuarter, ";0;0;0;0;0;0;0;0;0;", total);
    }

    static Text titles(const Text& names) {
        std::vector<Text> cells;
        // The padding to 60 characters goes inside the quotes. Names are split at commas, so a
        // title cannot contain one.
        for (const Text& name : split(names, ',')) cells.push_back('\'' + fixedWidth(name, 60) + '\'');
        return join(cells, ";");
    }
};
PLOV_ON_EACH_DATABASE(AnnualMovement);

TEST_P(AnnualMovement, TheFileOfACalendarYear) {
    // State 1 counts for SU, so February is 5.6 + 5 = 10.6, but not for BE, which VCP marks as a
    // benefit. State 2, the year 2023, month 13 and employee 3, who is beyond the range, all drop
    // out.
    post(R"(('1', 'SU', '2024', '01', '', 10.6), ('1', 'SU', '2024', '02', '', 5.6), ('1', 'SU', '2024', '02', '1', 5),
            ('1', 'RF', '2024', '01', '', 12.99), ('1', 'AP', '2024', '03', '', 4), ('1', 'BE', '2024', '03', '', 7),
            ('2', 'SU', '2024', '03', '', 99.996),
            ('1', 'SU', '2024', '01', '2', 9000), ('1', 'BE', '2024', '01', '1', 9000), ('1', 'SU', '2023', '12', '', 9000),
            ('1', 'SU', '2024', '13', '', 9000), ('3', 'SU', '2024', '01', '', 9000))");
    // Employee 2 has movement only in SU, yet gets a row of zeros for each concept that employee 1
    // used.
    const Text none = row("0;0;0", 0);
    // Decimals are cut, not rounded: 12.99 prints as 12, while 99.996 prints as 100, as it does
    // once held to two decimals. The SU row adds its cut months, 10 + 10 = 20, but the total line
    // adds the full values, 10.6 + 10.6 = 21.2, and prints 21. January's net is 10.6 - 12.99 =
    // -2.39, printed as -2. March's net is 7 - 4 = 3, since AP lowers the net without entering any
    // other total. The general total is 11.21 + 100, printed as 111.
    const Lines expected{
        "",
        "EMPRESA ; 'Caña d''Oro'",
        "NIT ; '8-1'",
        "REPORTE ;'HISTORICO ANUAL POR EMPLEADO'",
        "AÑO ; '2024'",
        "FECHA ; '12/31/2024'",
        "HORA ; '12:00:00PM'",
        "REFERENCIA ; 'Plov:GenRptAnual'",
        "",
        titles("CONCEPTO,DESCRIPCION,ENERO - 2024,FEBRERO - 2024,MARZO - 2024,ABRIL - 2024,MAYO - 2024,JUNIO - 2024,"
               "JULIO - 2024,AGOSTO - 2024,SEPTIEMBRE - 2024,OCTUBRE - 2024,NOVIEMBRE - 2024,DICIEMBRE - 2024,TOTAL"),
        "",
        "EMPLEADO; '2 - Díaz Ana'",
        "CARGO   ; ' - '",
        "SUCURSAL; ' - '",
        "CCOSTO  ; ' - '",
        "",
        "'SU';Sueldo" + row("0;0;100", 100) + ";N 1",
        "'R - RF';Rete, fuente" + none + ";N 2",
        "'AP';Aporte" + none + ";N 3",
        "'BE';Beneficio" + none + ";S 1",
        "",
        "TOTAL DEVENGADOS;" + row("0;0;100", 100),
        "TOTAL DEDUCCIONES;" + none,
        "TOTAL BENEFICIOS(+);" + none,
        "TOTAL BENEFICIOS(-);" + none,
        "TOTAL NETO;" + row("0;0;100", 100),
        "",
        "EMPLEADO; '1 - Peña Luz'",
        "CARGO   ; 'OP - Operaria'",
        "SUCURSAL; 'MED - Medellín'",
        "CCOSTO  ; 'C9 - '",
        "",
        "'SU';Sueldo" + row("10;10;0", 20) + ";N 1",
        "'R - RF';Rete, fuente" + row("12;0;0", 12) + ";N 2",
        "'AP';Aporte" + row("0;0;4", 4) + ";N 3",
        "'BE';Beneficio" + row("0;0;7", 7) + ";S 1",
        "",
        "TOTAL DEVENGADOS;" + row("10;10;0", 21),
        "TOTAL DEDUCCIONES;" + row("12;0;0", 12),
        "TOTAL BENEFICIOS(+);" + row("0;0;7", 7),
        "TOTAL BENEFICIOS(-);" + none,
        "TOTAL NETO;" + row("-2;10;3", 11),
        "",
        "TOTAL GENERAL;" + row("-2;10;103", 111),
    };
    // RF belongs to the grouping RETE, and choosing that grouping is what turns its code into "R -
    // RF".
    EXPECT_THAT(generate("set LOC:TIPO_INF Anual", "set LOC:IND_AGRUP 1\nset LOC:AGRUP_CPT RETE"),
                ElementsAreArray(expected));
}

TEST_P(AnnualMovement, TheProgressWindowShowsEveryPhaseAsItBegins) {
    // Filling in the zeros does no work worth a bar, so its two phases pass in far less time than a redraw takes.
    post("('1', 'SU', '2024', '01', '', 10), ('1', 'AP', '2024', '02', '', 4), ('2', 'SU', '2024', '03', '', 5)");
    generate("set LOC:TIPO_INF Anual");
    const Lines phases{"Cargando Datos para  Peña Luz",   // by code
                       "Cargando Concepto  Aporte",       // by description
                       "Cargando Movimiento Peña Luz",    // by code
                       "Generando Datos para  Díaz Ana"}; // in name order, as the file lists them
    // Which other texts appear depends on how fast the run goes, so only the four expected ones
    // are kept. They must then come in this order and once each; the failure message prints the
    // unfiltered list.
    Lines shown;
    for (const Text& text : progressShown())
        if (std::ranges::find(phases, text) != phases.end()) shown.push_back(text);
    EXPECT_THAT(shown, ElementsAreArray(phases)) << PrintToString(progressShown());
}

TEST_P(AnnualMovement, TheLastTwelveMonthsOfTheAccumulatedValuesThatTheUserMaySee) {
    // With month 3 of 2024 the window runs from April 2023 to March 2024, so 1 and 20 fall on its
    // two end months and add up to 21. The SU rows of employee 1 lie one month outside on either
    // side.
    sql(R"(INSERT INTO ACU (EMPLEADO, CONCEPTO, ANO, MES, VALOR) VALUES
               ('1', 'BE', '2023', '04', 1), ('1', 'BE', '2024', '03', 20), ('1', 'SU', '2023', '03', 9000),
               ('1', 'SU', '2024', '04', 9000), ('2', 'SU', '2024', '01', 9000);
           UPDATE ACU SET TIPO_NOM = '01', CLASE_NOM = '01';
           INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO <> ''2'''))");
    // The range reaches 3, so employee 2 lies inside it and only the FSV filter keeps that row
    // out.
    play(replaceAll(
        script("set GLO:TIP_DAT Acumulados\nset LOC:TIPO_INF Ultimos 12 Meses\nset GLO:MES_D 3", "press Generar"),
        "HASTA 2", "HASTA 3"));
    const Lines file = fileLines("ANUAL0101.VUT");
    // Index 9 is the row of titles, after a blank line, seven header lines and another blank line.
    EXPECT_THAT(file.at(9),
                AllOf(StartsWith(titles("CONCEPTO,DESCRIPCION,ABRIL - 2023")),
                      HasSubstr(titles("DICIEMBRE - 2023,ENERO - 2024")), EndsWith(titles("MARZO - 2024,TOTAL"))));
    EXPECT_THAT(file, Not(Contains(HasSubstr("Sueldo"))));
    EXPECT_EQ(file.back(), "TOTAL GENERAL;;1;0;0;0;0;0;0;0;0;0;0;20;21");
}

TEST_P(AnnualMovement, WithoutMovementTheFileHasOnlyItsHeaderAndZeros) {
    // The name has 94 characters, so the test also fails if the path is cut short on its way from
    // the window to the disk.
    const Text name = Text(90, 'n') + ".vut";
    play(script("set LOC:TIPO_INF Anual", "set LOC:RUTA " + name + "\npress Generar"));
    EXPECT_THAT(messages(), ElementsAre("No Existen Registros para Generar"));
    // Twelve lines are the eleven down to the blank one after the titles, plus the general total.
    // The file is written even though the message says there is nothing to generate.
    EXPECT_THAT(fileLines(name), AllOf(SizeIs(12), Contains("TOTAL GENERAL;" + row("0;0;0", 0))));
}

TEST_P(AnnualMovement, ARunThatCannotBeDoneLeavesTheWindowOpenAndTheEarlierFileAsItWas) {
    writeFile(path("ANUAL0101.VUT"), "earlier");

    // Leaving the month alone is accepted elsewhere, so here it is explicitly emptied, or set just
    // past December.
    for (const Text month : {"", "13"}) {
        play(script("set GLO:MES_D " + month, "press Generar\nclose"));
        EXPECT_THAT(messages(), ElementsAre("Debe Indicar Campos de Pantalla"));
    }

    EXPECT_THAT(tryPlay(script("set GLO:MES_D 03", "set LOC:RUTA missing/a.vut\npress Generar\nclose")).failure,
                AllOf(StartsWith("apareció un mensaje"), HasSubstr("missing/a.vut")));

    // Without its table the run fails while reading movement. The earlier file survives only if it
    // is not opened for writing before the data has been read. This step comes last because
    // nothing after it could use MLQ.
    sql("DROP TABLE MLQ");
    EXPECT_THAT(tryPlay(script("set GLO:MES_D 03", "press Generar\nclose")).failure, StartsWith("apareció un mensaje"));
    EXPECT_EQ(readFile(path("ANUAL0101.VUT")), "earlier");
}

TEST_P(AnnualMovement, ThePrePayrollHasALineForEachMonthButColumnsOnlyToMarch) {
    // State 2 counts in this report, unlike in the yearly file, so January is 10 + 5.5 = 15.50.
    // State R, the year 2023 and employee 3 are left out.
    post(R"(('1', 'SU', '2024', '01', '', 10), ('1', 'SU', '2024', '01', '2', 5.5), ('1', 'SU', '2024', '03', '', 7),
            ('1', 'BE', '2024', '04', '', 8), ('1', 'SU', '2024', '02', 'R', 9000), ('1', 'SU', '2023', '02', '', 9000),
            ('2', 'AP', '2024', '02', '', 3), ('3', 'SU', '2024', '01', '', 9000))");
    const Procedure launched = procedureToLaunch("PLOV:RPTPRENOMANUAL");
    // GLO:HASTA is the one field missing, so the first run must be refused before the report
    // procedure is entered, and the second differs only by adding it.
    const Text allButTheLastCode = "set GLO:TIPO_NOM 01\nset GLO:CLASE_NOM 01\nset GLO:ANO_D 2024\nset GLO:DESDE 1\n";
    withContext(launched, allButTheLastCode + "press Reporte\npress Salir");
    EXPECT_THAT(messages(), ElementsAre("Debe Indicar Campos de Pantalla"));
    EXPECT_FALSE(entered("PLOV:RPTPRENOMANUAL"));

    withContext(launched, allButTheLastCode + "set GLO:HASTA 2\npress Reporte\n" + steps::toAllOutputs);
    // SU has one line for January and another for March because lines go by concept and month. BE
    // moved only in April, which has no column, so its line is there with three zeros.
    EXPECT_THAT(bodyLines(), ElementsAre("1", "SU | Sueldo | 15.50 | 0.00 | 0.00", "SU | Sueldo | 0.00 | 0.00 | 7.00",
                                         "BE | Beneficio | 0.00 | 0.00 | 0.00", "Total Empleados", //
                                         "2", "AP | Aporte | 0.00 | 3.00 | 0.00", "Total Empleados"));
    EXPECT_THAT(exported().rows.back(), ElementsAre("2024-12-31", "AP", "Aporte", "0", "3", "0"));
    // All outputs are requested, but this report puts no lines in the text file.
    EXPECT_THAT(fileLines("out.vut"), IsEmpty());
}

} // namespace
} // namespace plov
