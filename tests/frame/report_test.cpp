// What any report does at its destinations, and when it fails or is cancelled.
#include "frame/report.h"
#include "outputs/tool.h"
#include "support/names_out_of_byte_order.h"
#include "support/small_payroll.h"

namespace plov {
namespace {

using namespace testing;

// The column, the page group and the text field all read this one number through a pointer to
// member.
struct Line : PrintLine {
    int number = 0;
};

class Reports : public SmallPayroll {
protected:
    /// A report of the numbers from 1 to `last`, one on each page, that then does `after`.
    static Procedure counting(
        int last, const Procedure& after = [](Context&) {}) {
        // Captures by value, because the procedure runs after `counting` has returned and its
        // parameters are gone.
        return [=](Context& run) {
            Report report{run, {.key = "Plov:Cuenta"}};
            report.body([&] {
                // The group breaks on the number itself, which differs on every line, so each line
                // fills a page of its own: 3 numbers, 3 pages.
                report.open({.geometry = "#REPORT,PAPER(PAPER:LETTER)",
                             .header = {.countsPages = true},
                             .body = {.columns = {{"Número", "@n5", &Line::number}},
                                      .groups = {{.on = &Line::number, .pageAfter = true}}},
                             .textFile = {.heading = {"Número"}, .fields = {&Line::number}}});
                // The number starts at 0 and is raised before the test, so `last` = 3 prints 1, 2
                // and 3, and `last` = 0 prints nothing although the report has been opened.
                for (Line line; ++line.number <= last;) report.print(line);
                // Runs inside the body, after the last line and before the report is finished.
                // Whatever it throws therefore finds pages already printed but not yet delivered.
                after(run);
            });
        };
    }

    // Ends in a line break so that further steps can be appended directly.
    static Text to(const Text& destination, const Text& file = "out") {
        return "set ZUL:DESTINO " + destination + "\nset ZUL:TMPFILE " + file + "\npress Aceptar\n";
    }

    // A directory is read in no particular order, so callers compare a count, emptiness or a
    // single name, not a sequence.
    Lines filesWritten() const {
        Lines names;
        for (const auto& entry : std::filesystem::directory_iterator{path("")})
            names.push_back(entry.path().filename());
        return names;
    }
};
PLOV_ON_EACH_DATABASE(Reports);

// Three digits are a minimum width: page 1 is out001 and page 1001 is out1001. The list has its
// geometry line plus 1001 names, and the folder 1001 images plus the list itself, so both come to
// 1002.
TEST_P(Reports, PageImagesAreNumberedPast999AndListed) {
    withContext(counting(1001), to("MetaFile") + "close");
    const Lines list = fileLines("out.wvu");
    ASSERT_THAT(list, SizeIs(1002));
    EXPECT_EQ(list[0], "#REPORT,PAPER(PAPER:LETTER)");
    EXPECT_EQ(list[1], path("out001.wmf"));
    EXPECT_EQ(list[1001], path("out1001.wmf"));
    EXPECT_THAT(filesWritten(), SizeIs(1002));
    EXPECT_THAT(pages()[1], Contains(EndsWith("Pagina 2 de 1001")));
}

TEST_P(Reports, AFailedStatementDeliversNothing) {
    // The unknown column makes the statement fail only after three pages have been printed, so the
    // test covers output that must be withdrawn, not just output never begun.
    const Procedure failing =
        counting(3, [](Context& run) { select(run, run.EMP, {.where = {"EMP.NO_EXISTE = 1"}}).next(); });
    EXPECT_FALSE(tryWithContext(failing, to("Email")));
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr(" EMP "), HasSubstr("WHERE (EMP.NO_EXISTE = 1)"))));
    EXPECT_THAT(filesWritten(), IsEmpty());

    EXPECT_FALSE(tryWithContext(failing, to("Archivo")));
    EXPECT_THAT(fileLines("out.vut"), IsEmpty());
    EXPECT_THAT(transcript(), Not(Contains(StartsWith("wrote"))));
}

// Covers both ways out: the user's button on the progress of the run, and a Cancelled thrown by
// the report's own code. Both runs go through withContext, as a cancelled run is not treated as a
// failure.
TEST_P(Reports, ACancelledRunDeliversNothingAndSaysNothing) {
    withContext(counting(3), to("MetaFile") + "press Cancel");
    withContext(counting(3, [](Context&) { throw Cancelled{}; }), to("Disco"));
    EXPECT_THAT(filesWritten(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_P(Reports, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    for (const char* destination : {"Archivo", "Disco", "MetaFile"}) {
        // The folder falta does not exist. The name is typed with a backslash and expected back
        // with a slash, so the separator is converted before the file is opened.
        EXPECT_FALSE(tryWithContext(counting(1), to(destination, "falta\\out")));
        EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr("falta/out"), HasSubstr("no existe")))) << destination;
    }

    // A directory that bears the second image's name blocks page 2 of 3. Only that directory may
    // remain, so no image of page 1 is left behind either.
    std::filesystem::create_directory(path("out002.wmf"));
    EXPECT_FALSE(tryWithContext(counting(3), to("MetaFile")));
    EXPECT_THAT(filesWritten(), ElementsAre("out002.wmf"));
}

TEST_P(Reports, TheUsersLandscapeTurnsAListButNotAForm) {
    withContext([](Context& run) {
        run.ZUL.LANDSCAPE = true;
        EXPECT_TRUE(pageLayoutOf(run, "Plov:Lista", {}).landscape);
        EXPECT_FALSE(pageLayoutOf(run, "Plov:Forma", {.preprinted = true}).landscape);
    });
}

// In thousandths of an inch at 8 points, with a blank to spare, the titles of the register's 21 export columns take in
// bold: 803 DESCRIPCION, 661 EMPLEADO, 525 NOMBRE, 587 DIAS_LAB, 785 SALARIO_DIA, 587 NOVEDAD, 562 each of VLRAGR1 to 9
// and 624 each of VLRAGR10 to 15. Only "Peña Luz" is wider than its title: 8 characters, 5.2 em (577.8). With 77.8
// between each two columns that is 14436 on a sheet of 14 in that leaves 13300 between its margins, so the type
// shrinks to 0.921 of 16 half points: 14.7.
TEST_P(Reports, AWordExportTakesTheSheetOfThePages) {
    const auto legalList = [](Context& run) {
        Report report{run, {.key = "Plov:Lista"}};
        report.body([&] {
            // The same columns serve the printed body and the export, so both show the one number.
            const std::vector<Column> columns{{"Número", "@n5", &Line::number}};
            report.open({.geometry = "#REPORT,PAPER(PAPER:LEGAL)",
                         .body = {.columns = columns},
                         .exported = {"Lista", columns}});
            Line line;
            line.number = 7;
            report.print(line);
        });
    };
    const auto sheet = [](const Text& destination) {
        return destination + "press Aceptar\npress Exportacion\nset FORMATO WORD\nset ARCHIVO hoja\npress Exportar\n" +
               "press Cerrar\n";
    };
    // Every run exports to the same name, so the "wrote" line is looked for first: the file alone
    // could be left from the run before.
    const auto written = [this] {
        EXPECT_THAT(transcript(), Contains("wrote " + path("hoja.docx").string()));
        return Tool::python("read_sheet.py", {path("hoja.docx")}).lines();
    };

    withContext(legalList, sheet("set ZUL:DESTINO Pantalla\n"));
    // Sizes are in twentieths of a point, 1440 to the inch: legal paper of 8.5 by 14 inches is
    // 12240 x 20160. Less two margins of 504 the table gets 11232, or 19152 when the sheet is
    // turned. Type 16 is in half points, so 8 points.
    EXPECT_THAT(written(), ElementsAre("page 12240 x 20160 portrait", _, "type 16", StartsWith("table 11232 ")));
    // A table that would stand upright turns with the pages.
    withContext(legalList, sheet("set ZUL:DESTINO Pantalla\nset ZUL:LANDSCAPE 1\n"));
    EXPECT_THAT(written(), ElementsAre("page 20160 x 12240 landscape", _, "type 16", StartsWith("table 19152 ")));

    hire("EMPLEADO, APELLIDO, NOMBRE", "('1', 'Peña', 'Luz')");
    play(openRegister + classified() + sheet("set ZUL:DESTINO Pantalla\n") + "close");
    // The 14.7 worked out above goes down to 14, because rounding up to 15 would make the table
    // wider than the sheet allows.
    EXPECT_THAT(written(), ElementsAre("page 20160 x 15840 landscape", "margins 504 504 504 504", "type 14",
                                       StartsWith("table 19152 from 0 ")));
    EXPECT_THAT(Tool::python("read_table.py", {path("hoja.docx")}).lines(),
                ElementsAre("Reporte Informe Completo de Columnario", StartsWith("DESCRIPCION|EMPLEADO|NOMBRE|"),
                            "|1|Peña Luz|15|0.00||" + join(Lines(15, "0.00"), "|")));
}

TEST_P(Reports, NamesakesDoNotInterleave) {
    hire("EMPLEADO, APELLIDO, NOMBRE", "('1', 'Ruiz', 'Luz'), ('2', 'Ruiz', 'Ana'), ('3', 'Ruiz', 'Ana')");
    post("EMPLEADO, CONCEPTO", "('3', 'A'), ('1', 'A'), ('2', 'B'), ('3', 'B'), ('2', 'A')");
    Lines rows;
    withContext([&](Context& run) {
        // Only surname and concept are asked for, which taken literally would give 1A, 2A, 3A, 1B
        // and so on. The rows must stay together by person: the two named Ana come before Luz, and
        // between them code 2 comes before 3.
        const Query bySurname{.from = joinedToEmployee("MLQ"), .order = "EMP.APELLIDO,MLQ.CONCEPTO"};
        for (const auto& MLQ : select(run, run.MLQ, bySurname)) rows.push_back(MLQ.EMPLEADO + MLQ.CONCEPTO);
    });
    EXPECT_THAT(rows, ElementsAre("2A", "2B", "3A", "3B", "1A"));
}

TEST_P(Reports, SurnamesAreInSpanishOrderAndRangesOfThemInByteOrder) {
    hire("EMPLEADO, APELLIDO, NOMBRE", rowsOf(peopleOutOfByteOrder));
    // Returns the codes in the order of the rows, so it shows both which employees a query finds
    // and how it sorts them.
    const auto codes = [&](const Query& query) {
        Lines found;
        withContext([&](Context& run) {
            for (const auto& EMP : select(run, run.EMP, query)) found.push_back(EMP.EMPLEADO);
        });
        return found;
    };
    EXPECT_EQ(codes({.order = "EMP.APELLIDO"}), codesInNameOrder);
    // By bytes "Álvarez" and "de la Peña" lie after "De la Peña", and "Delapeña" after it.
    EXPECT_THAT(codes({.where = {between("EMP.APELLIDO", "A", "De la Peña")}, .order = "EMP.EMPLEADO"}),
                ElementsAre("01", "02", "07"));
}

TEST_P(Reports, ARunWithoutAPageSaysSo) {
    // Opening the report is enough to write the heading, so the text file has its title line even
    // when no line follows.
    withContext(counting(0), to("Archivo"));
    EXPECT_THAT(messages(), ElementsAre("No hay datos para imprimir"));
    EXPECT_THAT(fileLines("out.vut"), ElementsAre("Número,"));

    // With VSV emptied, a report that does print a line ends in the same message at this
    // destination.
    sql("DELETE FROM VSV");
    withContext(counting(1), to("Disco"));
    EXPECT_THAT(messages(), ElementsAre("No hay datos para imprimir"));
}

TEST_P(Reports, TwoOpenWindowsKeepTheirOwnSelection) {
    hire("EMPLEADO, DPTO", "('1', 'A'), ('2', 'B')");
    // The first window is left waiting at its destination while a second one is opened, classified
    // by B, printed and closed. Only then does the first go on, and it must still print department
    // A of its own period.
    play(openRegister + classified(steps::level("Depto", 1, "A", "A")) + //
         openRegister + "set GLO:PRD_D 02\n" + classified(steps::level("Depto", 1, "B", "B")) +
         to("Archivo", "second") + "close\nclose\n" + to("Archivo", "first") + "close\nclose");
    EXPECT_THAT(fileLines("first.vut"), ElementsAre(StartsWith("A,Departamento : A,1,,00000000000015,")));
    EXPECT_THAT(fileLines("second.vut"), ElementsAre(StartsWith("B,Departamento : B,2,,00000000000016,")));
}

} // namespace
} // namespace plov
