/*
 * Checks the anniversary and quinquennium arithmetic on bare dates, then the employee listing by
 * date as its window, pages and files show it. The listing tests share six employees from SetUp,
 * and several change or add rows before they print. The print helper sets the June 2024 range and
 * one kind of date, and the assertions read what the latest run left.
 */
#include "fields.h"
#include "statistics/seniority.h"
#include "support/steps.h"

namespace plov {
namespace {

using namespace testing;

// Text that fromIso does not accept becomes an empty date, which lets the tables below write a
// missing date or limit as an empty string.
Date day(TextView iso) {
    return Date::fromIso(iso).value_or(Date{});
}

TEST(Anniversary, FallsBetweenTheTwoDatesInAnyYear) {
    // Both limits count. A birthday on 29 February falls on the 28th in 2025, not on 1 March. A
    // window across New Year gives the year the day falls in, 2024 for 20 December and 2025 for 14
    // January; one that meets the day twice gives the later year first. A missing date or first
    // limit gives none.
    const struct {
        TextView date, from, to;
        std::vector<int> years;
    } cases[]{
        {"1980-03-10", "2025-03-10", "2025-04-20", {2025}},
        {"1980-04-20", "2025-03-10", "2025-04-20", {2025}},
        {"1980-03-09", "2025-03-10", "2025-04-20", {}},
        {"1980-04-21", "2025-03-10", "2025-04-20", {}},
        {"1980-02-29", "2025-02-01", "2025-02-28", {2025}},
        {"1980-02-29", "2025-03-01", "2025-03-31", {}},
        {"1980-12-20", "2024-12-15", "2025-01-14", {2024}},
        {"1980-01-14", "2024-12-15", "2025-01-14", {2025}},
        {"1980-06-01", "2024-12-15", "2025-01-14", {}},
        {"1980-06-01", "2023-05-01", "2024-07-01", {2024, 2023}},
        {"1980-06-01", "", "2024-05-31", {}},
        {"", "2024-01-01", "2025-12-31", {}},
    };
    for (const auto& [date, from, to, years] : cases)
        EXPECT_EQ(statistics::anniversaryYears(day(date), day(from), day(to)), years) << date << ' ' << from;
}

TEST(Anniversary, AQuinquenniumIsTheNumberOfTheOneInTheWindow) {
    // Zero means no quinquennium: 2003 to 2025 is 22 years, not a multiple of five, and a start in
    // 2025 or later has none yet. The last window meets the day after 10, 11 and 12 years and
    // gives 10.
    const struct {
        TextView seniority, from, to;
        int years;
    } cases[]{
        {"2005-03-15", "2025-03-01", "2025-03-31", 20}, {"2003-03-15", "2025-03-01", "2025-03-31", 0},
        {"2025-03-15", "2025-03-01", "2025-03-31", 0},  {"2030-03-15", "2025-03-01", "2025-03-31", 0},
        {"2005-04-01", "2025-03-01", "2025-03-31", 0},  {"2019-12-20", "2024-12-15", "2025-01-14", 5},
        {"2020-12-20", "2024-12-15", "2025-01-14", 0},  {"2014-06-01", "2024-01-01", "2026-12-31", 10},
    };
    for (const auto& [seniority, from, to, years] : cases)
        EXPECT_EQ(statistics::quinquennium(day(seniority), day(from), day(to)), years) << seniority;
}

class Dates : public Scenario {
protected:
    // 2 worked here for 730 days before; 3 and 4 have left; 5 has no dates; 6 is yet to start.
    void SetUp() override {
        sql(R"(
            INSERT INTO EMP (EMPLEADO, APELLIDO, DPTO, ESTADO, F_NACE, F_ANTIGUEDAD, F_RETIRO) VALUES
                ('1', 'Vera', 'A', '', '1990-06-10', '2024-06-05', NULL),
                ('2', 'Ruiz', 'A', '', '1980-06-20', '2024-06-01', NULL),
                ('3', 'Paz', 'B', 'R', '1970-06-15', '2014-06-01', '2024-06-30'),
                ('4', 'Mora', 'B', 'R', NULL, '2019-06-02', '2024-07-01'),
                ('5', 'Lara', 'B', '', NULL, NULL, NULL),
                ('6', 'Gil', 'B', '', '1995-01-01', '2029-06-03', NULL);
            UPDATE EMP SET NOMBRE = 'Ana', OFICIO = 'CONDUCTOR-12', SEXO = 'F', TIPO_NOM = '01', CLASE_NOM = '02';
            INSERT INTO EMR (EMPLEADO, F_ANTIGUEDAD, F_RETIRO, MOTIVO) VALUES
                ('2', '2010-03-01', '2012-02-29', ''), ('3', '2014-06-01', '2024-06-30', 'RV');
            INSERT INTO MTR (MOTIVO, DESCRIPCION) VALUES ('RV', 'Renuncia');
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('CONDUCTOR-12', 'Chofer'))");
    }

    /// For June 2024, by department.
    void print(const Text& kind, const Text& options = {}) {
        // The options come after the defaults, so setting a field again there overrides it for
        // this run. The upper limit takes in department B and carries a quote, which has to get
        // through as ordinary text.
        play(R"(open GRAV:WINEMPFCH
                set GLO:F_D 01.06.2024
                set GLO:F_H 30.06.2024
                set GLO:CLASIFICA Depto
                set GLO:DESDE A
                set GLO:HASTA B'z
                set GLO:TP_FECHA )" +
             kind + '\n' + options + "\npress Aceptar\n" + steps::toAllOutputs + "close");
    }

    // Field 3 is the employee code; codes of one digit keep the joined string readable.
    Text listed() const { return join(fieldsOf(fileLines("out.vut"), {3}), ""); }
};
PLOV_ON_EACH_DATABASE(Dates);

TEST_P(Dates, EachKindListsItsEmployeesInItsOrder) {
    const Text withTerminated = "set GLO:RETIRADOS 1";
    // Department A, with 1 and 2, comes before B. Within B the kind decides: Activos goes by
    // surname, 5 Lara before 3 Paz, and General Antiguedad by date, 3 of 2014, 4 of 2019, 6 of
    // 2029. Up to 4 June the anniversaries are those of 2 and 6, although 6 starts in 2029.
    const struct {
        Text kind, options, employees;
    } cases[]{
        {"Nacimiento", "", "21"},
        {"Nacimiento", withTerminated, "213"},
        {"Nacimiento", "set GLO:F_D 01.06.2023", "216"}, // two Junes and a New Year, each birthday once
        {"General Nacimiento", "", "216"},
        {"Antiguedad", "set GLO:F_H 04.06.2024", "26"},
        {"General Antiguedad", withTerminated, "21346"},
        {"Fecha Antiguedad", "set GLO:COD_APE Codigo", "12"},
        {"Retiro", "", "3"},
        {"Ingreso", "", "1"},
        {"Reingreso", "", "2"},
        {"Activos", "", "215"},
        {"Activos", withTerminated, "2153"},
        {"Estado Retirado", "set GLO:F_H 01.07.2024", "43"},
    };
    for (const auto& [kind, options, employees] : cases) {
        print(kind, options);
        EXPECT_EQ(listed(), employees) << kind << ' ' << options;
    }
}

TEST_P(Dates, GroupsAreCountedAndSummarised) {
    print("Activos");
    // Blank texts leave no cell in a body line, so employee 5, who has no dates, goes straight
    // from Chofer to F. The page also cuts CONDUCTOR-12 short.
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A",
                                         StartsWith("2 | Ruiz Ana | CONDUCTOR | Chofer | 01.06.2024 | 20.06.1980"),
                                         StartsWith("1 |"), "Total Empleados : 2", "Departamento : B",
                                         "5 | Lara Ana | CONDUCTOR | Chofer | F | 01 | 02", "Total Empleados : 1",
                                         HasSubstr("RESUMEN"), "Total Empleados | Por Departamento", "2 | A", "1 | B"));
}

TEST_P(Dates, EarlierEmploymentMovesTheSeniorityDateBack) {
    print("Antiguedad", "set GLO:VEREMR 1");
    // From 1 March 2010 to 29 February 2012 is 730 days, and 1 June 2024 less 730 days is 2 June
    // 2022. The padded figures are those days and the whole years, 2.
    EXPECT_THAT(
        fileLines("out.vut"),
        Contains("A,,2,Ruiz Ana,CONDUCTOR-12,,02.06.2022,20.06.1980,,F,01,02,000000000000730,000000000000002,,"));

    // With both ends counted there is one day more, and the anniversary is tested on the moved date.
    sql("INSERT INTO VLD (INCLUYE_EXTREMOS) VALUES ('S')");
    // The range is now the single day 1 June. It matches because 731 days move the date to 1 June
    // 2022; with 730 the anniversary would be 2 June and employee 2 would drop out.
    print("Antiguedad", "set GLO:F_H 01.06.2024");
    EXPECT_THAT(fieldsOf(fileLines("out.vut"), {3, 7, 13}), ElementsAre("2 01.06.2022 000000000000731"));
    EXPECT_EQ(exported().rows.at(0).at(13), "2.002739726"); // 731 / 365
}

TEST_P(Dates, AQuinquenniumShowsWhatTheGroupingPaidBetweenTheDates) {
    sql(R"(INSERT INTO AGC (AGRUPACION) VALUES ('QUIN');
           INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES ('QUIN', 'Q', '+', 100);
           INSERT INTO MLQ (EMPLEADO, TIPO_NOM, CLASE_NOM, CONCEPTO, VALOR, F_LIQ) VALUES
               ('3', '01', '02', 'Q', 1500.5, '2024-06-30'), ('4', '01', '02', 'Q', 900, '2024-07-01'))");
    print("Quinquenios", "set GLO:RETIRADOS 1\nset GLO:AGRUPA QUIN");
    // Both have left, so they appear only with GLO:RETIRADOS set. The payment to 3 falls on the
    // last day of the range and counts; that to 4 is a day late and shows as No and 0.00.
    EXPECT_THAT(lines(),
                IsSupersetOf({
                    "3 | Paz Ana | 10 | CONDUCTOR-12 Chofer | 01.06.2014 | Si | 1,500.50 | 30.06.2024 | 01 | 02 | R",
                    "4 | Mora Ana | 5 | CONDUCTOR-12 Chofer | 02.06.2019 | No | 0.00 | 01.07.2024 | 01 | 02 | R",
                    "Total General 2",
                }));
    EXPECT_EQ(exported().headings.at(5), "OFICIO");
}

TEST_P(Dates, ATerminationShowsItsReason) {
    sql("UPDATE EMP SET F_RETIRO = '2024-06-15' WHERE EMPLEADO = '1'"); // still active
    print("Estado Retirado");
    EXPECT_EQ(listed(), "3");
    EXPECT_THAT(bodyLines(),
                Contains("3 | Paz Ana | CONDUCTOR | Chofer | 01.06.2014 | 15.06.1970 | 30.06.2024 | F | Renuncia | R"));
}

TEST_P(Dates, ARestrictedUserSeesNoHiddenEmployee) {
    // The OR matters: the filter has to stay one condition when joined to the listing's own. AND
    // binds tighter, so without brackets the terminated 4 could slip into Activos, or the active 1
    // into Estado Retirado.
    sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''1'' OR EMP.EMPLEADO = "
        "''4''')");
    print("Activos");
    EXPECT_EQ(listed(), "1");
    print("Estado Retirado", "set GLO:F_H 01.07.2024");
    EXPECT_EQ(listed(), "4");
}

TEST_P(Dates, TheCompanyDimensionTakesEveryCompany) {
    // Once Depto is the company dimension the upper limit A no longer holds back 5 of department
    // B, until the VSV row turns that off.
    sql("UPDATE CIA SET INDICE_CIA = 'Depto'");
    print("Activos", "set GLO:HASTA A");
    EXPECT_EQ(listed(), "215");
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Zul:ActivaEmprEstruct', '0')");
    print("Activos", "set GLO:HASTA A");
    EXPECT_EQ(listed(), "21");
}

TEST_P(Dates, NothingRunsWithoutItsFieldsOrAfterACancelledClassification) {
    play(R"(open GRAV:WINEMPFCH
            press Aceptar
            press Cancelar
            set GLO:TP_FECHA Quinquenios
            press Aceptar
            set GLO:TP_FECHA Activos
            set GLO:CLASIFICA Area
            press Aceptar
            close)");
    // Aceptar is pressed three times but leaves two messages, so the check that the report was
    // never entered covers the silent attempt.
    EXPECT_THAT(messages(), ElementsAre("Dilegencie campos de Pantalla", "Dilegencie campos de Pantalla"));
    EXPECT_FALSE(entered("GRAV:RPTEMPFCH"));
}

} // namespace
} // namespace plov
