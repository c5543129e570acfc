/*
 * Checks the list of employees' dependants: its order, the family group heads, the ages, and the
 * choice of employees by kind of report or by criterion. The constructor adds families to the
 * employees of Catalogue, list plays the windows through to all outputs, and criterion writes the
 * steps that narrow the list by a range.
 */
#include "catalogue/four_employees.h"

namespace plov {
namespace {

using namespace testing;

/// On the last day of 2024 Sol is 3,650 days old, Mar 3,651 and Paz 1,825.
class Dependants : public Catalogue {
protected:
    Dependants() {
        // The VSV row names OCU as the list for occupations, so code E must read Estudiante and
        // not the text of the same code in AAA. Relationship 01 has no description, and Tom has no
        // birth date.
        sql(R"(
            INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('DEE:EcondOCUPA', 'OCU');
            INSERT INTO MTD VALUES ('AAA', 'E', 'Otra lista'), ('OCU', 'E', 'Estudiante');
            INSERT INTO RFM VALUES ('02', 'Hija');
            INSERT INTO GRF (EMPLEADO, GRP_FML, IDF_CAB, APL_CAB, NMB_CAB) VALUES
                ('1', '02', '900', 'Mora', 'Gil'), ('1', '01', '100', 'Peña', 'Luz'), ('2', '01', '200', '', '');
            INSERT INTO DEE (EMPLEADO, GRP_FML, APELLIDO, NOMBRE, SEXO, F_NACE, PARENTESCO, CONDOCUPACION) VALUES
                ('1', '02', 'Mora', 'Mar', 'F', '2015-01-02', '02', ''), ('1', '01', 'Peña', 'Paz', 'F', '2020-01-02', '02', ''),
                ('1', '01', 'Peña', 'Sol', 'F', '2015-01-03', '02', 'E'), ('2', '01', 'Díaz', 'Tom', 'M', NULL, '01', ''))");
    }

    /// The upper bound is typed first, so that the lower one may raise it.
    static Text criterion(const Text& kind, const Text& from, const Text& to) {
        return concat("pick ", kind, "\npress Indicar Clasificacion\nset QDEE:CNS 1\nset QDEE:HASTA ", to,
                      "\nset QDEE:DESDE ", from, "\npress Aceptar\n");
    }

    void list(const Text& choices) {
        play(asking("Relaciones") + "press Informe\n" + choices + steps::goOn + steps::toAllOutputs + "close");
    }
};
PLOV_ON_EACH_DATABASE(Dependants);

TEST_P(Dependants, AreListedByFamilyGroupWithNoAgeFromNoDate) {
    list({});
    // Dependants go by group and then by name, so Mar of group 02 comes after both of group 01.
    // Group 01 reads Basico and leaves the head's fields empty even though GRF has a name for it.
    // Employee 4 has no dependants and is not listed.
    EXPECT_THAT(file(),
                ElementsAre(",1,Peña Luz,01.02.2020,01,Basico,,,,Peña  Paz,02,Hija,02.01.2020,000000000005.00,F,,,,,,,",
                            EndsWith(",Peña  Sol,02,Hija,03.01.2015,000000000010.00,F,,,,,E,Estudiante,"),
                            HasSubstr(",02,900,Mora,Gil,,Mora  Mar,"),
                            ",2,Díaz Ana,,01,Basico,,,,Díaz  Tom,01,,,,M,,,,,,,"));
    EXPECT_THAT(bodyLines(), Not(Contains("4 | Cano Leo")));
    EXPECT_EQ(exported().rows.back()[12], "");
}

TEST_P(Dependants, OneWhoseGroupIsNotRegisteredIsListedWithoutAHead) {
    sql(R"(INSERT INTO DEE (EMPLEADO, GRP_FML, APELLIDO, NOMBRE) VALUES
               ('2', '', 'Díaz', 'Gil'), ('4', '07', 'Cano', 'Ada'), ('4', '07', 'Cano', 'Noa'))");
    list({});
    // Neither the empty group nor 07 has a row in GRF, and the dependants must still appear. The
    // empty group sorts before 01, which puts Gil ahead of Tom.
    EXPECT_THAT(file(), ElementsAre(_, _, _, StartsWith(",2,Díaz Ana,,,,,,,Díaz  Gil,"), HasSubstr("Tom"),
                                    StartsWith(",4,Cano Leo,,07,,,,,Cano  Ada,"), HasSubstr("Noa")));
}

TEST_P(Dependants, AgesCompareAsNumbersAndOrderTheOldestFirst) {
    list(criterion("Edad", "5", "10"));
    // Age is days divided by 365: Sol has exactly 10 and Paz exactly 5, so both bounds are
    // included, while Mar at 3651 / 365 is just over 10 and drops out. Compared as text, "10"
    // would come before "5".
    EXPECT_THAT(file(), ElementsAre(HasSubstr("Sol"), HasSubstr("Paz")));
    EXPECT_THAT(bodyLines(), Contains("Grupo Familiar : 02 900 Mora Gil"));
}

TEST_P(Dependants, TheKindOfReportAndTheCriteriaChooseTheEmployees) {
    // Picks out lines such as "4 | Cano Leo", where the separator follows a single character, so
    // it works only for codes of one digit.
    const auto employees = [this] {
        Text codes;
        for (const Text& line : bodyLines())
            if (line.find(" | ") == 1) codes += line.front();
        return codes;
    };
    list("set GLO:TPDEE Ambos\nset GLO:SALTOEMP 1\n");
    EXPECT_EQ(employees(), "124");
    EXPECT_THAT(pages(), SizeIs(3));

    list("set GLO:TPDEE Sin Dependientes\n");
    EXPECT_EQ(employees(), "4");

    // The bounds are reversed: typing M as the lower one raises the upper from F to M, which
    // leaves only Tom. Employee 4, with no dependants, cannot meet a criterion even under Ambos.
    list("set GLO:TPDEE Ambos\n" + criterion("Sexo", "M", "F"));
    EXPECT_EQ(employees(), "2");
}

} // namespace
} // namespace plov
