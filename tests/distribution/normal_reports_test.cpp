/*
 * Checks the four reports of the normal presentation: by employee, by employee and concept, by
 * concept, and summarised. Each test posts movements for the fixture's two employees, prints with
 * one of the option texts and compares the body, the export, the text file or the process log. The
 * reports treat signs, row states and salaries differently, so several tests run the same rows
 * through more than one of them and compare the grand totals.
 */
#include "distribution/fixture.h"

namespace plov {
namespace {

using namespace testing;

class NormalReports : public Distribution {
protected:
    /// The total of the last page.
    Text grandTotal() const { return bodyLines().back(); }
};
PLOV_ON_EACH_DATABASE(NormalReports);

TEST_P(NormalReports, ByEmployeeAddsBenefitsByTheirSignInEveryTotal) {
    // Ana has no document number, so the row with an empty document must not become hers: she
    // stays without a pension provider and with a normal salary. Luz has two services of type S,
    // of which S2 is printed, while the variable salary comes from the row of S1.
    sql(R"(INSERT INTO SER (SERVICIO, TIPO) VALUES ('P1', 'p'), ('S1', 'S'), ('S2', 'S'), ('R1', 'X');
           INSERT INTO ESE (DOCTO_IDENT, SERVICIO, ESTADO, SAL_VARIABLE) VALUES
               ('D1', 'S2', '', 0), ('D1', 'S1', '', 1), ('D1', 'P1', '', 0), ('D1', 'R1', '', 0), ('D1', 'ZZ', 'R', 0),
               ('', 'P1', 'R', 1))");
    // TIPO_C decides how a BE row enters the net: '1' adds its 30, '2' subtracts its 50, and an
    // empty one leaves the 7 out. Ana's benefits thus come to -20, and with the deduction of 40
    // her net is -60.
    post("MLQ", "DPTO, TIPO_C",
         R"(('1', 'HE', 2.005, 100.005, 'A', ''), ('1', 'SU', 8, 900, 'A', ''), ('2', 'BE', 0, 30, 'A', '1'),
            ('2', 'BE', 0, 50, 'A', '2'), ('2', 'BE', 0, 7, 'A', ''), ('2', 'DE', 0, 40, 'A', ''))");
    print("Flexible", byEmployee, byDepartment);

    // "Basico" is 8 an hour for 240 hours, whatever the factor of the concept that comes first.
    EXPECT_THAT(bodyLines(),
                ElementsAre("Departamento : A", //
                            MatchesRegex("1 Peña Luz +Admora Pension : P1 +Salud : S2 +Riesgos : R1"),
                            MatchesRegex("Basico : 1,920.00 +Modalidad : Salario Variable +Estado : Activo"),
                            "HE | Extra | 2.01 | 100.01 | 0.00 | 100.01",                   //
                            "SU | Sueldo | 8.00 | 900.00 | 0.00 | 900.00",                  //
                            "Total Empleado Peña Luz | 10.01 | 1,000.01 | 0.00 | 1,000.01", //
                            MatchesRegex("2 Díaz Ana +Admora Pension : +Salud : +Riesgos :"),
                            MatchesRegex("Basico : 4,000.00 +Modalidad : Salario Normal +Estado : Activo"),
                            "BE | Plan | 0.00 | 0.00 | 0.00 | 30 | + | 30.00",              //
                            "BE | Plan | 0.00 | 0.00 | 0.00 | 50 | - | -50.00",             //
                            "BE | Plan | 0.00 | 0.00 | 0.00 | 7 | 0.00",                    //
                            "DE | Cuota | 0.00 | 0.00 | 40.00 | -40.00",                    //
                            "Total Empleado Díaz Ana | 0.00 | 0.00 | 40.00 | -20 | -60.00", //
                            "Total A | 10.01 | 1,000.01 | 40.00 | -20 | 940.01",            //
                            HasSubstr("RESUMEN"), _, _, "10.01 | 1,000 | 40 | 940 | 2 | A | Departamento : A",
                            "Gran Total | 10.01 | 1,000.01 | 40.00 | -20 | 940.01"));
    EXPECT_EQ(textFile().front(), "1,Peña Luz,HE,Extra,2.01,100.01,0,100.01,");
    // Row 3 is the benefit of 50, after Luz's two rows and the benefit of 30. The export has no
    // column for the sign, so the net of -50 carries it.
    EXPECT_THAT(exported().rows.at(3),
                ElementsAre("Departamento : A", "2", "Díaz Ana", "BE", "Plan", "0", "0", "0", "50", "-50"));
}

TEST_P(NormalReports, ByConceptCountsAnEmployeeOnceForEachBreak) {
    // C lies outside the levels A to B, so its 9000 must show up nowhere. The fractions make
    // 300.8, which prints as 301 under lines of 100 and 200: totals are rounded from the exact
    // sum, not added up from printed lines.
    post("MLQ", "DPTO",
         R"(('1', 'SU', 8, 100.4, 'A'), ('2', 'SU', 8, 200.4, 'A'), ('1', 'DE', 0, 10, 'A'), ('2', 'DE', 0, 20, 'A'),
            ('2', 'DE', 0, 5, 'B'), ('2', 'DE', 0, 9000, 'C'))");
    print("Liquidacion", byConcept + "set GLO:SALTO 1", byDepartment);

    // The general total on the first page stands at A's deductions of 30; B's 5 is added by the
    // last page, which gives 35. Ana's line ends without a CCOSTO, as her C9 has no row in CCO.
    EXPECT_THAT(pages().at(0), IsSupersetOf({"Concepto : SU Sueldo", "1 | Peña Luz | 8.00 | 100 | 0 | C1",
                                             "2 | Díaz Ana | 8.00 | 200 | 0", "Total Concepto Sueldo | 16.00 | 301 | 0",
                                             "Total A | 16.00 | 301 | 30", "Total General | 16.00 | 301 | 30"}));
    // A counts 2 employees although each has two concepts there. Ana counts again in B.
    EXPECT_THAT(pages().back(),
                IsSupersetOf({"16.00 | 301 | 30 | 271 | 2 | A | Departamento : A", "5 | -5 | 1 | B | Departamento : B",
                              "Total General | 16.00 | 301 | 35"}));
    EXPECT_THAT(textFile(), Contains("SU,Sueldo,1,Peña Luz,8,100.4,0,"));
}

TEST_P(NormalReports, AnEmployeesConceptsAreSummedUnderTheEmployeesOwnSalary) {
    // Ana's two SU rows must become one line of 12 hours and 150.6, printed as 151. Her net is
    // 150.6 - 200 = -49.4, printed as -49.
    post("ACU", "", "('2', 'SU', 8, 100.3), ('2', 'SU', 4, 50.3), ('2', 'DE', 0, 200), ('1', 'SU', 1, 10)");
    print("Acumulados", employeeConcepts + "set GLO:PORAPELL 1");

    // Sorted by surname, Ana comes first, and each heading must show that employee's own salary:
    // 20 x 200 = 4,000 for Ana and 8 x 240 x 0.5 = 960 for Luz.
    EXPECT_THAT(bodyLines(), ElementsAre("2 Díaz Ana | 01.01.2020 | 4,000.00",                //
                                         "DE | Cuota | 0.00 | 0 | 200 | -200",                //
                                         "SU | Sueldo | 12.00 | 151 | 0 | 151",               //
                                         "Total Empleado Díaz Ana | 12.00 | 151 | 200 | -49", //
                                         "1 Peña Luz | 10.03.2024 | 960.00",                  //
                                         "SU | Sueldo | 1.00 | 10 | 0 | 10",                  //
                                         "Total Empleado Peña Luz | 1.00 | 10 | 0 | 10",      //
                                         "Total | 13.00 | 161 | 200 | -39",                   //
                                         HasSubstr("RESUMEN"), _, _, "Gran Total | 13.00 | 161 | 200 | -39"));
    // The text file goes by employee number, whatever order the printed report has.
    EXPECT_THAT(textFile(),
                ElementsAre("1,Peña Luz,SU,Sueldo,000000000000001,000000000000010,000000000000000,000000000000010,",
                            "2,Díaz Ana,DE,Cuota,000000000000000,000000000000000,000000000000200,-00000000000200,",
                            "2,Díaz Ana,SU,Sueldo,000000000000012,000000000000151,000000000000000,000000000000151,"));
}

TEST_P(NormalReports, EmployeeConceptsTotalEachBreakEvenWithoutADescription) {
    post("MLQ", "", "('1', 'SU', 8, 100), ('2', 'SU', 4, 50), ('2', 'DE', 0, 20)");
    print("Liquidacion", employeeConcepts, steps::level("Empleado", 1, "1", "2"));
    // A break by employee has no description, so its total is named by the value, "Total 1".
    // Employee 2's deduction leaves 50 - 20 = 30.
    EXPECT_THAT(bodyLines(), IsSupersetOf({"Total 1 | 8.00 | 100 | 0 | 100", "Total 2 | 4.00 | 50 | 20 | 30",
                                           "Gran Total | 12.00 | 150 | 20 | 130"}));
}

TEST_P(NormalReports, SummarisedKeepsBenefitsOutOfTheNet) {
    post("MLQ", "DPTO, TIPO_C",
         "('1', 'SU', 8, 100, 'A', ''), ('1', 'BE', 0, 30, 'A', '2'), ('2', 'SU', 4, 50, 'A', ''), "
         "('2', 'DE', 0, 20, 'A', '')");
    print("Flexible", summarised, byDepartment);
    // The benefit has a column of its own: Luz's net stays 100 beside her -30, and the total is
    // 150 - 20 = 130.
    EXPECT_THAT(bodyLines(),
                IsSupersetOf({"1 | Peña Luz | 8.00 | 100 | 0 | -30 | 100 | C1",
                              "2 | Díaz Ana | 4.00 | 50 | 20 | 30 | C9", "Total A | 12.00 | 150 | 20 | -30 | 130"}));

    print("Flexible", summarised + "set GLO:POR Concepto", byDepartment);
    // By concept, both employees share one line of 8 + 4 hours, which carries the C1 of employee
    // 1.
    EXPECT_EQ(textFile().back(), "A,Departamento : A,SU,Sueldo,12,150,0,150,C1                  ,");
}

TEST_P(NormalReports, ShowingDocumentsChangesNeitherSalariesNorWhoIsWho) {
    // This variable makes the report show the document in place of the employee number. Ana has
    // none and keeps her number 2, which sorts before D1.
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('JAT:IMPDOCTO', 'S')");
    post("NVN", "CCOSTO", "('1', 'HE', 2, 0, 'N1'), ('1', 'HE', 1, 0, 'N2'), ('2', 'HE', 1, 0, 'N3')");
    print("Novedades", summarised + "set GLO:VALORIZA 1");
    // An hour of HE is worth the hourly salary times 1.5: 1 x 20 x 1.5 = 30 for Ana and 3 x 8 x
    // 1.5 = 36 for Luz. Luz's two rows are joined and show N1, from the first of them, rather than
    // the C1 of her own record.
    EXPECT_THAT(textFile(), ElementsAre(StartsWith(",,2,Díaz Ana,1,30,0,30,N3"), //
                                        StartsWith(",,D1,Peña Luz,3,36,0,36,N1")));
}

TEST_P(NormalReports, EachHasItsOwnRuleForAGroupingsSign) {
    // MENO has no entry for HE, so the 9 hours and the 9000 drop out. Half of SU's 8 hours and
    // both of DE's make 6, which stays positive in all four reports.
    post("MLQ", "", "('1', 'SU', 8, 1000), ('1', 'DE', 2, 40), ('1', 'HE', 9, 9000)");
    // SU gives -500 throughout, but DE differs. By employee the deduction is -40 and is
    // subtracted, so the net is -500 + 40 = -460. With employee concepts it is a positive 40, and
    // the net is -540. The summary prints -40 and still arrives at -540.
    for (const auto& [report, total] : {std::pair{byEmployee, "Gran Total | 6.00 | -500.00 | -40.00 | -460.00"},
                                        {employeeConcepts, "Gran Total | 6.00 | -500 | 40 | -540"},
                                        {byConcept, "Total General | 6.00 | -500 | -40"},
                                        {summarised, "Gran Total | 6.00 | -500 | -40 | -540"}}) {
        print("Liquidacion", report + "set GLO:IND_AGRUPA 1\nset GLO:AGRUP_CPT_D MENO");
        EXPECT_EQ(grandTotal(), total) << report;
    }
}

TEST_P(NormalReports, EachHasItsOwnRuleForRowStates) {
    // The hours are powers of two, so a total tells exactly which rows were counted.
    post("MLQ", "ESTADO",
         "('1', 'SU', 1, 0, ''), ('1', 'ES', 2, 0, '2'), ('1', 'EN', 4, 0, '2'), ('1', 'ES', 8, 0, '1')");
    // 5 is the stateless SU with EN in state 2, 3 is SU with ES in state 2, and 15 is all four
    // rows. By employee, the source decides whether EN or ES counts; by concept, Flexible takes
    // every row.
    for (const auto& [report, source, hours] : {std::tuple{byEmployee, "Liquidacion", "| 5.00 |"},
                                                {byEmployee, "Flexible", "| 3.00 |"},
                                                {employeeConcepts, "Liquidacion", "| 5.00 |"},
                                                {byConcept, "Liquidacion", "| 3.00 |"},
                                                {byConcept, "Flexible", "| 15.00 |"},
                                                {summarised, "Flexible", "| 15.00 |"}}) {
        print(source, report);
        EXPECT_THAT(grandTotal(), HasSubstr(hours)) << report << source;
    }
}

TEST_P(NormalReports, OnlyEventsWithoutAValueAreValued) {
    // Only the first row gains a value. The second already has its 1000, and SU has a factor of 0
    // and no ValorizaCpt entry.
    post("NVN", "", "('1', 'HE', 2, 0), ('1', 'HE', 2, 1000), ('1', 'SU', 2, 0)");
    // By concept the two hours are worth 2 x 8 x 1.5 = 24, at the salary under the integral rule.
    // With employee concepts they are worth 2 x 10 x 1.5 = 30, at the salary as stored.
    for (const auto& [options, earned] : {std::pair{byConcept, "| 1,000 |"},
                                          {byConcept + "set GLO:VALORIZA 1", "| 1,024 |"},
                                          {employeeConcepts + "set GLO:VALORIZA 1", "| 1,030 |"}}) {
        print("Novedades", options);
        EXPECT_THAT(grandTotal(), HasSubstr(earned)) << options;
    }
}

TEST_P(NormalReports, TheDateRangeGoesByEachTablesOwnDate) {
    for (const auto& [source, table, date] : {std::tuple{"Liquidacion", "MLQ", "F_LIQ"},
                                              {"Acumulados", "ACU", "F_P"},
                                              {"Novedades", "NVN", "F_P_LIQ"},
                                              {"Tiempos", "PTLQ", "F_NOVEDAD"}}) {
        // Again powers of two, on dates at and just beyond both ends of 5 to 15 March. Both ends
        // belong to the range, so 2 + 4 + 8 + 16 = 30, without the 1 of the 4th and the 32 of the
        // 16th.
        post(table, date,
             R"(('1', 'SU', 1, 1, '2024-03-04'), ('1', 'SU', 2, 1, '2024-03-05'), ('1', 'SU', 4, 1, '2024-03-10'),
                ('2', 'SU', 8, 1, '2024-03-05'), ('2', 'SU', 16, 1, '2024-03-15'), ('2', 'SU', 32, 1, '2024-03-16'))");
        print(source, employeeConcepts + inMarch + "set GLO:FANTG 0");
        EXPECT_THAT(grandTotal(), HasSubstr("| 30.00 |")) << source;
        // With FANTG the range starts no earlier than the employee's F_ANTIGUEDAD. Luz's is 10
        // March, which drops her 2 hours of the 5th and leaves 28; Ana's is of 2020 and changes
        // nothing.
        print(source, employeeConcepts + inMarch + "set GLO:FANTG 1");
        EXPECT_THAT(grandTotal(), HasSubstr("| 28.00 |")) << source;
    }
}

TEST_P(NormalReports, TheTraceOpensTheProcessLog) {
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Grav:RptCompNmDebug', '1')");
    post("ACU", "F_P", "('1', 'SU', 8, 100.5, '2024-03-12')");
    print("Acumulados", byEmployee + inMarch + "set GLO:FANTG 1");
    // The log must hold exactly these six lines. LOC:f_d is 10 March and not the 5th that was
    // asked for, because FANTG moves the start to Luz's F_ANTIGUEDAD; the row of 12 March still
    // falls inside.
    EXPECT_THAT(processLog(),
                ElementsAre("Para el proceso de Distribucion de Horas Grav:WinDisHoras 31.12.2024", _,
                            "El Informe Grav:RptCompNm - para glo:tip_dat Acumulados", StartsWith("Loc:SelecT SELECT"),
                            HasSubstr(" LOC:f_d 10.03.2024 glo:f_h 15.03.2024 acu:horas 8 acu:valor 100.5"),
                            "antes de imprimir el empleado 1 glo:cpt_d SU loc:devenga 100.5 loc:deduce 0"));
}

} // namespace
} // namespace plov
