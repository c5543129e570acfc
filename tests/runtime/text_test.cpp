/*
 * Checks that text is measured, cut and padded by character and not by UTF-8 byte, that case and
 * accents are handled for Spanish, and that changes of encoding keep what they can.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

namespace plov {
namespace {

TEST(Text, WidthsCountCharactersNotBytes) {
    EXPECT_EQ(length("Muñoz"), 5);
    EXPECT_EQ(cut("Muñoz", 3), "Muñ");
    // The first four characters are Ñu and two spaces, and the trailing spaces are dropped.
    EXPECT_EQ(cut("Ñu  x", 4), "Ñu");
    EXPECT_EQ(slice("Ibáñez", 3, 2), "áñ");
    EXPECT_EQ(slice("Ibáñez", 7), "");
    EXPECT_EQ(fixedWidth("Peña", 6), "Peña  ");
    EXPECT_EQ(fixedWidth("Peña", 3), "Peñ");
    EXPECT_EQ(padLeft("año", 5, '0'), "00año");
}

TEST(Text, UpperCaseKnowsSpanishLetters) {
    EXPECT_EQ(upper("ñandú áéíóü ÷ ¿ €"), "ÑANDÚ ÁÉÍÓÜ ÷ ¿ €");
    EXPECT_TRUE(sameIgnoringCase("Año  ", "AÑO"));
    EXPECT_FALSE(sameIgnoringCase(" año", "AÑO"));
    EXPECT_EQ(searchForm("Ibáñez Güiza"), "IBANEZ GUIZA");
}

TEST(Text, EmptyPartsSurviveSplittingAndJoining) {
    const std::vector<Text> parts{"", "a", "", "b", ""};
    EXPECT_EQ(split(",a,,b,", ','), parts);
    EXPECT_EQ(join(parts, ","), ",a,,b,");
    EXPECT_EQ(replaceAll("''a'", "'", "''"), "''''a''");
}

TEST(Text, Windows1252TakesOneByteForEachCharacter) {
    EXPECT_EQ(toWindows1252("Ñ€漢😀"), "\xD1\x80??");
    std::string all;
    // All 256 bytes must survive the round trip, including those that Windows-1252 leaves
    // unassigned.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

// A malformed sequence becomes one U+FFFD as a whole, however many bytes it has, and the z after
// it is still read.
TEST(Text, MalformedBytesAreNoCharacters) {
    // Cut short, a stray continuation, an overlong "/", a surrogate, beyond Unicode.
    for (const Text bytes : {"\xC3", "\x80", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF8\x90\x80\x80"})
        EXPECT_EQ(codePoints(bytes + "z"), U"\uFFFDz");
}

} // namespace
} // namespace plov
