/*
 * Checks the SVG text written for a draw list of triangles. Each test adds vertices and triangles
 * to the world pass, sometimes after setting a clip or texture, then searches the resulting string
 * for exact fragments. Because the fragments include number formatting and attribute order, a
 * harmless change to the output's layout can also fail these tests.
 */
#include "engine/render/svg_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/render/painter.h"

using namespace engine;

namespace {

// A 100 x 100 picture of the world pass, the viewport (0..1, y up) drawn straight onto it.
class SvgWriterTest : public testing::Test {
protected:
    SvgWriterTest() { list.BeginPass(DrawList::PassId::World, {}); }

    std::string Svg() { return SvgWriter::Write(list, 100, 100); }
    // Adds the lower left half of the viewport: a sits at the bottom left, b at the bottom right
    // and c at the top left. The current clip and texture apply, so set them before the call.
    void Triangle(Color a, Color b, Color c) {
        std::uint32_t i = list.AddVertex({0, 0}, a), j = list.AddVertex({1, 0}, b),
                      k = list.AddVertex({0, 1}, c);
        list.AddTriangle(i, j, k);
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search resumes one character after each match, so overlapping matches would be
        // counted too.
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    DrawList list;
};

TEST_F(SvgWriterTest, AFlatTriangleIsOnePolygonInPixelsWithYDown) {
    const Color red{1, 0, 0, 1};
    Triangle(red, red, red);
    const std::string svg = Svg();
    EXPECT_NE(svg.find("viewBox=\"0 0 100 100\""), std::string::npos) << svg;
    // Pixel y is 100 * (1 - y), so (0, 0) becomes 0,100 and (0, 1) becomes 0,0.
    EXPECT_NE(svg.find("points=\"0.00,100.00 100.00,100.00 0.00,0.00\" fill=\"#ff0000\""), std::string::npos)
        << svg;
    EXPECT_EQ(Count(svg, "<polygon"), 1);
    EXPECT_EQ(Count(svg, "<linearGradient"), 0);
}

TEST_F(SvgWriterTest, AShadedTriangleRunsAGradientFromItsDarkEndToItsLightEnd) {
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    Triangle(black, black, white);  // dark along the bottom edge, light at the top corner
    const std::string svg = Svg();
    std::smatch m;
    // The groups are x1, y1, x2 and y2 in that order, so m[1] and m[3] are the two x values
    // compared below.
    ASSERT_TRUE(std::regex_search(
        svg, m, std::regex("x1=\"([-0-9.]+)\" y1=\"([-0-9.]+)\" x2=\"([-0-9.]+)\" y2=\"([-0-9.]+)\"")))
        << svg;
    EXPECT_NEAR(std::stof(m[2]), 100, 0.01) << "starts on the bottom edge";
    EXPECT_NEAR(std::stof(m[3]), std::stof(m[1]), 0.01) << "runs straight up";
    EXPECT_NEAR(std::stof(m[4]), 0, 0.01) << "ends level with the top corner";
    EXPECT_NE(svg.find("<stop offset=\"0.0000\" stop-color=\"#000000\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<stop offset=\"1.0000\" stop-color=\"#ffffff\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"url(#g0)\""), std::string::npos) << svg;
}

TEST_F(SvgWriterTest, TranslucentPaintKeepsItsOpacityAndIsDrawnUnsmoothed) {
    const Color glass{0, 0, 1, 0.5f};
    Triangle(glass, glass, glass);
    const std::string svg = Svg();
    EXPECT_NE(svg.find("fill=\"#0000ff\" fill-opacity=\"0.500\""), std::string::npos) << svg;
    EXPECT_EQ(Count(svg, "stroke="), 0) << "an edge would show twice through translucent paint";
    EXPECT_EQ(Count(svg, "shape-rendering=\"crispEdges\""), 1) << "smoothed edges would show seams";
}

TEST_F(SvgWriterTest, LeavesOutWhatHasNoVectorForm) {
    const Color red{1, 0, 0, 1};
    Triangle(red, red, red);  // degenerate next: all three points the same
    std::uint32_t a = list.AddVertex({0.5f, 0.5f}, red);
    list.AddTriangle(a, a, a);
    Triangle(Color{1, 0, 0, 0}, Color{1, 0, 0, 0}, Color{1, 0, 0, 0});  // wholly transparent
    // The texture stays set for the triangles that follow, so it is reset before the text to keep
    // the two cases apart.
    list.SetTexture(3);
    Triangle(red, red, red);  // textured
    list.SetTexture(DrawCommand::NO_TEXTURE);
    list.AddText("hello", TextRun{});
    // Only the first red triangle counts; the degenerate, transparent and textured ones and the
    // text add no polygon.
    EXPECT_EQ(Count(Svg(), "<polygon"), 1);
}

TEST_F(SvgWriterTest, ClippedTrianglesSitInsideTheirClipPath) {
    list.SetClip(Rect{0, 0, 0.5f, 0.5f});
    const Color red{1, 0, 0, 1};
    Triangle(red, red, red);
    const std::string svg = Svg();
    // The clip is y up and the picture y down: its top edge at 0.5 becomes y = 50, and its
    // half-size sides become 50 pixels.
    EXPECT_NE(
        svg.find("<clipPath id=\"c0-0\"><rect x=\"0.00\" y=\"50.00\" width=\"50.00\" height=\"50.00\"/>"),
        std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<g clip-path=\"url(#c0-0)\">\n<polygon"), std::string::npos) << svg;
}

}  // namespace
