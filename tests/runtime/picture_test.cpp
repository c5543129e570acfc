/*
 * Checks how picture strings such as @n-15.2 or @d6. turn values into text and read typed text
 * back. format() pads to the width and gives up grouping, or even the width, rather than lose a
 * digit; showOnPaper() returns an unpadded text and an alternative without separators. Tables of
 * cases drive the tests.
 */
#include "runtime/picture.h"

#include <gtest/gtest.h>

namespace plov {
namespace {

struct Shown {
    const char* picture;
    Value value;
    const char* text;
};

void expectShown(std::initializer_list<Shown> cases) {
    for (const auto& [picture, value, text] : cases) EXPECT_EQ(format(value, picture), text) << picture;
}

const Date fifthOfMarch = Date::of(2024, 3, 5);

TEST(Picture, Numbers) {
    // The width includes sign, separators and decimals: -1,234,567.90 takes 13 of 15 places. The
    // sign is decided after rounding, so -0.001 shows as 0.00, and b blanks a value that rounds to
    // zero, such as 0.4.
    expectShown({{"@n-15.2", -1234567.895, "  -1,234,567.90"},
                 {"@n-9b", 0.4, "         "},
                 {"@n5.2", -0.001, " 0.00"},
                 {"@n-_11.2", 12345.6, "   12345.60"},
                 {"@n015.2", 48000, "000000048000.00"},
                 {"@N12.", "79123456", "  79.123.456"},
                 {"@N12.", "CE-123", "      CE-123"},
                 {"@N4", 2024, "2024"},
                 {"@N~%~7.2B", 12.5, " %12.50"},
                 {"@N~%~7.2B", 0, "       "}});
}

TEST(Picture, NoNumberLosesADigitOrItsSign) {
    // Grouping goes first: -1,234,567 needs 10 places, so @n9 shows -1234567 in 8 and pads to 9.
    // If the bare digits are too wide as well, like -123456 in @n3, the text grows past the width.
    expectShown({{"@n9", 1234567, "1,234,567"},
                 {"@n9", -1234567, " -1234567"},
                 {"@n3", -123456, "-123456"},
                 {"@n015", -48000, "-00000000048000"},
                 {"@n02", 123, "123"},
                 {"@s3", 123456, "123456"},
                 {"@pPagina <<<#p", 12345, "Pagina 12345"}});
}

// Files keep the rule above; on paper the drawer chooses between the two texts.
TEST(Picture, OnPaperANumberKeepsItsSeparatorsHoweverWide) {
    const struct {
        const char* picture;
        Value value;
        const char* text;
        const char* withoutSeparators;
    } cases[]{{"@n10B", 127108910, "127,108,910", "127108910"},
              {"@n-9", -1234567.4, "-1,234,567", "-1234567"},
              {"@n9.2", 1234567.891, "1,234,567.89", "1234567.89"},
              {"@N12.", "1023456789", "1.023.456.789", "1023456789"},
              {"@N~%~7.2B", 1234.5, "%1,234.50", "%1234.50"},
              {"@n9", 123456, "123,456", "123456"},
              {"@n9", -999, "-999", ""},
              {"@n015", -48000, "-00000000048000", ""},
              {"@n_9", 1234567, "1234567", ""},
              {"@n10B", 0, "", ""},
              {"@N12.", "CE-123", "CE-123", ""},
              {"@s5", 1234567, "1234567", ""}};
    // The second text is filled whenever the first holds separators, even one that fits, such as
    // 123,456; otherwise it is empty.
    for (const auto& [picture, value, text, withoutSeparators] : cases) {
        const PaperText shown = Picture{picture}.showOnPaper(value);
        EXPECT_EQ(shown.text, text) << picture;
        EXPECT_EQ(shown.withoutSeparators, withoutSeparators) << picture;
    }
    // The same value through format(): 127,108,910 needs 11 places, so the 10 of @n10B hold the
    // bare digits and one space.
    EXPECT_EQ(format(127108910, "@n10B"), " 127108910");
}

TEST(Picture, TextsDatesTimesAndPatterns) {
    // Times count hundredths of a second: 6'500 past 13 hours is 65 seconds, shown as 13.01.05.
    constexpr int hour = 360'000;
    expectShown({{"@s4", "Muñoz", "Muño"},
                 {"@s5b", "Ñu", "Ñu   "},
                 {"@d6.", fifthOfMarch, "05.03.2024"},
                 {"@D6.b", Date{}, "          "},
                 {"@d17", fifthOfMarch.number(), "05/03/2024"},
                 {"@D2", fifthOfMarch, "03/05/2024"},
                 {"@D10", fifthOfMarch, "2024/03/05"},
                 {"@D12", fifthOfMarch, "20240305"},
                 {"@t4.", 13 * hour + 6'500, "13.01.05"},
                 {"@T6", 0, "12:00:00AM"},
                 {"@T6", 12 * hour, "12:00:00PM"},
                 {"@pPagina <<<#p", 7, "Pagina 7"},
                 {"@K#.###K", "2024", "2.024"}});
}

TEST(Picture, ReadsWhatAPersonTypes) {
    // Eight bare digits follow the order of the picture: 05032024 for @d6. and 20240305 for @d10
    // are both 5 March. Surplus decimals are rounded, 1,234.567 to 1234.57.
    const Shown accepted[]{{"@n12.2", 1234.57, " 1,234.567"},  {"@N12.", 79123456, "79.123.456"},
                           {"@N~%~7.2", 12.5, "%12.50"},       {"@d6.", fifthOfMarch, "5/3/2024"},
                           {"@d6.", fifthOfMarch, "05032024"}, {"@d6.", fifthOfMarch, "2024-03-05"},
                           {"@d10", fifthOfMarch, "20240305"}, {"@d6.", Date{}, " "}};
    for (const auto& [picture, value, typed] : accepted) EXPECT_TRUE(Picture{picture}.parse(typed) == value) << typed;

    // In @N12. the point groups thousands, so 12.5 is refused instead of being read as 125.
    const std::pair<const char*, const char*> refused[]{{"@n5.2", "1,5"}, {"@N12.", "12.5"},      {"@n3", "1234"},
                                                        {"@n5", "12a"},   {"@d6.", "30.02.2024"}, {"@d6.", "5.3.24"}};
    for (const auto& [picture, typed] : refused) EXPECT_FALSE(Picture{picture}.parse(typed).has_value()) << typed;
}

} // namespace
} // namespace plov
