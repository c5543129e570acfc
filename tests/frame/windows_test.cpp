// Rights, lookups, the classification and the list of periods, seen through the register's window.
#include "frame/classification.h"
#include "frame/period_selection.h"
#include "frame/procedures.h"
#include "support/small_payroll.h"

namespace plov {
namespace {

using namespace testing;

// Each test plays a script against the windows and then looks at what was printed, at the
// messages, or at the fields left in GLO.
class Windows : public SmallPayroll {
protected:
    Lines employeesPrinted(const Text& levels) {
        play(openRegister + classified(levels) + steps::toAllOutputs + "close");
        Lines codes;
        // The employee's code is the second cell of an exported row; `at` throws if a row is too
        // short to have one.
        for (const Lines& row : exported().rows) codes.push_back(row.at(1));
        return codes;
    }

    // Takes a copy of GLO through a Context opened after the script, so it shows what the closed
    // window left there.
    GlobalFields fields() {
        GlobalFields GLO;
        withContext([&](Context& run) { GLO = run.GLO; });
        return GLO;
    }
};
PLOV_ON_EACH_DATABASE(Windows);

TEST_P(Windows, AUserWithoutTheRightGetsNeitherWindowNorReport) {
    hire("EMPLEADO", "('1')");
    // The process is stored in capitals and reported in mixed case, so the right has to be matched
    // without regard to case. The window itself still opens; the refusal comes when the report is
    // to run.
    sql("INSERT INTO DER (GRUPO, PROCESO, EJECUTA) VALUES ('ADMIN', 'PLOV:RPTPLANILLAEMP', 0)");
    play(openRegister + classified() + steps::toTextFile + "close");
    EXPECT_EQ(messages().back(), "El usuario ANA no tiene derecho a ejecutar Plov:RptPlanillaEMP");
    EXPECT_FALSE(fileExists(path("out.vut")));

    // A user unknown to the tables does not even get the window.
    user = "NADIE";
    play("open PLOV:WINPLANILLA");
    EXPECT_THAT(transcript(), Not(Contains(StartsWith("window"))));
}

TEST_P(Windows, ControlRightsHideOrDisableWhateverTheWindowDoesLater) {
    // The rows for AGRUPA and MES must make a step on those controls fail. The row for PRD has
    // another SCCNOEJEC and the last row belongs to another group, so neither may stand in the way
    // of the third script.
    sql(R"(INSERT INTO SCC (PROCESO, GRUPO, CONTROL, SCCNOEJEC, SCCVER) VALUES
               ('Plov:CatNovedades', 'ADMIN', '?glo:agrupa', '1', ''), ('Plov:CatNovedades', 'ADMIN', '?GLO:MES', '1', 'd'),
               ('Plov:CatNovedades', 'ADMIN', '?GLO:PRD', '2', 'D'), ('Plov:CatNovedades', 'OTRO', '?Close', '1', ''))");
    // Changing the kind of data twice makes the window rearrange its controls, after which the
    // denied ones must still be out of reach.
    const Text overtime = "open PLOV:CATNOVEDADES\nset GLO:TIPDAT Embargos\nset GLO:TIPDAT Extras\n";
    EXPECT_FALSE(tryPlay(overtime + "set GLO:AGRUPA X\npress Cancelar\nclose"));
    EXPECT_FALSE(tryPlay(overtime + "set GLO:MES 03\nclose"));
    EXPECT_TRUE(tryPlay(overtime + "set GLO:PRD 01\npress Salir"));
}

TEST_P(Windows, AUserWithoutRightsFlagsMayOnlyLookAtAList) {
    // With all four flags at zero the list still opens from the lookup button, but its Seleccionar
    // button cannot be pressed.
    sql("UPDATE DER SET A_ADI = 0, A_MOD = 0, A_BOR = 0, A_VERONLY = 0");
    const Text list = "open PLOV:WINPLANILLA\npress ?CallLookup\n";
    EXPECT_FALSE(tryPlay(list + "press Seleccionar\nclose"));
    EXPECT_TRUE(tryPlay(list + "press Cancelar\nclose"));
}

TEST_P(Windows, AnUnknownCodeOpensItsListAndCancellingKeepsWhatWasTyped) {
    // Period 9 does not exist, so typing it opens the list, and the row picked there replaces it
    // with 02.
    play(openRegister + "set GLO:PRD_D 9\npick 2024 03 02\npress Seleccionar\nclose");
    EXPECT_EQ(fields().PRD_D, "02");

    // Cancelling leaves 77 although no such payroll exists, and does not touch the class beside
    // it. The month typed as 4 is kept as 04, and a list opened by its button and cancelled leaves
    // the period as it was.
    play(openRegister +
         "set GLO:TIPO_NOM 77\npress Cancelar\nset GLO:MES_D 4\npress ?CallLookPrdIni\npress Cancelar\nclose");
    const GlobalFields GLO = fields();
    EXPECT_THAT((Lines{GLO.TIPO_NOM, GLO.CLASE_NOM, GLO.ANO_D, GLO.MES_D, GLO.PRD_D}),
                ElementsAre("77", "01", "2024", "04", "01"));
}

// The progress window has no page of its own, nor has the report: the report's window lends its own.
TEST_P(Windows, AltF11OnTheProgressWindowShowsThePageOfTheReportsWindow) {
    hire("EMPLEADO", "('1')");
    // The key has to be pressed while the progress window is in front, that is right after
    // Aceptar; in the list below, Ayuda therefore comes directly after it.
    play(openRegister + classified() +
         "set ZUL:DESTINO Archivo\nset ZUL:TMPFILE out\npress Aceptar\nkey Alt+F11\npress Cerrar\npress Cerrar\nclose");
    Lines windows;
    std::ranges::copy_if(transcript(), std::back_inserter(windows),
                         [](const Text& line) { return line.starts_with("window "); });
    EXPECT_THAT(windows, ElementsAre("window Planillas Por Nomina", "window Seleccion de Campos de Clasificacion",
                                     "window Destino del Informe", "window Generando Reportes...", "window Ayuda",
                                     "window Vista Previa"));
    EXPECT_THAT(guideHeadings(), ElementsAre("# Planillas Por Nomina"));
}

TEST_P(Windows, BoundsAreTakenLiterally) {
    hire("EMPLEADO, DPTO, AREA", "('1', 'o''neil', 'a'), ('2', 'O''NEIL', 'a'), ('3', 'o''neil', 'A'), ('4', '', 'a')");
    // Employee 2 differs only in the capitals of the department and 3 only in those of the area,
    // so a comparison that ignored case would print more than one.
    EXPECT_THAT(employeesPrinted(steps::level("Depto", 2, "o'neil", "o'neil") + steps::level("Area", 1, "a", "a")),
                ElementsAre("1"));
    // The upper bound is plain text beginning with a quote, which sorts before any letter, so only
    // the blank department lies in the range. Read as SQL it would be true for everyone.
    EXPECT_THAT(employeesPrinted(steps::level("Depto", 1, "", "' OR ''='")), ElementsAre("4"));
    // Priority 0 switches a level off, bounds included: nobody is in department x, yet all four
    // are printed.
    EXPECT_THAT(employeesPrinted(steps::level("Depto", 0, "x", "x")), SizeIs(4));
    EXPECT_THAT(employeesPrinted(steps::level("Nomina", 1, "0101", "0101")), SizeIs(4));
}

// Another program writing the same tables may store a blank code as blanks; ours stores it trimmed.
TEST_P(Windows, BlankBoundsChooseTheBlankCodesHoweverManyBlanksTheyHold) {
    // Employee 5 has a leading blank, which is part of the code: it falls between blank and "a",
    // and outside the range from "a" to "a".
    hire("EMPLEADO, DPTO", "('1', ''), ('2', ' '), ('3', '   '), ('4', 'a'), ('5', ' a')");
    const struct {
        Text from, to;
        Lines printed;
    } cases[]{
        {"", "", {"1", "2", "3"}},
        {"", "a", {"1", "2", "3", "5", "4"}}, // in byte order: a leading blank comes before "a"
        {"a", "a", {"4"}},
    };
    for (const auto& [from, to, printed] : cases)
        EXPECT_THAT(employeesPrinted(steps::level("Depto", 1, from, to)), ElementsAreArray(printed))
            << from << '-' << to;
}

TEST_P(Windows, ABlankCodeFindsTheRowWhoseCodeHoldsOnlyBlanks) {
    sql("INSERT INTO CCO (CCOSTO, DESCRIPCION) VALUES (' ', 'Sin centro'), ('a', 'Planta')");
    withContext([](Context& run) {
        // An empty key must match the code stored as one blank, and looking up "a" must still find
        // its own row.
        EXPECT_EQ(run.find<KAVEL::CCO>(Text{}).DESCRIPCION, "Sin centro");
        EXPECT_EQ(run.find<KAVEL::CCO>(Text{"a"}).DESCRIPCION, "Planta");
    });
}

TEST_P(Windows, ARestrictedUserSeesHiddenEmployeesInNoListAndNoReport) {
    hire("EMPLEADO, APELLIDO, AREA", "('1', 'Peña', 'a'), ('2', 'Ibáñez', 'b'), ('3', 'Ruiz', 'c')");
    // The filter contains an OR, so it must be bracketed when joined to other conditions. Without
    // brackets, employee 4 of area c would slip into the report although his payroll is 02.
    sql(R"(INSERT INTO EMP (EMPLEADO, AREA, TIPO_NOM) VALUES ('4', 'c', '02');
           INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.AREA = ''b'' OR EMP.AREA = ''c'''))");
    EXPECT_THAT(employeesPrinted({}), ElementsAre("2", "3"));

    const Text list =
        openRegister + "press Clasificacion\npick Empleado\npress Indicar Clasificacion\npress ?Button3\n";
    const Text leave = "\npress Seleccionar\nclose\nclose\nclose";
    // The search finds Ibáñez without its accents. Peña is in area a, so picking him from the same
    // list must fail.
    EXPECT_TRUE(tryPlay(list + "set Buscar ibanez\npick Ibáñez" + leave));
    EXPECT_FALSE(tryPlay(list + "pick Peña" + leave));
}

TEST_P(Windows, TheClassificationOffersTheKindsOfItsDataSource) {
    // Rows are gathered by kind, so two rows of one kind would count once in the sizes below.
    const auto offered = [&](const Text& source) {
        std::map<Text, Text> columns;
        withContext(
            [&](Context& run) {
                // Empties the levels first, so that the window builds them for this source and
                // none remain from the one before.
                run.GLO.QCL.clear();
                run.GLO.TIP_DAT = source;
                VEK::WINCLA(run);
                for (const Classification& row : run.GLO.QCL) columns[row.CLASIFICA] = row.CAMPO;
            },
            "press Cancelar");
        return columns;
    };
    // The same kind reads a different table by source: the area comes from EMP for Acugen but from
    // NVN for Novedades, and the type of contract from EMP or MLQ.
    EXPECT_THAT(offered("No_laborado"), AllOf(SizeIs(19), Contains(Pair("Nomina", "EMP.tipo_nom,EMP.clase_nom"))));
    EXPECT_THAT(offered("Acugen"),
                AllOf(SizeIs(26), IsSupersetOf({Pair("Empleado", "ACU.empleado"), Pair("Area", "EMP.Area"),
                                                Pair("Conceptos", "ACU.CONCEPTO")})));
    EXPECT_THAT(offered("Novedades"), IsSupersetOf({Pair("Area", "NVN.Area"), Pair("Tipo Contrato", "EMP.tp_contr")}));
    EXPECT_THAT(offered("acumulados"), AllOf(SizeIs(22), Contains(Pair("Tipo Contrato", "MLQ.tp_contr"))));
}

TEST_P(Windows, ADateBoundThatIsNoDateNeverReachesTheFilter) {
    withContext(
        [](Context& run) {
            classify(run, "Acugen");
            // Dates are compared as day numbers counted from 28.12.1800 as 0, which makes
            // 01.01.1801 day 4 and 02.01.1801 day 5. "ayer" is reported and leaves its bound
            // empty.
            EXPECT_EQ(classificationFilter(run.GLO.QCL), "EMP.F_RETIRO >= '' AND EMP.F_RETIRO <= '5'");
        },
        steps::level("Fecha Retiro", 1, "ayer", "02.01.1801") + steps::goOn);
    EXPECT_THAT(messages(), ElementsAre(EndsWith("ayer")));
}

TEST_P(Windows, TheCompanyDimensionComesPreselectedAndNamesEachPage) {
    hire("EMPLEADO, AREA", "('1', 'a'), ('2', 'b'), ('3', 'c')");
    sql(R"(UPDATE CIA SET INDICE_CIA = 'AREA', ACTIVA_ESTRUCTURA = 1; UPDATE USR SET CIA_D = 'a', CIA_H = 'b';
           INSERT INTO DTR (INDICE) VALUES ('Area');
           INSERT INTO DTS (INDICE, CODIGO, EMPRESA) VALUES ('Area', 'a', 'Alfa'), ('Area', 'b', 'Beta'))");
    // The second classification gives Area priority 0, which drops the preselected level; all
    // employees then share one page under the company's own name.
    play(openRegister + "set GLO:SALTO 1\n" + classified() + steps::toAllOutputs + "press Clasificacion\n" +
         steps::level("Area", 0, "a", "a") + steps::goOn +
         "set ZUL:DESTINO Disco\nset ZUL:TMPFILE later\npress Aceptar\nclose\nclose");
    EXPECT_THAT(pages(), ElementsAre(Contains("Mi Empresa | Pagina 1")));

    play(openRegister + classified() + steps::toAllOutputs + "close");
    // The user's range goes from a to b, so employee 3 of area c gets no page, and each page is
    // headed by the EMPRESA of its area.
    EXPECT_THAT(pages(), ElementsAre(Contains("Alfa | Pagina 1"), Contains("Beta | Pagina 2")));
}

TEST_P(Windows, ThePeriodListStaysInOrderAndTakesOnlyRealPeriodsOnce) {
    const auto add = [](const Text& number) {
        return "press Registrar Nomina\nset GLO:TIPO_NOM 01\nset GLO:MES 03\nset GLO:PRD " + number + "\n";
    };
    Lines chosen;
    // Period 02 is entered first and 01 last, yet they come out in order. Between them 09 is
    // refused because no such period exists and the second 02 because it is already listed. After
    // a refusal the form stays open, so the next number is simply typed over.
    withContext(
        [&](Context& run) {
            choosePeriods(run);
            for (const ChosenPeriod& QCN : run.GLO.QCN) chosen.push_back(QCN.PERIODO + ' ' + QCN.F_FIN.iso());
        },
        add("02") + "set GLO:ANO 2024\npress Aceptar\n" + add("09") + "press Aceptar\nset GLO:PRD 02\npress Aceptar\n" +
            "set GLO:PRD 01\npress Aceptar\npress Generación");
    EXPECT_THAT(messages(), ElementsAre(StartsWith("No Indico el Periodo"), StartsWith("Este Periodo ya existe")));
    EXPECT_THAT(chosen, ElementsAre("01 2024-03-15", "02 2024-03-31"));

    // The list still holds the two periods chosen above. The third deletion meets an empty list,
    // and leaving with nothing chosen makes the function return false.
    withContext([](Context& run) { EXPECT_FALSE(choosePeriods(run)); },
                "press Borrar Nomina\npress Borrar Nomina\npress Borrar Nomina\npress Salir");
    EXPECT_THAT(messageBoxes(), ElementsAre(MessageBox{"Periodo no cargados", "Por favor revise", Icon::Information}));
}

} // namespace
} // namespace plov
