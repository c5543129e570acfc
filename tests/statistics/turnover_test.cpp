/*
 * Runs the listing of hires and terminations for March 2024 through its window and reads the text
 * file, the pages and the messages. SetUp gives five employees whose hire, seniority and
 * termination dates disagree on purpose, so that switching the date or the limit changes who is
 * listed. Two VSV variables do that switching.
 */
#include "fields.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

class Turnover : public Scenario {
protected:
    // In March 1 was hired, 2 was hired and left, and 3 began again. 4 left long before; 5 is outside the range.
    void SetUp() override {
        // Employee 2 was hired in March but has seniority from February, and 3 the reverse, which
        // tells the two dates apart. The dates of 5 would fit, so just the upper limit 4 keeps
        // that one out.
        sql(R"(
            INSERT INTO EMP (EMPLEADO, APELLIDO, ESTADO, F_INGRESO, F_ANTIGUEDAD, F_RETIRO) VALUES
                ('1', 'Alba', '', '2024-03-01', '2024-03-01', NULL),
                ('2', 'Bello', 'R', '2024-03-31', '2024-02-01', '2024-03-31'),
                ('3', 'Cano', '', '2010-01-01', '2024-03-10', NULL),
                ('4', 'Díaz', 'R', '2010-01-01', '2010-01-01', '2015-05-05'),
                ('5', 'Erazo', 'R', '2024-03-05', '2024-03-05', '2024-03-06');
            UPDATE EMP SET OFICIO = 'A', TIPO_NOM = '01';
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('A', 'Analista'))");
    }

    void print(const Text& movement, const Text& options = {}) {
        play(R"(open PLOV:WINROTEMP
                set GLO:F_D 01.03.2024
                set GLO:F_H 31.03.2024
                set GLO:E_D 1
                set GLO:E_H 4
                set LOC:RETIRADO )" +
             movement + '\n' + options + "\npress Informe\n" + steps::toAllOutputs + "close");
    }

    Text listed() const { return join(fieldsOf(fileLines("out.vut"), {1}), ""); }
};
PLOV_ON_EACH_DATABASE(Turnover);

TEST_P(Turnover, EachMovementListsItsHiresAndThenItsTerminations) {
    // Terminations without a date limit bring in 4, who left in 2015; with it, written s or S, 2
    // remains. Hires go by F_INGRESO, giving 1 and 2, or with S by F_ANTIGUEDAD, giving 1 and 3.
    // 3-Ambos joins both lists, so 12 and 24 make 1224.
    const struct {
        Text movement, limitsTerminations, bySeniority, employees;
    } cases[]{
        {"1-Retirados", "N", "N", "24"},   {"1-Retirados", "s", "N", "2"},     {"2-Ingresados", "N", "N", "12"},
        {"2-Ingresados", "N", "S", "13"},  {"3-Ambos", "N", "N", "1224"},      {"3-Ambos", "S", "S", "132"},
        {"4-Reingresos", "S", "N", "122"}, {"4-Reingresos", "N", "N", "1212"},
    };
    for (const auto& [movement, limitsTerminations, bySeniority, employees] : cases) {
        // The rows of the previous case go first, so that one value of each variable is stored at
        // a time.
        sql(concat("DELETE FROM VSV WHERE IDVARIABLE LIKE 'Plov:RptRot%'; INSERT INTO VSV (IDVARIABLE, DATO) VALUES ",
                   "('Plov:RptRotEmpRet', '", limitsTerminations, "'), ('Plov:RptRotEmpFch', '", bySeniority, "')"));
        print(movement);
        EXPECT_EQ(listed(), employees) << movement << limitsTerminations << bySeniority;
    }
}

TEST_P(Turnover, SectionsAreCountedAndShowTheMonthlyBasicSalary) {
    sql(R"(INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240);
           INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HSL:TIPO_INTEGRAL', 'S');
           INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO, FACT_PREST) VALUES ('1', 1, 1000.25, 0), ('2', 2, 1000, 30))");
    print("3-Ambos", "set GLO:CLASIFICA Oficio\nset GLO:DESDE A");
    // 1000.25 / (15 * 8) * 240 is 2,000.50. For employee 2 the same sum gives 2,000, less the 30
    // percent of FACT_PREST, 1,400. Employee 4 has no salary row and shows 0.00. The general total
    // counts 2 once in each section.
    EXPECT_THAT(bodyLines(), ElementsAre("INGRESOS", "Oficio : A Analista", //
                                         "1 | Alba | 01.03.2024 | 2,000.50 | A | Analista",
                                         "2 | Bello | 31.03.2024 | 31.03.2024 | 1,400.00 | A | Analista",
                                         "Total Empleados INGRESOS 2", "RETIRADOS", "Oficio : A Analista",
                                         StartsWith("2 |"), "4 | Díaz | 01.01.2010 | 05.05.2015 | 0.00 | A | Analista",
                                         "Total Empleados RETIRADOS 2", "Total General 4"));
    EXPECT_THAT(lines(), Contains("Ambos"));
    EXPECT_EQ(fileLines("out.vut").front(), "1,Alba,01.03.2024,,2000.5,A,Analista,Oficio : A Analista,");
}

TEST_P(Turnover, ARestrictedUserSeesNoHiddenEmployee) {
    // Employee 2 belongs to both sections, so the filter has to reach the hires as well as the
    // terminations.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO <> ''2''')");
    print("3-Ambos");
    EXPECT_EQ(listed(), "14");
}

TEST_P(Turnover, TheDatesAndRangesAreChecked) {
    play(R"(open PLOV:WINROTEMP
            set GLO:F_D 01.03.2024
            press Informe
            set GLO:F_H 01.03.2024
            press Informe
            set GLO:E_D 1
            set GLO:CLASIFICA Oficio
            press Informe
            close)");
    // A missing final date counts as earlier than the first. Equal dates pass, and then the
    // incomplete ranges stop the report.
    EXPECT_THAT(messages(), ElementsAre("Fecha Inicial Mayor a la Final", "Diligencie campos de Pantalla",
                                        "Diligencie campos de Pantalla"));
}

} // namespace
} // namespace plov
