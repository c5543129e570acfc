/*
 * Plays the comparison of 2023 against 2024 through its windows and checks what it exports, prints
 * and logs. The tests fill tables with hire and sql, run compare, and read the recorded output
 * afterwards. The first test skips the windows and asks PLOV_CALCULAR for single months. The
 * classification left in place is input to the next run in the same test, and some tests rely on
 * that.
 */
#include "frame/classification.h"
#include "statistics/procedures.h"
#include "support/scenario.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class Comparison : public Scenario {
protected:
    /// Rows of (employee, area, department, state, seniority date).
    void hire(const Text& rows) { sql("INSERT INTO EMP (EMPLEADO, AREA, DPTO, ESTADO, F_ANTIGUEDAD) VALUES " + rows); }

    /// 2023 against 2024.
    void compare(const Text& options, const Text& levels) {
        // The levels are filled in after Informe is pressed, so options for the first window go
        // before it. Empty levels keep the classification as it was found.
        play("open PLOV:WININFCMPT\n" + options + "\npress Informe\n" + levels + steps::goOn + steps::toAllOutputs +
             "close");
    }

    /// Each exported headcount as its description, the twelve months of 2023 and those of 2024.
    Lines headcounts() const {
        Lines all;
        for (const Lines& row : exported().rows) {
            Text years[2];
            // The years alternate month by month: column 1 is January 2023, 2 January 2024, 3
            // February 2023, so odd columns go to 2023. The figures are joined without a
            // separator, so a position stands for a month only while counts stay below ten.
            for (std::size_t column = 1; column < row.size(); ++column) years[(column - 1) % 2] += row[column];
            all.push_back(trim(row[0]) + ' ' + years[0] + ' ' + years[1]);
        }
        return all;
    }

    const Text byArea = steps::level("Area", 1, "0", "z");
};
PLOV_ON_EACH_DATABASE(Comparison);

TEST_P(Comparison, AnEmployeeCountsOnlyWhileEmployed) {
    hire("('new', '', '', '', '2023-03-15'), ('left', '', '', 'R', '2023-02-28'), ('back', '', '', '', '2023-11-30')");
    sql(R"(INSERT INTO EMR (EMPLEADO, F_ANTIGUEDAD, F_RETIRO) VALUES
               ('left', '2023-02-28', '2023-04-10'), ('back', '2023-03-01', '2023-06-01'))");
    // The employee has to be fetched into EMP first, because the calculation receives the context
    // and no employee code.
    const auto year = [&](const Text& employee, int includeTerminated, Date endDate = {}) {
        Text months;
        withContext([&](Context& run) {
            run.fetch(run.EMP, employee);
            for (int month = 1; month <= 12; ++month)
                months += concat(PLOV_CALCULAR(&run, endDate.number(), 0, 2023, month, includeTerminated, nullptr));
        });
        return months;
    };
    EXPECT_EQ(year("new", 0), "001111111111");
    // A month that ends after the end date is left out: 20 May stops at April, while 31 May still
    // takes May.
    EXPECT_EQ(year("new", 0, Date::of(2023, 5, 20)), "001100000000");
    EXPECT_EQ(year("new", 0, Date::of(2023, 5, 31)), "001110000000");
    // The earlier spell, 1 March to 1 June, misses June's last day and gives March to May. The
    // present one starts on the last day of November, which is enough for November to count.
    EXPECT_EQ(year("back", 0), "001110000011");
    EXPECT_EQ(year("left", 0), "000000000000");
    // With terminated employees included the month of leaving counts too, here April. The VSV row
    // inserted next takes it away again.
    EXPECT_EQ(year("left", 1), "011100000000");
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:WinInfcmptCM', 'n')");
    EXPECT_EQ(year("left", 1), "011000000000");
}

TEST_P(Comparison, ATransferredEmployeeCountsOnceInEachLevel) {
    hire("('1', 'C', 'x', '', '2020-01-01'), ('2', 'B', 'x', '', '2020-01-01')");
    // Employee 1 is in B from 30 June 2023 and in A again from 1 March 2024; the move to C comes
    // after the period, so Ceta stays out. FVIGENCIA decides, not FCAMBIO, or February 2024 would
    // already belong to A. The last row has another ENTIDAD and leaves employee 2 in B.
    sql(R"(INSERT INTO DTR (INDICE) VALUES ('Area'), ('Depto');
           INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES
               ('Area', 'A', 'Alfa'), ('Area', 'B', 'Beta'), ('Area', 'C', 'Ceta'), ('Depto', 'x', 'Equis');
           INSERT INTO DTRV (ENTIDAD, CODIGOENTIDAD, INDICE, DATOINDICEA, DATOINDICE, FCAMBIO, FVIGENCIA) VALUES
               ('EMP', '1', 'AREA', 'A', 'C', '2024-12-20', '2025-01-01'),
               ('EMP', '1', 'Area', 'A', 'B', '2023-06-15', '2023-06-30'),
               ('EMP', '1', 'Area', 'B', 'A', '2024-02-15', '2024-03-01'),
               ('OTRA', '2', 'Area', 'A', 'B', '2024-02-15', '2024-03-01'))");
    compare("", steps::level("Area", 1, "A", "C") + steps::level("Depto", 2, "x", "x"));
    EXPECT_THAT(headcounts(), ElementsAre("Beta 111112222222 221111111111", "Beta , Equis 111112222222 221111111111",
                                          "Alfa 111110000000 001111111111", "Alfa , Equis 111110000000 001111111111",
                                          "Total General 222222222222 222222222222"));

    // Without the transfers employee 1 counts in C, the area of the EMP row, throughout, and month
    // 02 leaves nothing after February 2024.
    compare("set GLO:VERESTRUC 0\nset GLO:MESCTE 02", ""); // the classification is remembered
    EXPECT_THAT(headcounts(),
                IsSupersetOf({"Ceta 111111111111 110000000000", "Total General 222222222222 220000000000"}));
}

TEST_P(Comparison, GroupsWithTheSameJoinedCodeStayApartAndTheTotalAddsTheFirstLevel) {
    hire("('1', '1', '23', '', '2020-01-01'), ('2', '12', '3', '', '2020-01-01')");
    // 1 with 23 and 12 with 3 both join to 123, so two rows of 1 must appear and not one of 2.
    // Adding both levels would make the total 4. The pairs try levels with equal numbers and
    // levels whose numbers do not start at 1.
    for (const auto& [area, department] : {std::pair{1, 1}, {3, 5}}) {
        compare("", steps::level("Area", area, "0", "z") + steps::level("Depto", department, "0", "z"));
        EXPECT_THAT(bodyLines(), Contains(StartsWith("123 | 1 | 1 |")).Times(2));
        EXPECT_EQ(headcounts().back(), "Total General 222222222222 222222222222");
    }
}

TEST_P(Comparison, SalariesAreThoseInForceBeforeEachMonthsLastDay) {
    hire("('1', 'A', '', '', '2020-01-01'), ('2', 'B', '', '', '2024-11-01'), ('3', 'C', '', '', '2024-12-01')");
    sql(R"(UPDATE EMP SET TIPO_NOM = '01', JORNADA = 'M', F_ULT_SALAR = '2024-12-05';
           INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240);
           INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
           INSERT INTO FSL (COD_FACTOR, FACTOR) VALUES ('F', 1.5);
           INSERT INTO HSL (EMPLEADO, CNSHSL, F_AUMENTO, SALARIO, COD_FACTOR) VALUES
               ('1', 1, '2023-01-01', 1000.5, ''), ('1', 2, '2024-03-31', 2000, 'F'), ('2', 3, '2024-12-05', 70, ''))");
    compare("set LOC:TIPOINF Salarios", byArea);

    const Lines& total = exported().rows.back();
    // Cell 6 is March 2024: (6 - 1) % 2 picks the second year and (6 - 1) / 2 the third month. The
    // raise dated 31 March is not before the last day, so the old salary holds: 1000.5 / (15 * 8)
    // * 240 * 0.5 = 1000.5.
    EXPECT_EQ(exported().headings.at(6), "MARZO 2024");
    EXPECT_EQ(total.at(6), "1000.5");
    EXPECT_EQ(total.at(8), "3000");  // 2000 / 120 * 240 * 0.5 * 1.5
    EXPECT_EQ(total.at(22), "3070"); // 2 has no salary yet in November, so the present one stands in
    EXPECT_THAT(bodyLines().front(), StartsWith("1,001 | 1,001 |"));
    // Employee 2 is logged for November alone, as the salary of 5 December is in force by 31
    // December. Employee 3 has no HSL row, so the fallback fails too and adds a second line.
    EXPECT_THAT(processLog(),
                ElementsAre(HasSubstr("De Salarios"), HasSubstr("El Usuario ANA"),
                            " Empleado 2 Salario al LOC:F_HASTA 30.11.2024 NO Ubicado , se calcula con el ultimo "
                            "EMP:F_Ult_Salar 05.12.2024",
                            StartsWith(" Empleado 3 Salario al LOC:F_HASTA 31.12.2024"),
                            " Empleado 3 Sin salario definido al EMP:F_Ult_Salar 05.12.2024"));
}

TEST_P(Comparison, ARestrictedUserCountsOnlyWhomTheySee) {
    hire("('1', 'A', '', '', '2020-01-01'), ('2', 'A', '', '', '2020-01-01')");
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''2''')");
    compare("", byArea);
    EXPECT_EQ(headcounts().back(), "Total General 111111111111 111111111111");
}

TEST_P(Comparison, AClassificationLeftForAnotherDataSourceIsRefilled) {
    hire("('1', 'A', '', '', '2020-01-01')");
    withContext([](Context& run) { run.GLO.QCL = offeredClassification("Liquidacion"); });
    compare("", byArea);
    EXPECT_EQ(headcounts().back(), "Total General 111111111111 111111111111");

    // One over the employee's own fields, as the average-salaries window leaves it, is offered again as it stands.
    withContext([](Context& run) {
        run.GLO.QCL = {{.CNS = 0, .CLASIFICA = "Area", .CAMPO = "EMP.AREA"},
                       {.CNS = 1, .CLASIFICA = "Depto", .DESDE = "x", .HASTA = "x", .CAMPO = "EMP.DPTO"}};
    });
    sql(R"(UPDATE EMP SET DPTO = 'x';
           INSERT INTO DTR (INDICE) VALUES ('Depto');
           INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Depto', 'x', 'Equis'))");
    // With no levels passed, the outcome rests on the list just left: Depto has limits and breaks,
    // Area has none and gives no row.
    compare("", "");
    EXPECT_THAT(headcounts(),
                ElementsAre("Equis 111111111111 111111111111", "Total General 111111111111 111111111111"));
}

TEST_P(Comparison, NeedsABreakLevel) {
    play("open PLOV:WININFCMPT\npress Informe\npress Cancelar\npress Informe\n" + steps::goOn + "close");
    EXPECT_THAT(messages(), ElementsAre("Proceso Cancelado", "No Indico Clasificacion",
                                        "Este proceso necesita alguna Clasificacion, Por lo tanto Proceso Cancelado"));
}

TEST_P(Comparison, TheTraceFollowsATransfer) {
    hire("('1', 'B', '', '', '2020-01-01')");
    sql(R"(INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:WinInfcmpt', '1');
           INSERT INTO DTRV (ENTIDAD, CODIGOENTIDAD, INDICE, DATOINDICEA, DATOINDICE, FVIGENCIA)
           VALUES ('EMP', '1', 'Area', 'A', 'B', '2024-07-01'))");
    compare("", byArea);
    EXPECT_THAT(processLog(),
                IsSupersetOf({" Inicia rompimiento para empleado 1",
                              " Para empleado 1 GRABA QRT A loc:campoO A keyfield# 1 qloc:Prioridad 1 indqloc2# 0",
                              " Para empleado 1 GRABA QRT B loc:campoO B keyfield# 2 qloc:Prioridad 1 indqloc2# 1"}));
}

} // namespace
} // namespace plov
