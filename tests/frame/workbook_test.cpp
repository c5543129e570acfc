/*
 * Exports payroll figures to an Excel workbook from a report definition and reads the cells back.
 * A test first defines the columns, then runs the export either by playing the employee window or
 * by filling GLO and calling the export itself, and lastly reads libro.xlsx with a Python tool.
 * The definition, the tables and the workbook live through a whole test: a second run writes over
 * the cells of the first and leaves other rows as they were, so some tests make the workbook anew
 * between runs.
 */
#include "common/periods.h"
#include "dictionary/schema.h"
#include "frame/classification.h"
#include "frame/logged_run.h"
#include "frame/procedures.h"
#include "outputs/tool.h"
#include "runtime/workbook.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class WorkbookExport : public Scenario {
protected:
    // The figures of 9000 are traps: one is in state 1 and one in May, and neither may reach a
    // total. Luz's net is 1000 - 100.01 + 500 = 1399.99. The surname "=1+1" would turn into a
    // formula if it were not written as text.
    void SetUp() override {
        Tool::python("workbooks.py", {"make", path("libro.xlsx"), "empty"}).lines();
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240);
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN) VALUES
                ('01', '01', '2024', '03', '01', '2024-03-01', '2024-03-15'),
                ('01', '01', '2024', '04', '01', '2024-04-01', '2024-04-15');
            INSERT INTO EMP (EMPLEADO, APELLIDO, DOCTO_IDENT, AREA, CCOSTO, TURNO, JORNADA, BANCO, CNSHSL) VALUES
                ('1', 'Peña', '001', 'A', 'c1', 'T1', 'M', 'b7', 1), ('2', 'Díaz', '002', 'A', 'c2', 'T1', '', 'b9', 2),
                ('3', '=1+1', '003', 'B', '', 'T2', '', '', 0);
            UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = '01', F_INGRESO = '2020-02-29';
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO) VALUES ('1', 1, 1200000), ('2', 2, 900000);
            INSERT INTO CCO (CCOSTO, DESCRIPCION) VALUES ('c1', 'Planta'), ('c2', 'Ventas');
            INSERT INTO AGC (AGRUPACION) VALUES ('NETO'), ('DEDU'), ('%ESE'), ('%HSL'), ('%CNT'), ('%NRO'), ('%MLQ'),
                ('%MCN'), ('%PET'), ('%PEE'), ('%SAT'), ('%SAE');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
                ('NETO', 'SU', '+', 100), ('NETO', 'DE', '-', 100), ('DEDU', 'DE', '-', 50), ('DEDU', 'HE', '+', 0);
            INSERT INTO MLQ (EMPLEADO, AREA, MES, F_LIQ, CONCEPTO, ESTADO, HORAS, VALOR) VALUES
                ('1', 'A', '03', '2024-03-15', 'SU', '', 120, 1000), ('1', 'A', '03', '2024-03-15', 'DE', '', 0, 100.01),
                ('1', 'A', '04', '2024-04-15', 'SU', '', 60, 500), ('1', 'A', '04', '2024-04-15', 'SU', '1', 9, 9000),
                ('2', 'A', '03', '2024-03-15', 'SU', '', 100, 700), ('2', 'A', '03', '2024-03-15', 'HE', '', 2, 30),
                ('2', 'A', '03', '2024-03-15', 'SU', '2', 0, 5), ('3', 'B', '04', '2024-04-15', 'SU', '', 8, 40),
                ('3', 'B', '05', '2024-05-15', 'SU', '', 9, 9000);
            UPDATE MLQ SET TIPO_NOM = '01', CLASE_NOM = '01', ANO = '2024', PERIODO = '01')");
    }

    /// One cell for each of `cells`, from column A: "EMP.AREA", "=function", "'fixed text", or a grouping, which sums
    /// hours when "/h" follows it.
    void define(const Text& table, const Lines& cells, const Text& firstRow = "2") {
        // Clears the previous definition first, since every report here is called X and a test may
        // define several.
        sql("DELETE FROM LGJ; DELETE FROM CRG");
        KAVEL::insert<KAVEL::LGJ>(database(), {{"X", "Libro", table, firstRow, "Excel", ".\\libro.xlsx"}});
        std::vector<KAVEL::CRG> rows;
        for (const Text& cell : cells) {
            // Starts as a grouping, named by the first four characters: "NETO/h" gives NETO with
            // hours. The branches below replace the whole row when the cell is something else.
            KAVEL::CRG CRG{
                .AGRUPACION = cut(cell, 4), .TIPO = cell.ends_with("/h") ? "horas" : "", .CLASE = "agrupacion"};
            if (cell.starts_with('='))
                CRG = {.REGLA = cell.substr(1), .CLASE = "Funcion"};
            else if (cell.starts_with('\''))
                CRG = {.CLASE = "Default", .CONSTANTE = cell.substr(1)};
            else if (const Lines words = split(cell, '.'); words.size() == 2)
                CRG = {.CLASE = "Campo", .ARCHIVO = words[0], .CAMPO = words[1]};
            // Set after the branches, because each of them assigns a fresh row and would wipe out
            // these three fields.
            CRG.INFORME = "X";
            // The row is not yet in the list, so numbering starts at 000 while the column below
            // starts at 1, which is A. The seventh cell is therefore 006 in column G.
            CRG.RENGLON = padLeft(concat(rows.size()), 3, '0');
            CRG.COLUMNA = CellPosition{static_cast<int>(rows.size()) + 1}.letters();
            rows.push_back(CRG);
        }
        KAVEL::insert(database(), rows);
    }

    // The options follow the default period and so can override it. The default answer confirms
    // the one window that comes after the classification.
    static Text fromEmployees(const Text& options = {}, const Text& levels = {}, const Text& answer = "press Aceptar") {
        return R"(open PLOV:WININFEMPCOL
                  set GLO:INFORME X
                  set GLO:TIPO_NOM 01
                  set GLO:ANO_D 2024
                  set GLO:MES_D 03
                  set GLO:PRD_D 01
                  set GLO:MES_H 04
                  set GLO:PRD_H 01
                  )" +
               options + "\npress Clasificacion\n" + levels + steps::goOn + answer + "\nclose";
    }

    /// March and April, as the hours-distribution window hands them over; or, when some are `chosen`, those periods
    /// alone, its range of March and April left behind.
    void fromMovement(const Text& TIP_DAT, const Text& table, const Lines& levels = {},
                      TextView answer = "press Aceptar", const std::vector<ChosenPeriod>& chosen = {}) {
        // Fills GLO in the order the helpers need: the levels before applyClassification, the
        // period range and the chosen periods before the filter built from them.
        const auto call = [&](Context& run) {
            GlobalFields& GLO = run.GLO;
            GLO.INFORME = "X";
            GLO.ARH_EXP = "libro.xlsx";
            GLO.TIP_DAT = TIP_DAT;
            GLO.VALORIZA = true;
            setPeriod(GLO, WhichPeriod::From, {"2024", "03", "01"});
            // Set even when periods are chosen, so that a column which wrongly read the range
            // would also add April.
            setPeriod(GLO, WhichPeriod::To, {"2024", "04", "01"});
            GLO.QCL.clear();
            for (const Text& field : levels) GLO.QCL.push_back({.CNS = 1, .CAMPO = field});
            applyClassification(GLO, table + ".EMPLEADO");
            GLO.TIP_PROC = chosen.empty() ? "Rango" : "Seleccion";
            GLO.QCN = chosen;
            GLO.FILTRADO = GLO.FILTRADO_EXP = chosen.empty() ? inPeriodRange(table, GLO) : inChosenPeriods(table, GLO);
            withProcessLog(run, "", [&] { PLOV::WINEXPEXCEL(run); });
        };
        withContext(call, answer);
    }

    // Gives one line for each row with text in quotes and numbers bare, so '030' and 30 can be
    // told apart. An empty cell leaves nothing between its bars, and empty cells at the end are
    // dropped.
    Lines cells() const { return Tool::python("workbooks.py", {"cells", path("libro.xlsx")}).lines(); }
};
PLOV_ON_EACH_DATABASE(WorkbookExport);

TEST_P(WorkbookExport, EachEmployeeGetsALineAndAMissingGroupingKeepsItsColumn) {
    // First row "0" is taken as row 1. The unknown grouping NADA writes 0 in its own column, so
    // the columns after it do not shift. Half of 100.01 is 50.005, which is rounded to 50.01. With
    // PORAPELL the lines go by surname.
    define("emp", {"EMP.APELLIDO", "EMP.DOCTO_IDENT", "NADA", "NETO", "NETO/h", "DEDU", "%HSL"}, "0");
    play(fromEmployees("set GLO:PORAPELL 1"));
    EXPECT_THAT(cells(), ElementsAre("1: '=1+1'|'003'|0|40|8|0|0", "2: 'Díaz'|'002'|0|705|100|0|1800000",
                                     "3: 'Peña'|'001'|0|1399.99|180|-50.01|1200000"));
    EXPECT_THAT(transcript(), Contains("opened " + path("libro.xlsx").string()));
}

TEST_P(WorkbookExport, AGroupOfEmployeesAddsThemUpAndCountsThem) {
    // The second row carries 3, the employee's code, not a document number, so its 9000 must not
    // be found; only 77 belongs to anyone.
    sql("INSERT INTO ESE (DOCTO_IDENT, VALOR) VALUES ('001', 77), ('3', 9000)");
    define("EMP", {"EMP.APELLIDO", "NETO", "%CNT", "%NRO", "%ESE", "%HSL"});
    play(fromEmployees({}, steps::level("Area", 1, "A", "B")));
    // Area A nets 1399.99 + 705 = 2104.99. The surname shown is that of the group's first
    // employee.
    EXPECT_THAT(cells(), ElementsAre("2: 'Peña'|2104.99|2|2|77|1800000", "3: '=1+1'|40|1|1|0|0"));
}

TEST_P(WorkbookExport, TheDatesFollowBothEndsOfThePeriodRange) {
    define("EMP", {"NETO", "=fechaInicial", "=FechaFinal"});
    const Text opening = "open PLOV:WININFEMPCOL\nset GLO:INFORME X\n";
    const Text march = "set GLO:TIPO_NOM 01\nset GLO:ANO_D 2024\nset GLO:MES_D 03\nset GLO:PRD_D 01\n";
    // Each step starts from the fields the previous one left, so the order matters. With no end
    // given, the end follows the beginning: March only. Moving the beginning to April leaves 500.
    // Choosing March as the end while the beginning is April pulls the beginning back as well.
    for (const auto& [edit, line] :
         {std::pair{march, "2: 899.99|'01/03/2024'|'15/03/2024'"},
          {"set GLO:MES_H 04\n", "2: 1399.99|'01/03/2024'|'15/04/2024'"},
          {"set GLO:MES_D 04\n", "2: 500|'01/04/2024'|'15/04/2024'"},
          {"set GLO:MES_H 03\npress ?CallLookPrdFnl\npress Seleccionar\n", "2: 899.99|'01/03/2024'|'15/03/2024'"}}) {
        play(opening + edit + "press Clasificacion\n" + steps::goOn + "press Aceptar\nclose");
        // Only the first row is compared, as every run writes to the same one.
        EXPECT_EQ(cells().front(), line) << edit;
    }
    // An end before the beginning and an empty pair of dates are both refused with the same
    // message.
    for (const Text dates : {"set GLO:F_H 29.02.2024\n", "set GLO:F_D\nset GLO:F_H\n"}) {
        play(opening + dates + "press Clasificacion\nclose");
        EXPECT_THAT(messages(), ElementsAre(StartsWith("La fecha Al falta"))) << dates;
    }
}

TEST_P(WorkbookExport, ASecondRunIsOfferedTheLevelsOfTheFirst) {
    define("EMP", {"NETO"});
    // The second round sets no level. Only area B comes out because the first round's level is
    // still there; without it all three employees would have a line.
    play(fromEmployees({}, steps::level("Area", 1, "B", "B"),
                       "press Aceptar\npress Clasificacion\n" + steps::goOn + "press Aceptar"));
    EXPECT_THAT(cells(), ElementsAre("2: 40"));
}

TEST_P(WorkbookExport, DatesComeFromThisWindowAndFixedFiguresAreNumbers) {
    define("EMP",
           {"NETO", "=FECHASYS()", "=fechaeMISION", "=MesAnoEMISION", "=Proximafecha(30.9)", "=fechaCorte",
            "=fechaInicial", "=FechaFinal", "=otra", "EMP.F_INGRESO", "'  30", "'030", "'=A1", "=Proximafecha(-1.5)"});
    // Plants an old date in GLO: if the export picked it up, the initial date would read 1999 and
    // not 01/03/2024.
    withContext([](Context& run) { run.GLO.F_INICIAL = Date::of(1999, 1, 1); });
    play(fromEmployees());
    // Proximafecha drops the fraction towards zero: 01/03/2024 plus 30 days is 31/03/2024, and
    // minus 1 day is 29/02/2024. The fixed "  30" becomes a number, whereas "030" and "=A1" stay
    // text, since as a number or a formula they would no longer show what was typed. An unknown
    // function leaves its cell empty.
    EXPECT_EQ(cells().at(2), "4: 40|'31/12/2024'|'01/03/2024'|'Marzo de 2024'|'31/03/2024'|'01/03/2024'|'01/03/2024'|"
                             "'15/04/2024'||'29/02/2020'|30|'030'|'=A1'|'29/02/2024'");
}

TEST_P(WorkbookExport, DescriptionsAreLookedUpAndAFaultyCallIsToldOnce) {
    sql(R"(INSERT INTO BCO (BANCO, NOMBRE) VALUES ('b7', 'Banco Uno'); UPDATE EMP SET SUC_CIA = 'N' WHERE EMPLEADO = '1';
           INSERT INTO DTR (INDICE, NOMBRE) VALUES ('Sucursal', 'Sucursal');
           INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Sucursal', 'N', 'Norte'))");
    // Names are written in mixed case and with a blank after a comma on purpose. With two
    // parameters the description comes from the field's own table, or for SUC_CIA from the
    // dimension Sucursal; with four, the third and fourth name the tables.
    define("MLQ", {"NETO", "=buscardsc(ccosto, descripcion)", "=buscardsc(EMPLEADO,BANCO,MLQ,BCO)", "CCO.DESCRIPCION",
                   "HSL.SALARIO", "=buscardsc(SUC_CIA,DESCRIPCION)", "=buscardsc(CCOSTO)"});
    fromMovement("Liquidacion", "MLQ");
    // Code b9 has no row in BCO, so the cell says so, while the blank bank of employee 3 leaves an
    // empty cell.
    EXPECT_THAT(cells(), ElementsAre("2: 1399.99|'Planta'|'Banco Uno'|'Planta'|'1200000'|'Norte'",
                                     "3: 700|'Ventas'|'b9 No encontrado en la Base de Datos'|'Ventas'|'900000'",
                                     "4: 40||||'0'"));
    // Three rows meet the faulty call but the message comes once, and it names 006, the seventh
    // cell.
    EXPECT_THAT(messages(), ElementsAre("La función en el renglón 006 debe tener al menos dos parámetros"));
}

TEST_P(WorkbookExport, EveryColumnStartsFromTheRowsOwnValue) {
    // NETO takes all of the 100.01 and DEDU half of it. Each has to start from the amount in the
    // row, not from what the column before has made of it.
    define("MLQ", {"MLQ.EMPLEADO", "MLQ.MES", "NETO", "DEDU", "DEDU/h", "%CNT", "%NRO"});
    fromMovement("Flexible", "MLQ");
    // The concept HE has percentage 0, yet here it counts in full, 30 and 2 hours; in the export
    // by employee the same grouping gives 0. With no level, %CNT is 3 on every line, and %NRO is
    // the number of periods with movement: two for Luz, one for the others.
    EXPECT_THAT(cells(),
                ElementsAre("2: '1'|'03'|1399.99|-50.01|0|3|2", "3: '2'|'03'|700|30|2|3|1", "4: '3'|'04'|40|0|0|3|1"));
}

TEST_P(WorkbookExport, CountsFollowEachLevelsOwnField) {
    // Luz now has March under A and April under Z, both in shift T1. She must be counted in each
    // area, while group A nets 899.99 + 700 = 1599.99.
    sql("UPDATE MLQ SET AREA = 'Z' WHERE EMPLEADO = '1' AND MES = '04'");
    define("MLQ", {"EMP.TURNO", "MLQ.AREA", "NETO", "%CNT", "%NRO"});
    fromMovement("Liquidacion", "MLQ", {"EMP.turno", "MLQ.Area"});
    EXPECT_THAT(cells(), ElementsAre("2: 'T1'|'A'|1599.99|2|1", "3: 'T1'|'Z'|500|1|1", "4: 'T2'|'B'|40|1|1"));
}

TEST_P(WorkbookExport, MarkedColumnsReadTheWholeRange) {
    // Every 9000 is out of reach: a month outside the range, another payroll, a concept not in the
    // grouping, or service 03, which adds nothing beside 02 of the same type.
    sql(R"(INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
               ('%MLQ', 'SU', '+', 50), ('%MLQ', 'DE', '-', 100), ('%MLQ', 'HE', '+', 0), ('%MCN', 'DE', '-', 50);
           INSERT INTO MCN (EMPLEADO, TIPO_NOM, CLASE_NOM, ANO, MES, CONCEPTO, VALOR, HORAS) VALUES
               ('1', '01', '01', '2024', '03', 'DE', 10, 1.005), ('1', '01', '01', '2024', '04', 'DE', 20, 1.005),
               ('1', '01', '01', '2024', '05', 'DE', 9000, 9), ('1', '02', '01', '2024', '03', 'DE', 9000, 9),
               ('1', '01', '01', '2024', '03', 'SU', 9000, 9);
           INSERT INTO SER (SERVICIO, TIPO) VALUES ('01', 'S'), ('02', 'P'), ('03', 'P');
           INSERT INTO AMA (SERVICIO, ANO, MES, DOCTO_IDENT, APORTE_T, APORTE_E) VALUES
               ('01', '2024', '03', '001', 1, 2), ('01', '2024', '04', '001', 10, 20), ('02', '2024', '03', '001', 3, 4),
               ('03', '2024', '03', '001', 9000, 9000), ('01', '2024', '02', '001', 9000, 9000))");
    define("MLQ", {"%MLQ", "%MLQ/h", "%MCN", "%MCN/h", "%PET", "%PEE", "%SAT", "%SAE"});
    // For Luz %MLQ is half of 1500 less 100.01, that is 649.99. %MCN is 10 + 20 without sign or
    // percentage, and its hours are rounded before they are added: 1.01 + 1.01 = 2.02, not 2.01.
    // Ana's 352.5 is half of 700 + 5, so a row in state 2 counts here although NETO leaves it out
    // of this export.
    fromMovement("Liquidacion", "MLQ");
    EXPECT_THAT(cells(),
                ElementsAre("2: 649.99|90|30|2.02|3|4|11|22", "3: 352.5|50|0|0|0|0|0|0", "4: 20|4|0|0|0|0|0|0"));

    // A new workbook is needed because March alone yields two lines; the third line of the run
    // before would otherwise still be there.
    Tool::python("workbooks.py", {"make", path("libro.xlsx"), "empty"}).lines();
    fromMovement("Liquidacion", "MLQ", {}, "press Aceptar", {{"01", "01", "2024", "03", "01"}});
    // The range in GLO still reaches April, so 399.99, 60 hours and the single month of
    // contributions show that the marked columns keep to the chosen period.
    EXPECT_THAT(cells(), ElementsAre("2: 399.99|60|10|1.01|3|4|1|2", "3: 352.5|50|0|0|0|0|0|0"));
}

// Another program writing the same tables may store a blank as blanks, and "2" as "2 "; ours stores them trimmed.
TEST_P(WorkbookExport, AStateOfBlanksAloneIsBlankToTheMarkedColumns) {
    sql("INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES ('%MLQ', 'SU', '+', 50), ('%MLQ', 'HE', '+', "
        "0)");
    define("MLQ", {"%MLQ", "%MLQ/h", "%CNT"});
    for (const auto& [blank, inKind] : {std::pair{"", "2"}, {" ", "2 "}, {"   ", "2"}}) {
        // RTRIM finds the blank states however the pass before has written them, so each pass can
        // restate the same rows. The trailing blank in "2 " is covered in the same way.
        sql(concat("UPDATE MLQ SET ESTADO = '", blank, "' WHERE RTRIM(ESTADO) = '';", //
                   "UPDATE MLQ SET ESTADO = '", inKind, "' WHERE RTRIM(ESTADO) = '2'"));
        Tool::python("workbooks.py", {"make", path("libro.xlsx"), "empty"}).lines();
        fromMovement("Liquidacion", "MLQ");
        // Half of the pay in a blank state or "2", the 9000 in state "1" left out; all three are counted.
        EXPECT_THAT(cells(), ElementsAre("2: 750|90|3", "3: 352.5|50|3", "4: 20|4|3")) << '\'' << blank << '\'';
    }
}

TEST_P(WorkbookExport, ALevelOfBlanksAloneCountsWithTheBlankOne) {
    // Luz's two months hold different blanks and Ana's a third form. Compared as stored they would
    // make three lines, and counted as stored Luz would appear twice.
    sql(R"(UPDATE MLQ SET AREA = '' WHERE EMPLEADO = '1' AND MES = '03';
           UPDATE MLQ SET AREA = ' ' WHERE EMPLEADO = '1' AND MES = '04';
           UPDATE MLQ SET AREA = '  ' WHERE EMPLEADO = '2')");
    define("MLQ", {"NETO", "%CNT"});
    fromMovement("Liquidacion", "MLQ", {"MLQ.Area"});
    // Luz's 899.99 and 500 and Ana's 700 under the blank area, where the two of them are counted once each.
    EXPECT_THAT(cells(), ElementsAre("2: 2099.99|2", "3: 40|1"));
}

TEST_P(WorkbookExport, EventsAreValuedAndShowTheirOwnCostCentre) {
    // The first event has no value and is worked out: 1200000 over 240 hours times the shift
    // factor 0.5 is 10000 an hour, times 1.25 and 8 hours is 100000. The second already has a
    // value of 5, which is kept.
    sql(R"(INSERT INTO CPT (CONCEPTO, FACTOR) VALUES ('HE', 1.25);
           INSERT INTO VCP (CONCEPTO, IDVARIABLE, DATO) VALUES ('HE', 'ValorizaCpt', 's');
           INSERT INTO NVN (EMPLEADO, ANO, MES, PERIODO, CCOSTO, CONCEPTO, HORAS, VALOR) VALUES
               ('1', '2024', '03', '01', 'c2', 'HE', 8, 0), ('1', '2024', '04', '01', 'c1', 'HE', 8, 5))");
    define("", {"=buscardsc(CCOSTO,DESCRIPCION)", "DEDU"});
    // The level is the employee's cost centre, c1, so both events fall on one line. The
    // description is "Ventas", from c2 of the first event, not "Planta" of the employee.
    fromMovement("Novedades", "NVN", {"EMP.Ccosto"});
    EXPECT_THAT(cells(), ElementsAre("2: 'Ventas'|100005"));
}

TEST_P(WorkbookExport, ARestrictedUserNeitherListsNorCountsHiddenEmployees) {
    // As the filter contains an OR, it must be bracketed when joined to the period and the
    // classification. %CNT is 2 and not 3, so the counts go through it too.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''2'' OR EMP.AREA = ''B''')");
    define("MLQ", {"EMP.EMPLEADO", "NETO", "%CNT", "=buscardsc(EMPLEADO,APELLIDO,MLQ)"});
    fromMovement("Liquidacion", "MLQ");
    EXPECT_THAT(cells(), ElementsAre("2: '2'|700|2|'Díaz'", "3: '3'|40|2|'=1+1'"));
    // The fixed blank in the fourth column overwrites the surnames written there by the run
    // before, which would otherwise show up in the lines below.
    define("EMP", {"EMP.EMPLEADO", "NETO", "%CNT", "'"});
    play(fromEmployees({}, steps::level("Area", 1, "A", "B")));
    EXPECT_THAT(cells(), ElementsAre("2: '2'|705|1", "3: '3'|40|1"));
}

TEST_P(WorkbookExport, OnlyTwoHundredValueColumnsAreWritten) {
    define("MLQ", Lines(201, "NETO"));
    fromMovement("Liquidacion", "MLQ");
    EXPECT_THAT(messages(), ElementsAre("Mayor de 200 Columnas"));
    // The column past the limit is dropped and the first 200 are still written on the last row.
    EXPECT_EQ(cells().back(), "4: " + join(Lines(200, "40"), "|"));
}

TEST_P(WorkbookExport, ARunThatCannotBeDoneSaysWhyAndLeavesTheWorkbook) {
    // Kept to compare the whole file at the end: none of the runs below may change a single byte
    // of it.
    const std::string before = readFile(path("libro.xlsx"));
    define("MLQ", {"NETO"});
    // The definition is for MLQ and the run for PTLQ. The refusal comes before any window opens,
    // hence the empty answer.
    fromMovement("Tiempos", "PTLQ", {}, "");
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("sobre la tabla MLQ")));
    define("ACU", {"%CNT", "NADA"});
    // A count and an unknown grouping are not enough; at least one grouping that exists is
    // required.
    fromMovement("Acumulados", "ACU", {}, "");
    EXPECT_THAT(messages(), ElementsAre("No hay Colunas de Agrupaciones"));
    define("ACU", {"NETO"});
    fromMovement("Acumulados", "ACU");
    EXPECT_THAT(messages(), ElementsAre(StartsWith("No hay datos")));

    define("EMP", {"NETO", "NETO"});
    // Sends this run to another workbook, so its success does not disturb the comparison.
    play(fromEmployees("set GLO:ARH_EXP .oculto.xlsx"));
    EXPECT_THAT(messages(), Contains("Documento " + path(".oculto.xlsx").string()));
    play("open PLOV:WININFEMPCOL\nset GLO:ARH_EXP\npress Clasificacion\nclose");
    EXPECT_THAT(messages(), ElementsAre(StartsWith("Debe Indicar Campos de Pantalla")));
    // Without letters the second column has no address: only the row, 000002, is left of it. The
    // run fails although the first column is good, and the workbook must not be saved half
    // written.
    sql("UPDATE CRG SET COLUMNA = '' WHERE COLUMNA = 'B'");
    EXPECT_FALSE(tryPlay(fromEmployees("set GLO:ARH_EXP libro.xlsx")));
    EXPECT_THAT(messages(), Contains(HasSubstr("La celda 000002 no existe")));
    // Compared as a condition, because EXPECT_EQ would print both binary files when they differ.
    EXPECT_TRUE(readFile(path("libro.xlsx")) == before);
}

TEST_P(WorkbookExport, TheCellTraceFollowsAFigureToItsCell) {
    // Switches the trace on; the cell, figure, employee and definition row are then written to the
    // process log.
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:DebugExpExcelc', '1')");
    define("MLQ", {"NETO"});
    fromMovement("Liquidacion", "MLQ");
    // Ana is on the second line, which is row 3, and NETO is the first cell defined, so its row
    // number is 000.
    EXPECT_THAT(processLog(), Contains(StartsWith(" VA PARA LA CELDA A000003 EL DATO 700 EMPLEADO 2 CRG.RENGLON 000")));
    EXPECT_THAT(processLog(), Not(Contains(HasSubstr("ROMPMTO0"))));
}

} // namespace
} // namespace plov
