#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AtlasGlyph;
using engine::GlyphQuad;
using engine::TextAlignment;
using engine::TextLayout;
using engine::TextRun;

namespace {

// 'a' is a 4x6 bitmap one pixel right of the pen and two below the line's top; ' ' only moves the pen; the
// atlas has no 'b'.
const AtlasGlyph A{0.25f, 0.5f, 0.75f, 1.0f, 4, 6, 1, 2, 5};
const AtlasGlyph SPACE{0, 0, 0, 0, 0, 0, 0, 0, 3};

const AtlasGlyph* Find(char32_t codePoint) {
    if (codePoint == U'a') return &A;
    if (codePoint == U' ') return &SPACE;
    return nullptr;
}

constexpr float RUN_PER_PIXEL = 2;

struct Corner {
    float left;
    float top;
};

struct LayoutCase {
    const char* name;
    TextAlignment alignment;
    TextRun::Vertical vertical;
    std::string text;
    std::vector<Corner> corners;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Lines 10 units high in a 100 x 40 box: every 'a' lands where the alignments put its line, sized and
// textured as its glyph says.
TEST_P(TextLayoutTest, PlacesGlyphsInTheBox) {
    TextRun run;
    run.box = {0, 0, 100, 40};
    run.size = 10;
    run.alignment = GetParam().alignment;
    run.vertical = GetParam().vertical;
    std::vector<GlyphQuad> quads;
    TextLayout::Place(run, GetParam().text, RUN_PER_PIXEL, Find,
                      [&](const GlyphQuad& q) { quads.push_back(q); });
    ASSERT_EQ(quads.size(), GetParam().corners.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const GlyphQuad& q = quads[i];
        EXPECT_FLOAT_EQ(q.left, GetParam().corners[i].left) << i;
        EXPECT_FLOAT_EQ(q.top, GetParam().corners[i].top) << i;
        EXPECT_FLOAT_EQ(q.right - q.left, 8) << i;
        EXPECT_FLOAT_EQ(q.top - q.bottom, 12) << i;
        EXPECT_EQ(q.u0, A.u0);
        EXPECT_EQ(q.v0, A.v0);
        EXPECT_EQ(q.u1, A.u1);
        EXPECT_EQ(q.v1, A.v1);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutTest, ::testing::Values(
    LayoutCase{"LeftTop", TextAlignment::Left, TextRun::Vertical::Top, "a", {{2, 36}}},
    LayoutCase{"RightBottomAcrossABlank", TextAlignment::Right, TextRun::Vertical::Bottom, "a a", {{76, 6}, {92, 6}}},
    LayoutCase{"CentredLinesAroundTheMiddle", TextAlignment::Center, TextRun::Vertical::Middle, "a\na",
               {{47, 26}, {47, 16}}},
    LayoutCase{"MissingGlyphsTakeNoRoom", TextAlignment::Right, TextRun::Vertical::Top, "bab", {{92, 36}}},
    LayoutCase{"AnEmptyLineStillTakesItsHeight", TextAlignment::Left, TextRun::Vertical::Bottom, "\na",
               {{2, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TextLayoutAdvanceTest, SumsTheGlyphsThatExist) {
    EXPECT_FLOAT_EQ(TextLayout::Advance("a a", Find), 13);
    EXPECT_FLOAT_EQ(TextLayout::Advance("bab", Find), 5);
    EXPECT_FLOAT_EQ(TextLayout::Advance("", Find), 0);
}

}  // namespace
