/*
 * Checks how an employee's codes and a list of classification levels turn into a break: a key, a
 * description, the fields it came from and a heading. The tests put both into one Context, call a
 * GRAV or VEK service and read the texts back from GLO, with the totals per break key in QRS.
 * Nothing is returned by the services, so a second call in the same test replaces the texts of the
 * first while QRS goes on adding up.
 */
#include "frame/classification.h"
#include "frame/procedures.h"
#include "support/scenario.h"

namespace plov {
namespace {

using namespace testing;

class Breaks : public Scenario {
protected:
    void SetUp() override {
        // Subgroup S has one row for company 01 and one for 02, so a lookup that ignored the
        // company could answer "Ajeno" where the tests expect "Propio".
        sql(R"(INSERT INTO DTR (INDICE, IND_CIA) VALUES ('Area', 0), ('SUBGRUPO', 1);
               INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Area', '01', 'Ventas');
               INSERT INTO DTX (COMPANIA, INDICE, CODIGO, DESCRIPCION) VALUES
                   ('01', 'Subgrupo', 'S', 'Propio'), ('02', 'Subgrupo', 'S', 'Ajeno');
               INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('J', 'Tornero');
               INSERT INTO NOM (TIPO_NOM, CLASE_NOM, DESCRIPCION) VALUES ('Q', '01', 'Quincenal'))");
    }

    /// Runs `check` with an employee in hand and those levels, the first with the highest priority.
    void withLevels(const Lines& kinds, const std::function<void(Context&)>& check) {
        withContext([&](Context& run) {
            run.EMP = {};
            run.EMP.TIPO_NOM = "Q";
            run.EMP.CLASE_NOM = run.EMP.AREA = "01";
            run.EMP.DPTO = "10";
            run.EMP.OFICIO = "J";
            run.EMP.SUBGRUPO = "S";
            run.GLO.QCL.clear();
            for (const Text& kind : kinds) {
                run.GLO.QCL.push_back(predefinedLevel(kind, {}, {}));
                // The size is taken after the push, so the first level gets 99, the second 98 and
                // so on: ascending priority is the list read backwards.
                run.GLO.QCL.back().CNS = 100 - static_cast<int>(run.GLO.QCL.size());
            }
            check(run);
        });
    }

    static Lines breakOf(const Context& run) {
        return {run.GLO.RPMTO, run.GLO.DESCPMTO, run.GLO.CAMRPMTO, run.GLO.STRING99};
    }
};
PLOV_ON_EACH_DATABASE(Breaks);

TEST_P(Breaks, OneServiceGoesByAscendingPriorityAndTheOtherByListOrder) {
    // Depto gets priority 99 and Area 98. List order gives 10 then 01, "1001"; ascending priority
    // gives 01 then 10, "0110".
    withLevels({"Depto", "Area"}, [](Context& run) {
        GRAV::DISRMPTOINFEMP(run);
        EXPECT_THAT(breakOf(run),
                    ElementsAre("1001", "Departamento : 10, Area : 01,Ventas", "EMP:Dpto,EMP:Area", "Definida"));
        GRAV::DISRMPTOINF(run);
        EXPECT_THAT(breakOf(run),
                    ElementsAre("0110", "Area : 01,Ventas, Departamento : 10", "EMP:Area,EMP:Dpto", "Definida"));
    });
}

TEST_P(Breaks, OnlyTheBreaksOwnRecordLendsItsDescription) {
    withLevels({"Depto", "Oficio", "Nomina", "Subgrupo"}, [](Context& run) {
        // The record in hand is department 99 while the employee is in 10, so its text must not be
        // borrowed. Nomina adds Q01 to the key but no part to the description.
        run.DPT = {.DPTO = "99", .DESCRIPCION = "Otro"};
        GRAV::DISRMPTOINFEMP(run);
        EXPECT_EQ(run.GLO.RPMTO, "10JQ01S");
        EXPECT_EQ(run.GLO.DESCPMTO, "Departamento : 10, Oficio : J Tornero, Subgrupo : S,Propio");
        run.DPT.DPTO = "10";
        GRAV::DISRMPTOINFEMP(run);
        EXPECT_THAT(run.GLO.DESCPMTO, StartsWith("Departamento : 10 Otro, "));
    });
}

TEST_P(Breaks, TheSummaryAddsUpEachBreakValue) {
    withLevels({"Depto"}, [](Context& run) {
        run.GLO.NETO = 0.1;
        run.GLO.NEMPLEADOS = 1;
        for (const char* department : {"B", "A", "B", "B"}) {
            run.EMP.DPTO = department;
            GRAV::DISRMPTOINF(run);
        }
        ASSERT_THAT(run.QRS, ElementsAre(Key("A"), Key("B")));
        // Three additions of 0.1 in binary doubles give 0.30000000000000004, so this total has to
        // be kept or shown as a decimal.
        EXPECT_EQ(run.QRS["B"].NETO.plain(), "0.3");
        EXPECT_EQ(run.QRS["B"].NEMPLEADOS, 3);
    });
}

// The choice is matched with its capitals: "depto" yields blanks where "Depto" yields a break.
// Neither "depto" nor "No" leaves a key in QRS, hence six keys for seven choices.
TEST_P(Breaks, EachPredefinedChoiceHasItsOwnTexts) {
    const std::map<Text, Lines> cases{
        {"No", {"", "", "", "Por Empleado", ""}},
        {"depto", {"", "", "", "", ""}},
        {"Nomina", {"Q01", "Quincenal", "Nomina :", "Por Nomina", "Nomina : Q 01 Quincenal"}},
        {"Oficio", {"J", "Tornero", "Oficio :", "Por Oficio", "Oficio : J Tornero"}},
        {"Depto", {"10", "", "Departamento :", "Por Departamento", "Departamento : 10"}},
        {"Subgrupo", {"S", "Propio", "SubGrupo :", "Por SubGrupo", "SubGrupo : S Propio"}},
        {"Definida",
         {"01J", "Ventas,Tornero", "EMP:Area,EMP:Oficio", "Definida", "Area : 01 Ventas, Oficio : J Tornero"}},
    };
    withLevels({"Area", "Oficio"}, [&](Context& run) {
        run.GLO.NEMPLEADOS = 1;
        for (const auto& [choice, expected] : cases) {
            // All choices run in the same Context, so texts that should be blank must be cleared
            // by the service and not merely left alone.
            run.GLO.CLASIFICA = choice;
            VEK::VERRMPTO(run);
            Lines texts = breakOf(run);
            texts.push_back(run.GLO.DSC_CLASIF);
            EXPECT_EQ(texts, expected) << choice;
        }
        EXPECT_THAT(run.QRS, ElementsAre(Key("01"), Key("01J"), Key("10"), Key("J"), Key("Q01"), Key("S")));
    });
}

} // namespace
} // namespace plov
