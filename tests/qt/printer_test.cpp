/*
 * Prints pages to PDF and has other programs tell what is in the file: pdftotext for words and
 * their places, pdfinfo for paper sizes, pdftoppm for pixels and pdfimages for pictures. Tests add
 * pages to a job, and read() writes the PDF and runs a command on it. Pages measure in thousandths
 * of an inch and the PDF in points, so 1000 on a page is 72 there.
 */
#include "outputs/tool.h"
#include "qt/qt_front_end.h"
#include "qt/underlined_page.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace plov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pdf : public testing::Test {
protected:
    // The job holds paths, not pages, so a test can remove a page's file before printing. Files
    // are named by their place in the job: after the list is cleared, the next page overwrites
    // "0".
    void add(const Page& page) {
        job.pages.push_back(folder.path() / std::to_string(job.pages.size()));
        writePage(page, job.pages.back());
    }

    // Writes the PDF anew at every call, then puts its path wherever the command says "PDF".
    Text read(std::vector<Text> command) {
        printer.writePdf(job, file);
        std::ranges::replace(command, Text{"PDF"}, file.string());
        return join(Tool{command}.lines(), "\n");
    }

    // Must stand before the printer, which belongs to it: members are made in this order.
    QtApplication application{QtApplication::Mode::Headless};
    Printer& printer = application.printer();
    TemporaryFolder folder;
    Path file = folder.path() / "informe.pdf";
    Printer::Job job{"Nómina"};
};

TEST_F(Pdf, GivesBackItsTextPageByPage) {
    add({.texts = {{{500, 500, 4000, 150}, "Muñoz (Ángel) \\ č €"},
                   {{500, 700, 4000, 150}, "-1,250.00", 8, Align::Right, true}}});
    add({.paper = {14000, 8500},
         .typeface = "No Existe",
         .italic = true,
         .texts = {{{12000, 500, 900, 150}, "Total"}}});
    // Parentheses and the backslash have a meaning of their own in PDF strings, and č is outside
    // Windows-1252. The form feed is where pdftotext ends a page, and the second page keeps its
    // text though its typeface does not exist.
    EXPECT_THAT(read({"pdftotext", "-layout", "PDF", "-"}),
                testing::ContainsRegex("Muñoz \\(Ángel\\) \\\\ č €\n+ +-1,250.00\n\fTotal"));
    EXPECT_THAT(read({"pdfinfo", "-l", "2", "PDF"}),
                AllOf(HasSubstr("Nómina"), HasSubstr("612 x 792"), HasSubstr("1008 x 612")));
}

TEST_F(Pdf, AlignsATextInItsBoxAndNarrowsOneThatIsTooWide) {
    // The box runs from 72 to 144 points. At 10 points a digit is 5.56 wide.
    const struct {
        Text text;
        Align align;
        double left, right;
    } cases[]{{"12345   ", Align::Left, 72, 99.8},
              {"12345   ", Align::Right, 116.2, 144},
              {"  12345", Align::Center, 94.1, 121.9},
              {"12345678901234567890", Align::Right, 72, 144}};
    // Blanks at the ends take no room: five digits are 27.8 points wide, so centring leaves 22.1
    // on either side, from 94.1 to 121.9. Twenty digits would need 111.2 and are narrowed to the
    // 72 of the box.
    for (const auto& [text, align, left, right] : cases) {
        job.pages.clear();
        add({.texts = {{{1000, 1000, 1000, 200}, text, 10, align}}});
        const Text words = read({"pdftotext", "-bbox", "PDF", "-"});
        std::smatch word;
        ASSERT_TRUE(std::regex_search(words, word, std::regex{R"re(xMin="(.*?)".*xMax="(.*?)".*?>(\d+)<)re"})) << words;
        EXPECT_NEAR(std::stod(word[1]), left, 0.1) << text;
        EXPECT_NEAR(std::stod(word[2]), right, 0.1) << text;
        EXPECT_EQ(word[3], trim(text));
    }
}

TEST_F(Pdf, DrawsTheLineUnderAnUnderlinedTextAndNoFurther) {
    Page page = underlinedPage();
    ASSERT_THAT(page.rules, testing::SizeIs(1));
    const Box line = page.rules[0].box;
    add(page);
    printer.writePdf(job, file);

    constexpr int dpi = 300;
    // -singlefile keeps the page number out of the name, so the picture is page.pgm.
    Tool{{"pdftoppm", "-r", std::to_string(dpi), "-gray", "-singlefile", file, folder.path() / "page"}}.lines();
    const std::string image = readFile(folder.path() / "page.pgm");
    std::istringstream header{image};
    Text magic;
    int width = 0, height = 0, depth = 0;
    header >> magic >> width >> height >> depth;
    // In this format one blank character follows the depth, and then comes one byte for each
    // pixel, row by row.
    const auto pixels = static_cast<std::size_t>(header.tellg()) + 1;
    // The darkest of the pixel rows that the line may touch, where the page's x falls.
    const auto darkness = [&](int x) {
        // At 300 dots to the inch, 1000 on the page is pixel 300. Rounding may put the line one
        // row higher or lower, hence the three rows.
        const int column = x * dpi / 1000, row = line.y * dpi / 1000;
        int darkest = 0;
        for (int y = row - 1; y <= row + 1; ++y)
            darkest = std::max(darkest, 255 - static_cast<unsigned char>(
                                                  image.at(pixels + static_cast<std::size_t>(y * width + column))));
        return darkest;
    };
    // A step of 10 is 3 pixels, so a gap of any length worth seeing is met. The ends are spared by
    // 10 for rounding, while 40 beyond them, 12 pixels, the paper must be blank.
    for (int x = line.x + 10; x < line.x + line.width - 10; x += 10) EXPECT_GT(darkness(x), 100) << x;
    EXPECT_LT(darkness(line.x - 40), 30);
    EXPECT_LT(darkness(line.x + line.width + 40), 30);
}

// Bold letters are not a constant share wider than plain ones: "i" grows by a quarter, "e" not at all.
TEST_F(Pdf, AnUnderlineIsAsLongAsTheTextThatItUnderlinesInEitherType) {
    Page page;
    BandEngine engine{{.font = {.size = 20},
                       .masthead = {Cell{"Sindical"}.underlined()},
                       .body = {.columns = {{"Empleado", "@s8", constant("x")},
                                            {"Antiguedad", "@s10", constant("x")},
                                            {"Retiro", "@s6", constant("x")}},
                                .underlinedHeadings = true}},
                      [&](const Page& made) { page = made; }};
    engine.print(std::make_shared<PrintLine>());
    // The page is complete only once the engine has finished, so it is added after this.
    engine.finish();
    add(page);
    const Text words = read({"pdftotext", "-bbox", "PDF", "-"});

    for (const Text word : {"Sindical", "Empleado", "Antiguedad", "Retiro"}) {
        std::smatch found;
        // The dot does not match a line break, so both edges come from the line of the word
        // itself.
        ASSERT_TRUE(std::regex_search(words, found, std::regex{R"re(xMin="(.*?)".*xMax="(.*?)".*?>)re" + word + "<"}))
            << word;
        const auto mark = std::ranges::find(page.texts, word, &TextMark::text);
        ASSERT_NE(mark, page.texts.end()) << word;
        // A heading's underline is a rule without height that lies within the text's box, below
        // its top, and starts within its width. This keeps the lines of neighbouring columns
        // apart.
        const auto line = std::ranges::find_if(page.rules, [&](const RuleMark& rule) {
            return rule.box.height == 0 && rule.box.y > mark->box.y && rule.box.y <= mark->box.y + mark->box.height &&
                   rule.box.x >= mark->box.x && rule.box.x < mark->box.x + mark->box.width;
        });
        ASSERT_NE(line, page.rules.end()) << word;
        const auto points = [](int thousandths) { return thousandths * 72 / 1000.0; };
        EXPECT_NEAR(points(line->box.x), std::stod(found[1]), 0.5) << word;
        EXPECT_NEAR(points(line->box.x + line->box.width), std::stod(found[2]), 0.5) << word;
    }
}

TEST_F(Pdf, NarrowsANumberWithItsSeparatorsToSevenTenthsAndNoFurther) {
    // From 72 points, at 10 points: a digit is 5.56 wide, a separator 2.78 and a minus 3.33. So "1,234,567" is
    // 44.48 points, or 617.8 thousandths of an inch, and keeps its separators in a box of 433 but not of 432.
    const struct {
        Text text, withoutSeparators;
        int box;
        Text shown;
        double left;
    } cases[]{{"1,234,567", "1234567", 1000, "1,234,567", 99.52},
              {"1,234,567", "1234567", 500, "1,234,567", 72},
              {"1,234,567", "1234567", 433, "1,234,567", 72},
              {"1,234,567", "1234567", 432, "1234567", 72},
              {"1,234,567", "1234567", 300, "1234567", 72},
              {"-1,234,567", "-1234567", 500, "-1,234,567", 72},
              {"-1,234,567", "-1234567", 400, "-1234567", 72},
              {"1.023.456.789", "1023456789", 800, "1.023.456.789", 72},
              {"1.023.456.789", "1023456789", 600, "1023456789", 72},
              {"000000000048000", "", 300, "000000000048000", 72},
              {"Total 1,234,567", "Total 1234567", 500, "1234567", 86.08}};
    // In a box of 433, 31.18 points, the number keeps 0.701 of its width; in 432 it would keep
    // 0.699, so the separators go. Without them the type may shrink further: 300 leaves 21.6 for
    // 38.92. The row of zeros has no other text to fall back on and is narrowed however far it
    // must be. For "Total 1,234,567" only the number is looked for, so its left edge lies past the
    // narrowed word, 14.08 points into the box.
    for (const auto& [text, withoutSeparators, box, shown, left] : cases) {
        job.pages.clear();
        add({.texts = {{{1000, 1000, box, 200}, text, 10, Align::Right, false, withoutSeparators}}});
        const Text words = read({"pdftotext", "-bbox", "PDF", "-"});
        std::smatch word;
        ASSERT_TRUE(std::regex_search(words, word, std::regex{R"re(xMin="(.*?)".*xMax="(.*?)".*?>([\d,.-]+)<)re"}))
            << words;
        EXPECT_EQ(word[3], shown) << text << " in " << box;
        EXPECT_NEAR(std::stod(word[1]), left, 0.1) << text << " in " << box;
        // The right edge is the box's own in each case, narrowed or not.
        EXPECT_NEAR(std::stod(word[2]), 72 + 0.072 * box, 0.1) << text << " in " << box;
    }
}

TEST_F(Pdf, HoldsALogoOnceAndLeavesOutAnUnreadableOne) {
    const Path logo = folder.path() / "logo.bmp"; // known by its content, whatever its name
    // A picture in plain text, 2 pixels by 1, red and blue, under a name that claims another
    // format.
    writeFile(logo, "P3 2 1 255 255 0 0 0 0 255\n");
    for (int page = 0; page < 3; ++page)
        add({.images = {{{0, 0, 1000, 1000}, logo}, {{0, 0, 1000, 1000}, "ninguno.png"}}});

    const std::vector<Text> listed = split(read({"pdfimages", "-list", "PDF"}), '\n');
    // pdfimages prints two lines of headings, then one for each use of a picture. The logo is used
    // on three pages, and the unreadable one adds no line.
    EXPECT_EQ(listed.size(), 2 + 3U);
    const std::string bytes = readFile(file);
    // The first and the last find agree only if a single picture object is stored, which the three
    // pages share.
    EXPECT_EQ(bytes.find("/Image"), bytes.rfind("/Image"));
    EXPECT_THAT(printer.pixels(logo, 10), ElementsAre(ElementsAre(0xFF0000, 0x0000FF)));
}

TEST_F(Pdf, TellsOfEveryFailureAndLeavesAnEarlierFileAlone) {
    add({});
    add({});
    // Every write to /dev/full fails for want of room.
    EXPECT_THAT([&] { printer.writePdf(job, "/dev/full"); }, ThrowsMessage<Failure>(HasSubstr("no queda espacio")));
    EXPECT_THAT([&] { printer.writePdf(job, folder.path() / "no/hay.pdf"); },
                ThrowsMessage<Failure>(HasSubstr("no/hay.pdf")));
    EXPECT_THAT([&] { printer.print(job, "Ninguna", 1); }, ThrowsMessage<Failure>(HasSubstr("impresora")));

    writeFile(file, "anterior");
    // The first page can still be read, so the failure comes when part of the work is done.
    std::filesystem::remove(job.pages.back());
    EXPECT_THROW(printer.writePdf(job, file), Failure);
    // The second page is still missing, so Cancelled instead of Failure shows that progress is
    // told of the first page before the second is read.
    job.progress = [](std::size_t done) {
        if (done == 1) throw Cancelled{};
    };
    EXPECT_THROW(printer.writePdf(job, file), Cancelled);
    // Neither the failure nor the cancelling may have touched the file that was there.
    EXPECT_EQ(readFile(file), "anterior");
}

} // namespace
} // namespace plov
