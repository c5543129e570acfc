#include "variables/record_image.h"

#include <gmock/gmock.h>

namespace plov::variables {
namespace {

using namespace std::literals;
using testing::ElementsAre;

TEST(RecordImage, EachTypeTakesItsBytesAndIsReadFromThem) {
    struct Case {
        Text type;
        std::string_view bytes;
        Text value;
    };
    const std::vector<Case> cases{{"String(5)", "Pe\xF1\x61 ", "Peña"},
                                  {"CSTRING(4)", "a\0zz"sv, "a"},
                                  {"GROUP", "", ""},
                                  {"ULONG", "\xFE\xFF\xFF\xFF", "-2"},
                                  {"DATE", "\x68\x3C\x01\0"sv, "81000"},
                                  {"TIME", "\x01\0\0\0"sv, "1"},
                                  {"Byte", "\xC8", "200"},
                                  {"SHORT", "\x00\x80"sv, "-32768"},
                                  {"REAL", "\0\0\0\0\0\0\x29\x40"sv, "12.5"},
                                  {"REAL", "\0\0\0\0\0\0\xF8\x7F"sv, ""},
                                  {"DECIMAL(9,2)", "\x01\x23\x45\x67\x89", "1234567.89"},
                                  {"DECIMAL(4)", "\xF0\x00\x42"sv, "-42"},
                                  {"DECIMAL(3,3)", "\x00\x00"sv, "0"},
                                  {"PDECIMAL(5,1)", "\x12\x34\x5D", "-1234.5"},
                                  {"DECIMAL(3)", "\x0A\x12", ""},
                                  {"DECIMAL(1,7)", "\x01", ""},
                                  {"STRING(1)", "z", "z"}};
    std::vector<KAVEL::VRH> rows;
    std::string image;
    for (const Case& each : cases) {
        rows.push_back({.CAMPO = concat("UN_NOMBRE_MUY_LARGO", rows.size()), .TIPO = each.type});
        image += each.bytes;
    }
    const ImageLayout layout{rows};
    for (std::size_t at = 0; at < cases.size(); ++at)
        EXPECT_EQ(layout.field(concat("un_nombre_muy_largo", at)).in(image), cases[at].value) << cases[at].type;
    EXPECT_EQ(layout.field("UN_NOMBRE_MUY_LA").in(image), "");
}

TEST(RecordImage, NoReadPassesTheEndOfTheImage) {
    const ImageLayout layout{{{.CAMPO = "A", .TIPO = "STRING(3)"}, {.CAMPO = "B", .TIPO = "LONG"}}};
    const std::string_view bytes = "abcdefg";
    EXPECT_EQ(layout.field("A").in(bytes.substr(0, 2)), "ab");
    EXPECT_EQ(layout.field("B").in(bytes.substr(0, 2)), "");
    EXPECT_EQ(layout.field("B").in(bytes.substr(0, 6)), "");
}

TEST(RecordImage, ArgumentsAreTakenAsWrittenAndMalformedOnesAreEmpty) {
    EXPECT_THAT(argumentsOf("f(a, b (c),)", 4), ElementsAre("a", " b (c)", "", ""));
    EXPECT_THAT(argumentsOf("f(a,b", 2), ElementsAre("a", ""));
    EXPECT_THAT(argumentsOf(")x(", 1), ElementsAre(""));
    EXPECT_THAT(argumentsOf("", 1), ElementsAre(""));
}

} // namespace
} // namespace plov::variables
