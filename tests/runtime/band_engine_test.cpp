/*
 * Feeds records to BandEngine and inspects the pages it hands to a callback as positioned texts,
 * rules and images. Most checks compare the texts of a page from top to bottom or the geometry of
 * its boxes, so they need no printer or drawing. The engine has to be finished before the pages
 * are compared, since the last footers can only be written once no record is left. Several tests
 * repeat a layout with a growing number of lines, to move the page break through the different
 * kinds of band.
 */
#include "runtime/band_engine.h"

#include <gmock/gmock.h>

#include <map>

namespace plov {
namespace {

using namespace testing;
using Lines = std::vector<Text>;

// One record to print. Columns, groups and fields refer to its members by pointer.
struct Line : PrintLine {
    Text area, name;
    double value = 0;
};

Line line(Text area, Text name, double value) {
    Line made;
    made.area = std::move(area);
    made.name = std::move(name);
    made.value = value;
    return made;
}

// Only Valor is marked as summed, so it is the one figure that totals() prints.
const std::vector<Column> columns{{"Nombre", "@s20", &Line::name}, {"Valor", "@n-12.2", &Line::value, Total::Summed}};

// Each record gets a shared copy of its own, so nothing the engine keeps depends on the caller's
// vector. The callback writes to pages by reference, which is why pages is declared before the
// engine and outlives it.
std::vector<Page> print(Layout layout, const std::vector<Line>& lines) {
    std::vector<Page> pages;
    BandEngine engine{std::move(layout), [&](const Page& page) { pages.push_back(page); }};
    for (const Line& each : lines) engine.print(std::make_shared<Line>(each));
    engine.finish();
    return pages;
}

// The map orders the rows by height, from the top down. Texts at the same height are joined by " |
// ", so a bar in an expected row separates two marks, while a plain blank lies inside one mark, as
// in "Total A 3 | 1,000.30".
Lines textOf(const Page& page) {
    std::map<int, Text> byHeight;
    for (const TextMark& mark : page.texts) appendTo(byHeight[mark.box.y], " | ", mark.text);
    Lines lines;
    for (const auto& [y, text] : byHeight) lines.push_back(text);
    return lines;
}

// Tests that texts lie on the paper and that no two overlap. Two boxes are apart if one ends where
// the other begins, or earlier, across or down; touching edges are allowed.
void expectTidy(const Page& page) {
    for (const TextMark& a : page.texts) {
        EXPECT_TRUE(a.box.x >= 0 && a.box.x + a.box.width <= page.paper.width && a.box.width > 0) << a.text;
        EXPECT_LE(a.box.y + a.box.height, page.paper.height) << a.text;
        for (const TextMark& b : page.texts)
            EXPECT_TRUE(&a == &b || a.box.x + a.box.width <= b.box.x || b.box.x + b.box.width <= a.box.x ||
                        a.box.y + a.box.height <= b.box.y || b.box.y + b.box.height <= a.box.y)
                << a.text << " overlaps " << b.text;
    }
}

// The group without a key spans the whole report and closes last. Its ratio divides the summed
// values by the summed constant 1, which is the number of records: 1,000.00 / 4 = 250.00. Ana ends
// A and begins B, so the name does not change there; if the outer break did not close the inner
// group, she would have one line of 999.70.
TEST(BandEngine, FootersNameTheirOwnGroupAndAnOuterBreakClosesTheInnerOne) {
    const Body body{.columns = columns,
                    .hiddenDetail = true,
                    .groups = {{.footer = {"Media", ratio(&Line::value, constant(1), "@n-12.2").under(2)}},
                               {.on = &Line::area,
                                .header = {"Área", field("@s5", &Line::area)},
                                .footer = {"Total", field("@s5", &Line::area), count("@n3"), totals()}},
                               {.on = &Line::name, .footer = {inColumn(&Line::name), sum(&Line::value)}}}};
    const auto pages = print(
        {.body = body}, {line("A", "Luz", 0.1), line("A", "Luz", 0.2), line("A", "Ana", 1000), line("B", "Ana", -0.3)});
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_THAT(textOf(pages[0]),
                ElementsAre("Nombre | Valor", "Área A", "Luz | 0.30", "Ana | 1,000.00", "Total A 3 | 1,000.30",
                            "Área B", "Ana | -0.30", "Total B 1 | -0.30", "Media | 250.00"));
}

TEST(BandEngine, AClosingRuleNeverGetsAPageOfItsOwn) {
    for (int groupSize = 1; groupSize <= 5; ++groupSize) {
        std::vector<Line> lines;
        for (int number = 0; number < 70; ++number) {
            lines.push_back(line(concat(number / groupSize), "x", 1));
            // Prints afresh after each added line, so the closing rule falls one line lower each
            // time. Rules are not texts: had one gone to a new page by itself, the last text there
            // would be the heading.
            const auto pages =
                print({.body = {.columns = columns, .groups = {{.on = &Line::area, .footer = {rule()}}}}}, lines);
            EXPECT_EQ(textOf(pages.back()).back(), "x | 1.00") << lines.size() << " lines in groups of " << groupSize;
        }
    }
}

TEST(BandEngine, AGroupsTotalStaysWithItsLastLine) {
    const Body body{.columns = columns, .groups = {{.on = &Line::area, .footer = {totals()}}}};
    // A total carried over alone would leave the last page without any "x | 1.00". Each count
    // moves the total one line further down.
    for (std::size_t count = 50; count < 80; ++count)
        EXPECT_THAT(textOf(print({.body = body}, std::vector(count, line("A", "x", 1))).back()), Contains("x | 1.00"))
            << count;
}

// Each value is 1, so the total at the foot must equal the number of rows printed so far. That
// fails if the engine adds a record when it reads it and its row then moves to the next page. The
// row above the footer must be a detail and not a "Grupo" header cut off from its group.
TEST(BandEngine, APageTotalsOnlyWhatIsOnThePagesSoFarAndNoHeaderIsLeftAtItsFoot) {
    for (const bool hidden : {false, true}) {
        std::vector<Line> lines;
        for (int number = 0; number < 400; ++number) lines.push_back(line(concat(number / 3), concat("x", number), 1));
        Body body{.columns = columns,
                  .hiddenDetail = hidden,
                  .groups = {{.on = &Line::area, .header = {"Grupo"}}},
                  .pageFooter = {"Van", totals("@n5")}};
        // Each name is unique, so this innermost group has one record and its footer stands in for
        // the hidden detail.
        if (hidden) body.groups.push_back({.on = &Line::name, .footer = {inColumn(&Line::name), totals()}});

        const auto pages = print({.body = body}, lines);
        ASSERT_GT(pages.size(), 3U);
        std::ptrdiff_t shown = 0;
        for (const Page& page : pages) {
            const Lines text = textOf(page);
            shown += std::ranges::count_if(text, [](const Text& each) { return each.starts_with('x'); });
            EXPECT_EQ(text.back(), concat("Van | ", shown));
            EXPECT_THAT(text.end()[-2], StartsWith("x"));
            expectTidy(page);
        }
        EXPECT_EQ(shown, 400);
    }
}

// The page break after B must wait for something more to print: the report's own footer "Fin"
// stays on the second page and does not open a third. Without records there is no page, not even
// one with headings.
TEST(BandEngine, APageBreakAfterEachGroupLeavesNoEmptyPage) {
    const Body body{.columns = columns,
                    .groups = {{.footer = {"Fin"}}, {.on = &Line::area, .footer = {totals()}, .pageAfter = true}}};
    const auto pages = print({.body = body}, {line("A", "Luz", 1), line("B", "Ana", 2)});
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(textOf(pages[1]), ElementsAre("Nombre | Valor", "Ana | 2.00", "2.00", "Fin"));
    EXPECT_THAT(print({.body = body}, {}), IsEmpty());
}

TEST(BandEngine, AWideBodyIsTurnedThenShrunkAndLongTextsWrap) {
    const Text longText = join(Lines(40, "palabra"), " ");
    // The number of value columns decides: 3 fit upright, 12 need the paper turned, and 30 also
    // need type smaller than 8.
    for (const auto& [count, turned, shrunk] : {std::tuple{3, false, false}, {12, true, false}, {30, true, true}}) {
        Body body{.columns = {{"Nombre", "@s", &Line::name}},
                  .groups = {{.footer = {"Total", field("@s", &Line::name), totals()}}}};
        body.columns.insert(body.columns.end(), static_cast<std::size_t>(count), columns[1]);
        const Page page = print({.body = body}, {line("A", longText, -123456789.5)}).at(0);

        EXPECT_EQ(page.paper.width > page.paper.height, turned) << count;
        EXPECT_EQ(page.texts.back().size < 8, shrunk) << count;
        const Text all = join(textOf(page), " ");
        // Counts whole words by the length lost when they are removed, 7 letters each. The 40
        // words appear in the detail and again in the footer, which makes 80; a word cut by the
        // wrapping would be missing.
        EXPECT_EQ((all.size() - replaceAll(all, "palabra", "").size()) / 7, 80U) << count;
        expectTidy(page);
    }
}

// Whoever draws the page decides whether the separators go, by the widths of its own type.
TEST(BandEngine, AFigureTooWideForItsPictureKeepsItsSeparatorsInItsBox) {
    // "123,456,789.50" has 14 characters for a picture of 12, while "123456789.50" has exactly 12.
    const Body body{.columns = columns,
                    .groups = {{.on = &Line::area,
                                .header = {"Primero", field("@n-12.2", &Line::value), field("@s3", &Line::area)},
                                .footer = {"Total", totals()}}}};
    const Page page = print({.body = body}, {line("A", "Luz", 123456789.5), line("A", "Ana", -0.5)}).at(0);
    EXPECT_THAT(textOf(page), ElementsAre("Nombre | Valor", "Primero 123,456,789.50 A", "Luz | 123,456,789.50",
                                          "Ana | -0.50", "Total | 123,456,789.00"));
    Lines withoutSeparators;
    for (const TextMark& mark : page.texts) withoutSeparators.push_back(mark.withoutSeparators);
    // The shorter form is set only where the figure exceeds its picture; -0.50 fits and leaves it
    // blank. Where the figure is part of a longer text, the form covers the whole text.
    EXPECT_THAT(withoutSeparators,
                ElementsAre("", "", "Primero 123456789.50 A", "", "123456789.50", "", "", "", "123456789.00"));
    expectTidy(page);
}

TEST(BandEngine, ADetailTallerThanAPageGoesOnInTheNext) {
    const Body body{.columns = {{"Nombre", "@s", &Line::name}, columns[1]}, .pageFooter = {"Van", totals()}};
    const auto pages = print({.font = {.size = 14}, .body = body},
                             {line("A", join(Lines(1000, "palabra"), " "), 1), line("A", "x", 2)});
    std::ptrdiff_t words = 0;
    for (const Page& page : pages) {
        expectTidy(page);
        // "palabra" has one letter p and no other text here has any, so 1,000 means that no word
        // was lost or printed twice.
        words += std::ranges::count(join(textOf(page), " "), 'p');
    }
    EXPECT_EQ(words, 1000);
    // 1 + 2: a detail spread over several pages adds its value once.
    EXPECT_EQ(textOf(pages.back()).back(), "Van | 3.00");
}

TEST(BandEngine, CaptionsThatNoDetailFollowsAreAllPrinted) {
    // Without a key, with one that stays the same and with one that changes at each caption, the
    // captions must come out alike, complete and in order.
    for (const auto& groups : std::vector<std::vector<Group>>{{}, {{.on = &Line::area}}, {{.on = &Line::name}}}) {
        Lines printed, expected;
        BandEngine engine{{.body = {.groups = groups}}, [&](const Page& page) {
                              expectTidy(page);
                              std::ranges::copy(textOf(page), std::back_inserter(printed));
                          }};
        for (int number = 0; number < 200; ++number) {
            expected.push_back(concat("x", number));
            engine.caption(std::make_shared<Line>(line("A", expected.back(), 0)), {field("@s9", &Line::name)});
        }
        engine.finish();
        EXPECT_EQ(printed, expected);
    }
}

TEST(BandEngine, ACrowdedMastheadKeepsClearOfTheLogo) {
    const Text crowded = join(Lines(8, "referencia"), " ");
    const Layout layout{.font = {.size = 14},
                        .logo = constant("logo.png"),
                        .masthead = {crowded, Cell{crowded}.centered(), Cell{"Fecha"}.right()},
                        .body = {.columns = columns}};
    Page page = print(layout, {line("A", "Luz", 1)}).at(0);
    // The logo's box is added as if it were a text, so that expectTidy() also compares it with
    // each text of the masthead.
    page.texts.push_back({page.images.at(0).box, "the logo"});
    expectTidy(page);
}

TEST(BandEngine, ATextBesideAnotherFollowsItAndAnUnderlineRunsUnderItsOwnTextOnly) {
    const Layout layout{.masthead = {Cell{"Título"}.bold(1.25).centered(), Cell{"al lado"}.beside(),
                                     Cell{"Fecha"}.right(), newRow(), Cell{""}.centered(), Cell{"solo"}.beside(),
                                     newRow(), "Izquierda", Cell{"subrayado"}.underlined(), "y más"},
                        .body = {.columns = columns}};
    const Page page = print(layout, {line("A", "Luz", 1)}).at(0);
    expectTidy(page);
    const auto markOf = [&](TextView text) {
        const auto found = std::ranges::find(page.texts, text, &TextMark::text);
        return found == page.texts.end() ? Box{} : found->box;
    };
    const int blank = textWidth(" ", 8), middle = page.paper.width / 2;

    const Box title = markOf("Título"), beside = markOf("al lado");
    EXPECT_EQ(beside.y, title.y);
    // The gap is one blank, and may be one unit narrower through rounding.
    EXPECT_THAT(beside.x - (title.x + title.width), AllOf(Ge(blank - 1), Le(blank)));
    // The pair is centred as a whole: the left edge of the first plus the right edge of the second
    // is twice the middle.
    EXPECT_NEAR(title.x + beside.x + beside.width, 2 * middle, 2 * blank);
    const Box alone = markOf("solo"); // in the place of the blank text before it
    // Doubled to avoid halving whole units: a box at 40 with a width of 20 has its centre at 50,
    // and 2 * 40 + 20 = 100.
    EXPECT_NEAR(2 * alone.x + alone.width, 2 * middle, 2);

    const Box left = markOf("Izquierda"), underlined = markOf("subrayado"), after = markOf("y más");
    EXPECT_GT(underlined.x, left.x + left.width);
    EXPECT_GT(after.x, underlined.x + underlined.width);
    std::vector<Box> underlines;
    // Takes the rules from just below the top of the text's box down to its bottom edge. There
    // must be one, no wider than that box, so that it does not run on under the neighbours.
    for (const RuleMark& rule : page.rules)
        if (rule.box.y > underlined.y && rule.box.y <= underlined.y + underlined.height) underlines.push_back(rule.box);
    ASSERT_THAT(underlines, SizeIs(1));
    EXPECT_GE(underlines[0].x, underlined.x);
    EXPECT_LE(underlines[0].x + underlines[0].width, underlined.x + underlined.width);
    EXPECT_GE(underlines[0].width, textWidth("subrayado", 8) - 1);
}

TEST(BandEngine, UnderlinedHeadingsHaveALineUnderEachTitleLineAndASpanKeepsItsOwn) {
    const std::vector<Column> twoRows{{"Centro|Costo", "@s6", &Line::area}, {"Nombre", "@s20", &Line::name}};
    // A rule belongs to a heading if it lies within its box and is exactly as wide as its text.
    // One on the top edge is left out, as it belongs to whatever is above.
    const auto underlined = [](const Page& page) {
        Lines texts;
        for (const TextMark& mark : page.texts)
            for (const RuleMark& rule : page.rules)
                if (rule.box.height == 0 && rule.box.y > mark.box.y && rule.box.y <= mark.box.y + mark.box.height &&
                    rule.box.x >= mark.box.x && rule.box.x + rule.box.width <= mark.box.x + mark.box.width &&
                    rule.box.width == textWidth(mark.text, mark.size, mark.bold))
                    texts.push_back(mark.text);
        return texts;
    };
    const auto spanLines = [](const Page& page) {
        const auto over = std::ranges::find(page.texts, "Datos", &TextMark::text);
        return std::ranges::count_if(page.rules, [&](const RuleMark& rule) {
            return rule.box.height == 0 && rule.box.y == over->box.y + over->box.height;
        });
    };
    for (const bool asked : {false, true}) {
        const Page page = print({.body = {.columns = twoRows,
                                          .moreRows = {{{"Valor", "@n-12.2", &Line::value}}},
                                          .spans = {{"Datos", 1, 2}},
                                          .underlinedHeadings = asked}},
                                {line("A", "Luz", 1)})
                              .at(0);
        expectTidy(page);
        if (asked)
            EXPECT_THAT(underlined(page), UnorderedElementsAre("Centro", "Costo", "Nombre", "Valor"));
        else
            EXPECT_THAT(underlined(page), IsEmpty());
        EXPECT_EQ(spanLines(page), 1); // across both columns, and no line of its own
    }
}

TEST(BandEngine, ATableAfterTheGroupsHasItsOwnHeadingsOnEveryPage) {
    std::vector<Page> pages;
    BandEngine engine{{.body = {.columns = columns, .groups = {{.footer = {"Total", totals()}}}}},
                      [&](const Page& page) { pages.push_back(page); }};
    engine.print(std::make_shared<Line>(line("A", "Luz", 5)));
    // Beginning the table closes the groups, so "Total" is printed before "RESUMEN" although
    // finish() has not been called yet.
    engine.beginTable({"RESUMEN"}, {.columns = {{"Área", "@s5", &Line::area}}});
    for (int number = 0; number < 80; ++number) engine.printInTable(line("A", "", 1));
    engine.finish();
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(join(textOf(pages[0]), "/"), StartsWith("Nombre | Valor/Luz | 5.00/Total | 5.00/RESUMEN/Área/A/"));
    // The second page repeats the table's heading, but neither the body's headings nor the title.
    EXPECT_THAT(join(textOf(pages[1]), "/"), StartsWith("Área/A/"));
}

} // namespace
} // namespace plov
