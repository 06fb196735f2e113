#include "engine/render/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// "aé日😀": bytes 0 | 1-2 | 3-5 | 6-9; boundaries 0, 1, 3, 6, 10.
const std::string MIXED = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";

struct BoundaryCase {
    std::size_t from;
    std::size_t next;
    std::size_t previous;
};

class Utf8BoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

// From a boundary the helpers step one whole character; from inside one they go to its edges.
TEST_P(Utf8BoundaryTest, StepsByWholeCharacters) {
    EXPECT_EQ(Utf8::Next(MIXED, GetParam().from), GetParam().next);
    EXPECT_EQ(Utf8::Previous(MIXED, GetParam().from), GetParam().previous);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Utf8BoundaryTest, ::testing::Values(
    BoundaryCase{0, 1, 0},
    BoundaryCase{1, 3, 0},
    BoundaryCase{3, 6, 1},
    BoundaryCase{6, 10, 3},
    BoundaryCase{10, 10, 6},
    BoundaryCase{4, 6, 3},
    BoundaryCase{8, 10, 6},
    BoundaryCase{99, 10, 6}));
// clang-format on

TEST(Utf8Test, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length(MIXED), 4);
    EXPECT_EQ(Utf8::OffsetOf(MIXED, 2), 3u);
    EXPECT_EQ(Utf8::OffsetOf(MIXED, 9), MIXED.size());
    EXPECT_TRUE(Utf8::IsValid(MIXED));
    EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBF\xF4\x8F\xBF\xBF"));  // U+FFFF and U+10FFFF, the last code point
}

// What a renderer draws of any text: each code point once, a broken sequence as one U+FFFD, never a read
// past the end.
TEST(Utf8Test, DecodesAnyTextIntoCodePoints) {
    struct Case {
        std::string text;
        std::u32string drawn;
    };
    const Case cases[] = {
        {"Fin", U"Fin"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x9F", U"\u00E9\u20AC\U0001F41F"},
        {std::string{'a', '\x80', 'b'}, U"a\uFFFDb"},  // a stray continuation byte
        {"\xE2\x82", U"\uFFFD"},                       // cut off at the end
        {"\xC3(", U"\uFFFD("},                         // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::u32string drawn;
        for (std::size_t at = 0; at < c.text.size();) drawn += engine::Utf8::Decode(c.text, at);
        EXPECT_EQ(drawn, c.drawn) << c.text;
    }
}

}  // namespace
