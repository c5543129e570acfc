/*
 * Changes cells in existing workbooks and checks, through a Python script, that nothing else is
 * lost. The script makes a workbook with the named peculiarities, fill() opens, changes and saves
 * it, and the script then lists its cells or compares it with a copy. Files that cannot be changed
 * must be refused and keep their bytes.
 */
#include "outputs/tool.h"
#include "runtime/workbook.h"
#include "workbook/office_files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace plov {
namespace {

using namespace testing;

class WorkbookFile : public Test {
protected:
    std::vector<Text> python(const Text& command, std::vector<Text> arguments = {}) {
        arguments.insert(arguments.begin(), {command, file});
        return Tool::python("workbooks.py", arguments).lines();
    }

    void fill(const std::vector<std::pair<TextView, Value>>& cells) {
        const auto workbook = makeOffice()->openWorkbook(file);
        for (const auto& [reference, value] : cells) workbook->set(CellPosition::parse(reference).value(), value);
        workbook->save();
    }

    // B3 is the cell written, so a case that depends on the cell, such as "array", must be built
    // around it. The folder may hold nothing but the workbook, for the count at the end also
    // catches a leftover temporary file.
    void expectRefusal(const Text& reason) {
        const std::string before = readFile(file);
        EXPECT_THAT([&] { fill({{"B3", 1}}); }, ThrowsMessage<Failure>(AllOf(HasSubstr(file), HasSubstr(reason))));
        // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of both
        // workbooks.
        EXPECT_TRUE(readFile(file) == before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
    }

    TemporaryFolder folder;
    Path file = folder.path() / "libro.xlsx";
};

TEST_F(WorkbookFile, CellsOfTheActiveSheetChangeAndAllElseStays) {
    python("make", {"rich", "calculated"});
    const Path original = folder.path() / "original.xlsx";
    std::filesystem::copy_file(file, original);
    // A reference may be in small letters and have leading zeros: b000003 is B3. Texts that look
    // like a number or a formula must stay texts, and the control character, which XML cannot
    // hold, becomes a blank.
    fill({{"C5", -0.125}, {"C4", "007"}, {"A4", "=1+1"}, {"b000003", 1234567.5}, {"D3", " <Peña & \x01"}, {"G12", 0}});

    EXPECT_THAT(python("cells"), ElementsAre("1: 'Título'", "3: |1234567.5||' <Peña &  '|=B3*2", "4: '=1+1'||'007'",
                                             "5: ||-0.125", "9: |=SUM(B3:B8)", "12: ||||||0"));
    EXPECT_THAT(python("cells", {"Resumen"}), ElementsAre("1: =Datos!B9"));
    // Formulas keep their last results in the file. These would be out of date after the change,
    // so they must go and the workbook must ask to be recalculated.
    EXPECT_THAT(python("survey", {original}),
                ElementsAre("changed xl/workbook.xml xl/worksheets/sheet1.xml xl/worksheets/sheet2.xml",
                            "styles True 0.000 True A1:C1", "recalculates True old results False chain True"));

    // E3 held a formula. The calculation chain lists the cells with formulas, so it may not stay
    // as it was once 5 takes that place.
    fill({{"E3", 5}, {"B3", ""}});
    EXPECT_THAT(python("cells"), Contains("3: |||' <Peña &  '|5"));
    EXPECT_THAT(python("survey", {original}).back(), EndsWith("chain False"));
}

TEST_F(WorkbookFile, PrefixedNamesAndCellsWithoutAReferenceKeepTheirPlaces) {
    python("make", {"rich", "unnumbered", "prefixed"});
    // A cell without a reference stands just after the one before it, so a cell put in or changed
    // must not shift its neighbours.
    fill({{"B1", "b"}, {"A2", "a"}, {"E2", 5}});
    EXPECT_THAT(python("cells"), ElementsAre("1: 1|'b'", "2: 'a'||3|4|5"));
}

TEST_F(WorkbookFile, AFilledDownFormulaOutlivesItsFirstCell) {
    python("make", {"rich", "shared"});
    // The cells of a shared formula lean on the first one, which holds its text. When A1 becomes
    // 7, B2 needs the text itself, moved by one column and one row: C1 becomes D2, $C1 becomes $C2
    // and C$1 becomes D$1. LOG10, the sheet name 'A1 b' and the text "C1" only look like
    // references.
    fill({{"A1", 7}});
    EXPECT_THAT(python("cells"), ElementsAre("1: 7", "2: |=LOG10(D2)+$C2+D$1+SUM(D:D,'A1 b'!2:$1)&\"C1\""));
}

TEST_F(WorkbookFile, ADamagedOrHostileFileIsRefusedAndLeftAsItWas) {
    for (const auto& [change, reason] : std::map<Text, Text>{{"unclosed", "dañado"},
                                                             {"disordered", "dañado"},
                                                             {"offsheet", "dañado"},
                                                             {"deep", "dañado"},
                                                             {"entities", "dañado"},
                                                             {"sheetless", "dañado"},
                                                             {"document", "no es un libro"},
                                                             {"bomb", "demasiado grande"},
                                                             {"array", "B3 es parte de una fórmula matricial"}}) {
        SCOPED_TRACE(change);
        python("make", {"rich", change});
        expectRefusal(reason);
    }

    python("make", {"rich"});
    const std::string whole = readFile(file);
    // A single bit differs, close after the name of the theme, which holds no cells. Even so the
    // file must be refused. The others are a file cut in half, plain text and an empty file.
    std::string flipped = whole;
    flipped[whole.find("xl/theme/theme1.xml") + 200] ^= 1;
    for (const std::string& bytes : {flipped, whole.substr(0, whole.size() / 2), Text{"a;b;c"}, Text{}}) {
        writeFile(file, bytes);
        expectRefusal("dañado");
    }
}

TEST_F(WorkbookFile, AFullDiskLeavesTheTemplateAsItWas) {
    python("make", {"rich"});
    rlimit earlier{};
    getrlimit(RLIMIT_FSIZE, &earlier);
    // Only the soft limit is lowered, so it can be raised again afterwards. Writing past 1000
    // bytes then fails as on a full disk, but only while SIGXFSZ is ignored, since by default that
    // signal ends the process. Both settings hold for the whole process and must be put back.
    const rlimit tight{1000, earlier.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    expectRefusal("No se pudo escribir");
    setrlimit(RLIMIT_FSIZE, &earlier);
    std::signal(SIGXFSZ, handler);
}

} // namespace
} // namespace plov
