/*
 * Checks how a page becomes a metafile by letting other programs read the result. wmf2svg turns
 * the metafile into SVG text, in which each mark is looked for, and convert reads pixels of the
 * picture that comes out beside it. Pages measure in thousandths of an inch, so 1000 there is 96
 * in the SVG. The last test fills the page count into a stored page and reads it back.
 */
#include "outputs/tool.h"
#include "runtime/metafile.h"
#include "siblings/tornis.h"

#include <gmock/gmock.h>

namespace plov {
namespace {

/// Its every picture is 3 pixels by 2: red above, blue below.
class FlagPrinter : public Printer {
public:
    std::vector<Text> devices() override { return {}; }
    void print(const Job&, const Text&, int) override {}
    void writePdf(const Job&, const Path&) override {}
    std::vector<std::vector<std::uint32_t>> pixels(const Path&, int) override {
        return {{0xFF0000, 0xFF0000, 0xFF0000}, {0x0000FF, 0x0000FF, 0x0000FF}};
    }
};

// wmf2svg draws 96 pixels to the inch. At 72 points a digit is 556 thousandths wide.
TEST(Metafile, AnotherProgramFindsEachMarkInItsPlace) {
    // "100" is 1668 wide and ends at 3668, so it starts at 2000, which is pixel 192. "00" would
    // take 1112 in a box of 556, so its type is halved from 96 to 48. The logo's box is 288 by 96
    // pixels, and a picture of 3 by 2 fills 144 by 96 of it, from the left.
    const Page page{.paper = {8000, 4000},
                    .colour = 0xFF0000,
                    .texts = {{{1000, 0, 3000, 300}, "Año"},
                              {{1000, 1000, 2668, 1300}, "100", 72, Align::Right, true},
                              {{3000, 3000, 556, 650}, "00", 72}},
                    .rules = {{{1000, 500, 2000, 0}}},
                    .images = {{{5000, 1000, 3000, 1000}, "logo"}}};
    const TemporaryFolder folder;
    FlagPrinter printer;
    writeFile(folder.path() / "a.wmf", metafileOf(page, printer));
    // The temporary Tool waits for the program's exit at the end of this statement, so the SVG is
    // complete when it is read.
    Tool{{"wmf2svg", "-o", folder.path() / "a.svg", folder.path() / "a.wmf"}}.lines();

    // Without the zero decimals the expected marks can be written in whole numbers.
    const Text svg = replaceAll(fromWindows1252(readFile(folder.path() / "a.svg")), ".000000", "");
    for (const char* mark : {R"(<svg width="768" height="384")", ">Año<", R"(<line x1="96" y1="48" x2="288" y2="48")",
                             R"(bold; font-size:96; fill:red" transform="matrix(1 -0 0 1 192 192))",
                             R"(normal; font-size:48; fill:red" transform="matrix(1 -0 0 1 288 336))",
                             R"(<image x="480" y="96" width="144" height="96")"})
        EXPECT_THAT(svg, testing::HasSubstr(mark));
    // One pixel from each row, at opposite ends, shows that neither the rows nor red and blue have
    // changed places.
    EXPECT_THAT(
        Tool({"convert", folder.path() / "a-1.png", "-format", "%[pixel:p{2,0}] %[pixel:p{0,1}]\\n", "info:"}).lines(),
        testing::ElementsAre("srgba(255,0,0,1) srgba(0,0,255,1)"));
}

// At 72 points "1,234,567" is 4,448 thousandths of an inch wide and "1234567" 3,892.
TEST(Metafile, ANumberKeepsItsSeparatorsUnlessItWouldTakeLessThanSevenTenthsOfItsType) {
    // The first box leaves 3200 / 4448 = 0.719 of the type, so the separators stay. The second
    // would leave 3000 / 4448 = 0.674, so the text without separators is taken instead, at 3000 /
    // 3892 = 0.771.
    const Page page{.paper = {8000, 4000},
                    .texts = {{{0, 0, 3200, 1300}, "1,234,567", 72, Align::Right, false, "1234567"},
                              {{0, 2000, 3000, 1300}, "1,234,567", 72, Align::Right, false, "1234567"}}};
    const TemporaryFolder folder;
    FlagPrinter printer;
    writeFile(folder.path() / "a.wmf", metafileOf(page, printer));
    Tool{{"wmf2svg", "-o", folder.path() / "a.svg", folder.path() / "a.wmf"}}.lines();

    // The type is 3200 / 4448 and 3000 / 3892 of 72 points, at 96 pixels to the inch.
    const Text svg = readFile(folder.path() / "a.svg");
    EXPECT_THAT(svg, testing::ContainsRegex("font-size:69[.0-9]*;[^>]*>1,234,567<"));
    EXPECT_THAT(svg, testing::ContainsRegex("font-size:73[.0-9]*;[^>]*>1234567<"));
}

TEST(PageCount, FillsTheMarkAndNothingElse) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "page";
    writePage({.texts = {{.text = "xxxxx"}, {.text = Text{TORNIS::pageCountMark}}}}, file);
    // The total comes before the page's own number, and 1200 is written without a separator.
    TORNIS::CONTEOPAGINAS(file, 1200, 3);
    const Page page = readPage(file);
    EXPECT_EQ(page.texts.at(0).text, "xxxxx");
    EXPECT_EQ(page.texts.at(1).text, "Pagina 3 de 1200");
}

} // namespace
} // namespace plov
