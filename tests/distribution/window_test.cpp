/*
 * Drives the distribution window by scripted steps and checks which options it refuses, which
 * report it goes on to and which movements it selects. Scripts are joined from the fixture's
 * fragments in the order a user would act: open, choose options, pick periods, then generate. Most
 * selection checks add up the hours exported, so the posted hours are chosen to tell the rows
 * apart. The last test leaves the window aside and asks VariablesTab directly for its list.
 */
#include "distribution/fixture.h"
#include "frame/variables_tab.h"

namespace plov {
namespace {

using namespace testing;

class DistributionWindow : public Distribution {
protected:
    /// The hours of all rows listed.
    int hours() const {
        // The hours stand in the sixth column of the export; at() fails the test if a row is
        // shorter.
        int total = 0;
        for (const Lines& row : exported().rows) total += toInt(row.at(5));
        return total;
    }

    const Text chosenPeriods = "set GLO:TIP_PROC Seleccion\npress Clasificacion\n";
    // Works only after chosenPeriods, whose press of Clasificacion leads to the list of periods
    // where this one is registered. It names no payroll.
    const Text addPeriod = "press Registrar Nomina\nset GLO:MES 03\nset GLO:PRD 01\nset GLO:ANO 2024\npress Aceptar\n";
    const Text toTheEnd = "press Generación\n" + steps::goOn + steps::toAllOutputs + "close";
};
PLOV_ON_EACH_DATABASE(DistributionWindow);

TEST_P(DistributionWindow, RefusesIncompleteOptions) {
    sql("INSERT INTO LGJ (INFORME, TIPO_SALIDA) VALUES ('SIN', 'Excel')");
    // Each script lacks something different: every option, a field to group by, the upper month,
    // or the workbook name of an Excel definition. All must end in the same single message.
    for (const Text& options : {Text{}, Text{"set GLO:IND_AGRUPA 1"}, byEmployee + "set GLO:MES_H \"\"",
                                "set GLO:INFORME SIN\n" + byEmployee}) {
        play(opening("Liquidacion") + options + "\npress Clasificacion\nclose");
        EXPECT_THAT(messageBoxes(), ElementsAre(MessageBox{"Debe Indicar Campos de Pantalla", "", Icon::Exclamation}))
            << options;
    }
    // Choosing by selection without registering a period gets its own message.
    play(opening("Liquidacion") + byEmployee + chosenPeriods + "press Salir\nclose");
    EXPECT_THAT(messageBoxes(), ElementsAre(MessageBox{"Periodo no cargados", "Por favor revise", Icon::Exclamation}));
    play(opening("Liquidacion") + byEmployee + inMarch + "set GLO:F_H\npress Clasificacion\nclose");
    EXPECT_THAT(messages(), ElementsAre(StartsWith("La fecha Al falta")));
}

TEST_P(DistributionWindow, EmptyingTheDefinitionEndsItsOutputKind) {
    sql("INSERT INTO LGJ (INFORME, TIPO_SALIDA, ARCHIVO_SALIDA) VALUES ('PAGO', 'Archivo', 'pago.txt')");
    post("MLQ", "", "('1', 'SU', 1, 1)");
    // The definition is emptied directly or by changing the data source. Either way the run must
    // enter the summary report and not write pago.txt.
    for (const Text emptying : {"set GLO:INFORME \"\"\n", "set GLO:TIP_DAT Flexible\n"}) {
        print("Liquidacion", "set GLO:INFORME PAGO\n" + emptying + byEmployee);
        EXPECT_TRUE(entered("GRAV:RPTRESUNM")) << emptying;
    }
}

TEST_P(DistributionWindow, AWorkbookDefinitionNamesItsSheetAndAPrintedOneAfterItKeepsTheSummary) {
    sql("INSERT INTO LGJ (INFORME, TABLA, TIPO_SALIDA, ARCHIVO_SALIDA) VALUES "
        "('HOJA', 'MLQ', 'EXCEL', 'libro.xlsx'), ('IMPR', 'MLQ', '', '')");
    post("MLQ", "", "('1', 'SU', 1, 1)");
    // Every script here picks HOJA first, so the later choice of IMPR also shows that the
    // workbook's settings are undone: the sheet name is hidden again.
    const Text excel = opening("Liquidacion") + "set GLO:INFORME HOJA\n";
    for (const auto& [step, refusal] :
         {std::pair{"set GLO:TIPO_INFOR Completo", "deshabilitado"}, {"set GLO:DELETE 1", "oculto"}})
        EXPECT_THAT(tryPlay(excel + step + "\nclose").failure, HasSubstr(refusal)) << step;

    // HOJA has no columns defined, so the run gets as far as the workbook export and stops with a
    // message.
    play(excel + "set \"      Hoja de Excel :\" libro.xlsx\npress Clasificacion\n" + steps::goOn + "close");
    EXPECT_TRUE(entered("PLOV:WINEXPEXCEL"));
    EXPECT_THAT(messages(), ElementsAre(_, "No hay Colunas de Agrupaciones"));

    const Text printed = excel + "set GLO:INFORME IMPR\n";
    EXPECT_THAT(tryPlay(printed + "set GLO:ARH_EXP otro.xlsx\nclose").failure, HasSubstr("oculto"));
    play(printed + "press Clasificacion\n" + steps::goOn + steps::toTextFile + "close");
    EXPECT_TRUE(entered("GRAV:RPTRESUCL"));
    EXPECT_THAT(messages(), ElementsAre(_, "Columnas del Informe no definidas"));
}

TEST_P(DistributionWindow, SelectsByPayrollPeriodAndBatch) {
    sql("INSERT INTO ENV (ENVIO) VALUES ('03')");
    // Hours are powers of two, so a total names its rows. By default 1 + 2 = 3 are taken, those of
    // payroll 01; any payroll adds the 4 of payroll 02. Batch 03 within payroll 01 leaves 1. The
    // 8, whose period is 0, is in none of these totals.
    post("NVN", "TIPO_NOM, PERIODO, ENVIO, F_P_LIQ",
         R"(('1', 'SU', 1, 1, '01', '01', '03', '2024-03-06'), ('1', 'SU', 2, 1, '01', '01', '04', '2024-03-06'),
            ('2', 'SU', 4, 1, '02', '01', '03', '2024-03-06'), ('1', 'SU', 8, 1, '01', '0', '03', '2024-03-06'))");
    const Text anyPayroll = "set LOC:CONNOMINA 0\n", batch = "set LOC:FILTEV 1\nset LOC:ENVIO 03\n";
    for (const auto& [options, expected] : {std::pair{Text{}, 3}, {anyPayroll, 7}, {batch + inMarch, 1}}) {
        print("Novedades", byEmployee + options);
        EXPECT_EQ(hours(), expected) << options;
    }

    // Batch 03 in any payroll for the registered period takes 1 + 4 = 5.
    play(opening("Novedades") + byEmployee + anyPayroll + batch + chosenPeriods + addPeriod + toTheEnd);
    EXPECT_EQ(hours(), 5);

    // The list keeps its period, whose payroll then stands in for a blank one.
    play(opening("Novedades") + byEmployee + "set GLO:TIPO_NOM \"\"\n" + chosenPeriods + toTheEnd);
    EXPECT_EQ(hours(), 3);
}

TEST_P(DistributionWindow, ARestrictedUserSeesNoMovementOfAHiddenEmployee) {
    // The filter holds an OR, which binds more loosely than AND in SQL, so it must be bracketed
    // when joined to the other conditions. Employee 2 alone passes: a total of 3 would mean that
    // employee 1 had slipped in.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.CCOSTO = ''C9'' OR EMP.CCOSTO = ''''')");
    for (const auto& [source, table] :
         {std::pair{"Flexible", "MLQ"}, {"Acumulados", "ACU"}, {"Novedades", "NVN"}, {"Tiempos", "PTLQ"}}) {
        post(table, "", "('1', 'SU', 1, 1), ('2', 'SU', 2, 1)");
        print(source, byEmployee);
        EXPECT_EQ(hours(), 2) << source;
    }
}

TEST_P(DistributionWindow, ListsItsVariablesWithThoseForDebuggingFirst) {
    // B is left out because the procedure is not the last one in its PROCESO, and C because it
    // does not name it. A matches despite its capitals. ZdebUg counts as a debugging variable by
    // its name and Y by its description, so both come before A.
    sql(R"(INSERT INTO VSV (IDVARIABLE, DESCRIPCION, PROCESO) VALUES
               ('A', '', 'Otro GRAV:WinDisHoras'), ('B', '', 'Grav:WinDisHoras Otro'), ('C', '', 'Otro'),
               ('ZdebUg', '', 'Grav:WinDisHoras'), ('Y', 'Para visualizar', 'Grav:WinDisHoras'))");
    withContext([](Context& run) {
        VariablesTab tab;
        const Rows rows = tab.controls(run, {.procedures = {"Grav:WinDisHoras"}, .onlyAsLastUser = true});
        Lines names;
        // The list is the first control of the last row, and its second column holds the
        // variable's name.
        for (const Lines& row : rows.back().controls.front().rows()) names.push_back(row.at(1));
        EXPECT_THAT(names, ElementsAre("Y", "ZdebUg", "A"));
    });
}

} // namespace
} // namespace plov
