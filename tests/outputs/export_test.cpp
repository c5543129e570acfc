#include "outputs/tool.h"
#include "siblings/tornis.h"
#include "support/scenario.h"
#include "workbook/office_files.h"

#include <csignal>

#include <sys/resource.h>

namespace plov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Export : public Scenario {
protected:
    /// Column 6 is not among those that Q chooses.
    Outcome exportWith(TextView script) {
        const auto dialog = [&](Context& run) {
            ExportRows QDAT{path("rows")};
            QDAT.add({"007", "Peña; \"Ñato\" <b> & Cía", 1234567.5, Date::of(2024, 2, 29), 7, "oculto"});
            QDAT.add({"=1+1", "<r>a\x01z</r>", -0.125, 0, "0012"});
            TORNIS::WINEXPEXCEL(
                run,
                {{1, "CÓDIGO", 100, "@n4"},
                 {2, "", 100, "@s5"},
                 {3, "VALOR", 100, "@n6.2"},
                 {4, "F<\">", 100, "@d6."},
                 {5, "VALOR", 100, "@n03"},
                 {6, "OTRO", 100, "@s9"}},
                QDAT,
                {"1,2,3,4,5,", ";", "Spanish", "", "1", "", "5", "HTML|EXCEL|WORD|ASCII|XML|", "REPORT", "EMP.Area"},
                "Pagos & <más>", path("Plov_Rpt"));
        };
        return tryWithContext(dialog, script);
    }

    Lines exported(const Text& format, const Text& file) {
        EXPECT_EQ(exportWith("set FORMATO " + format + "\npress Exportar").failure, "");
        EXPECT_THAT(transcript(), testing::Contains("wrote " + path(file).string()));
        return Tool::python("read_table.py", {path(file)}).lines();
    }
};
INSTANTIATE_TEST_SUITE_P(, Export, testing::Values(Dialect::Sqlite), dialectName);

TEST_P(Export, TextFormatsKeepEveryCharacterAndDigit) {
    const Text title = "Pagos & <más>";
    const Text titles = "CÓDIGO||VALOR|F<\">|VALOR";
    const Text first = "007|Peña; \"Ñato\" <b> & Cía|1234567.50|29.02.2024|7";
    const Text second = "=1+1|<r>a z</r>|-0.125||0012";
    EXPECT_THAT(exported("HTML", "Plov_Rpt.html"), ElementsAre(title, titles, first, second));
    EXPECT_THAT(exported("WORD", "Plov_Rpt.docx"), ElementsAre(title, titles, first, second));
    EXPECT_THAT(exported("XML", "Plov_Rpt.xml"),
                ElementsAre(title, titles, replaceAll(first, "29.02.2024", "2024-02-29"), second));
    EXPECT_THAT(exported("ASCII", "Plov_Rpt.txt"), ElementsAre(titles, first, replaceAll(second, " ", "\x01")));
}

TEST_P(Export, WorkbookCellsKeepTheirTypes) {
    EXPECT_THAT(exported("EXCEL", "Plov_Rpt.xlsx"),
                ElementsAre("s CÓDIGO||s VALOR|s F<\">|s VALOR",
                            "s 007|s Peña; \"Ñato\" <b> & Cía|1234567.5 as #,##0.00|date 2024-02-29|7 as 000",
                            "s =1+1|s <r>a z</r>|-0.125 as #,##0.00||s 0012"));
}

TEST_P(Export, FileNameAndFormatFollowEachOther) {
    for (const auto& [steps, file, start] : std::vector<std::array<Text, 3>>{
             {"set ARCHIVO a.XLSX", "a.XLSX", "PK"},
             {"set FORMATO XML\nset ARCHIVO b", "b.xml", "<?xml"},
             {"set ARCHIVO c.enero\nset FORMATO WORD", "c.enero.docx", "PK"},
             {"set FORMATO ASCII\npress ...\nset ARCHIVO d.csv\npress Aceptar", "d.csv", "C\xD3"}}) {
        ASSERT_EQ(exportWith(steps + "\npress Exportar").failure, "");
        EXPECT_THAT(readFile(path(file)), testing::StartsWith(start)) << file;
    }
}

TEST_P(Export, AFileThatCannotBeWrittenIsToldAndTheDialogStays) {
    for (const Text extension : {".html", ".xlsx", ".docx"}) {
        exportWith("set ARCHIVO no\\a" + extension + "\npress Exportar\nset ARCHIVO b" + extension +
                   "\npress Exportar");
        EXPECT_THAT(messages(), ElementsAre(HasSubstr(path("no/a" + extension).string() + ": la carpeta")));
        EXPECT_TRUE(fileExists(path("b" + extension)));
    }
}

TEST(OfficeFiles, RowsBeyondASheetGoOnToTheNext) {
    const TemporaryFolder folder;
    ExportRows rows{folder.path() / "rows"};
    // A sheet has 1,048,576 rows, and the titles take one.
    for (int number = 1; number < 1'048'576; ++number) rows.add({});
    rows.add({"último"});
    makeOffice()->writeWorkbook({"", {{1, "N"}}, rows}, folder.path() / "a.xlsx");
    EXPECT_THAT(Tool::python("read_table.py", {folder.path() / "a.xlsx", "Informe 2"}).lines(),
                ElementsAre("s N", "s último"));
}

TEST(OfficeFiles, RunningOutOfRoomFailsAndLeavesTheEarlierFile) {
    const TemporaryFolder folder;
    ExportRows rows{folder.path() / "rows"};
    for (int number = 0; number < 5000; ++number) rows.add({"x"});
    const ExportTable table{"", {{1, "N"}}, rows};
    const Path file = folder.path() / "earlier";
    writeFile(file, "antes");

    // Room for the rows and for the packed file, but not for the sheet before it is packed.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{150'000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(makeOffice()->writeWorkbook(table, file), Failure);
    EXPECT_THROW(makeOffice()->writeDocument(table, file), Failure);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(readFile(file), "antes");
}

// Each column, titled "A", holds 1234567.00: 9 digits of 0.556 em and a point of 0.278, 587 thousandths of an inch at
// 8 points (an em is 1000/9), with a blank of 31 to spare, for that figure may not break. With 0.7 em (77.8) between
// each two, a column needs 695.8. Between margins of 0.35 in (504 twentieths of a point) an upright letter or legal
// sheet leaves 7800 for them, a turned letter sheet 10300. At 16 half points the figure takes 845.1 twentieths of a
// point, at 13 686.7, at 11 581.
TEST(OfficeFiles, AWordTableStandsOnTheReportsSheetTurnedOrInSmallerTypeAsAPageWouldBe) {
    struct Case {
        Paper paper;
        int columns;
        Text page;
        int type;  ///< in half points
        int table; ///< its width: that of the sheet but for the margins
        int room;  ///< the least that the narrowest column must leave for text
        Text wide; ///< the title of a last column "@s80" that holds nothing, if any
    };
    const std::vector<Case> cases{
        // 10 columns need 6958: they stand upright on legal paper, in 8 points.
        {{8500, 14000}, 10, "page 12240 x 20160 portrait", 16, 11232, 846},
        // 13 need 9045: the type shrinks to 0.862 of its size, not below 0.85, so the sheet stays upright.
        {{8500, 11000}, 13, "page 12240 x 15840 portrait", 13, 11232, 687},
        // 14 need 9741, which would shrink the upright type to 0.80: the sheet turns, and there they fit.
        {{8500, 11000}, 14, "page 15840 x 12240 landscape", 16, 14832, 846},
        // 20 need 13916: turned, the type shrinks to 0.740 of 16 half points, 11.8.
        {{8500, 11000}, 20, "page 15840 x 12240 landscape", 11, 14832, 582},
        // A sheet as wide as the register's stays as it is.
        {{14000, 11000}, 10, "page 20160 x 15840 landscape", 16, 19152, 846},
        // A column takes the room of what it holds, not of its picture, and its title may break at its blanks. So
        // this one needs no more than EMPLEADO in bold and a blank, 711, and with 77.8 more the 11 columns fit upright.
        {{8500, 11000}, 10, "page 12240 x 15840 portrait", 16, 11232, 846, "OFICIO DEL EMPLEADO"},
    };
    for (const Case& each : cases) {
        const TemporaryFolder folder;
        ExportRows rows{folder.path() / "rows"};
        ExportTable table{"Cifras", {}, rows, each.paper};
        for (int number = 1; number <= each.columns; ++number) table.columns.push_back({number, "A", 100, "@n10.2"});
        rows.add(ExportRows::Row(table.columns.size(), 1234567));
        Lines titles(table.columns.size(), "A");
        Lines cells(table.columns.size(), "1234567.00");
        if (!each.wide.empty()) {
            table.columns.push_back({each.columns + 1, each.wide, 100, "@s80"});
            titles.push_back(each.wide);
            cells.emplace_back();
        }
        const Path file = folder.path() / "a.docx";
        makeOffice()->writeDocument(table, file);

        const Lines sheet = Tool::python("read_sheet.py", {file}).lines();
        ASSERT_THAT(sheet, ElementsAre(each.page, "margins 504 504 504 504", concat("type ", each.type),
                                       testing::StartsWith(concat("table ", each.table, " from 0 room "))))
            << each.columns;
        EXPECT_GE(toInt(split(sheet[3], ' ').back()), each.room) << each.columns;
        EXPECT_THAT(Tool::python("read_table.py", {file}).lines(),
                    ElementsAre("Cifras", join(titles, "|"), join(cells, "|")));
    }
}

TEST(OfficeFiles, ColumnsBeyondAWordTableGoOnToTheNext) {
    const TemporaryFolder folder;
    ExportRows rows{folder.path() / "rows"};
    ExportTable table{"", {}, rows};
    ExportRows::Row row;
    for (int number = 1; number <= 65; ++number) {
        table.columns.push_back({number, "C"});
        row.emplace_back(number);
    }
    rows.add(row);
    makeOffice()->writeDocument(table, folder.path() / "a.docx");
    EXPECT_THAT(Tool::python("read_table.py", {folder.path() / "a.docx"}).lines(),
                ElementsAre("", testing::_, testing::EndsWith("|62|63"), "C|C", "64|65"));
}

} // namespace
} // namespace plov
