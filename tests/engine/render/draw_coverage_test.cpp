/*
 * Measures how much of the viewport a draw list's triangles fill, counted in whole screens, so
 * overlapping layers add up past 1. The table cases put quads into the UI pass, each under its own
 * clip if it has one, and read the result both for that pass and for the whole list. The last test
 * goes through a pass matrix and checks how the total splits by sort order.
 */
#include "engine/render/draw_coverage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/matrix2d.h"

using namespace engine;

namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;

// A rectangle of two triangles in the pass's space (here the viewport: the screen is [0, 1] x [0, 1]).
void Quad(DrawList& list, Rect r) {
    // Keeps just the first index: the other three corners are taken to follow it directly, so
    // nothing may add a vertex in between.
    const std::uint32_t a = list.AddVertex(r.min(), Color::white());
    list.AddVertex({r.x + r.width, r.y}, Color::white());
    list.AddVertex(r.max(), Color::white());
    list.AddVertex({r.x, r.y + r.height}, Color::white());
    // The two triangles meet along the diagonal from a to a + 2 without overlapping, so the quad's
    // area counts once.
    list.AddTriangle(a, a + 1, a + 2);
    list.AddTriangle(a, a + 2, a + 3);
}

struct CoverageCase {
    const char* what;
    std::vector<Rect> quads;
    std::vector<Rect> clips;  // one per quad when given
    float screens;
};

class DrawCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(DrawCoverageTest, CountsThePixelsEachTriangleDrawsOnTheScreen) {
    const CoverageCase& c = GetParam();
    DrawList list;
    list.BeginPass(DrawList::PassId::Ui, {});
    for (std::size_t i = 0; i < c.quads.size(); ++i) {
        // The clip is list state, so it has to be set before the quad is emitted and cleared
        // after, or it would cut the next quad too.
        if (i < c.clips.size()) list.SetClip(c.clips[i]);
        Quad(list, c.quads[i]);
        list.ClearClip();
    }
    EXPECT_NEAR(DrawCoverage::Measure(list, DrawList::PassId::Ui, WIDTH, HEIGHT).screens, c.screens, 1e-4f)
        << c.what;
    EXPECT_NEAR(DrawCoverage::Screens(list, WIDTH, HEIGHT), c.screens, 1e-4f) << "the world pass is off";
}

// The oversized quad runs from -1 to 2 on both axes, an area of 9, yet counts 1; the middle one
// gives 0.5 * 0.5 = 0.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawCoverageTest,
    ::testing::Values(CoverageCase{"the whole screen once", {{0, 0, 1, 1}}, {}, 1},
                      CoverageCase{"two layers over the whole screen", {{0, 0, 1, 1}, {0, 0, 1, 1}}, {}, 2},
                      CoverageCase{"larger than the screen counts the screen", {{-1, -1, 3, 3}}, {}, 1},
                      CoverageCase{"half off the left edge", {{-0.5f, 0, 1, 1}}, {}, 0.5f},
                      CoverageCase{"off the top entirely", {{0, 1, 1, 1}}, {}, 0},
                      CoverageCase{"a quarter in the middle", {{0.25f, 0.25f, 0.5f, 0.5f}}, {}, 0.25f},
                      CoverageCase{"cut by its clip", {{0, 0, 1, 1}}, {{0, 0, 0.5f, 0.5f}}, 0.25f},
                      CoverageCase{"a clip off the screen", {{0, 0, 1, 1}}, {{2, 2, 1, 1}}, 0}),
    [](const auto& info) {
        std::string name = info.param.what;
        // gtest rejects spaces in test names. Other punctuation is not replaced here, so keep it
        // out of the labels.
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(DrawCoverageTest, ByLayerInDrawingOrderAndThroughThePassMatrix) {
    DrawList list;
    // A pass in pixels: the matrix takes them to the viewport.
    list.BeginPass(DrawList::PassId::World, Matrix2D::TRS({}, 0, {1.0f / WIDTH, 1.0f / HEIGHT}));
    list.SetSortKey(0, -10);
    Quad(list, {0, 0, WIDTH, HEIGHT});
    list.SetSortKey(0, 5);
    Quad(list, {0, 0, WIDTH / 2.0f, HEIGHT});
    // The caption is opaque and its box fills the screen, so counting text would add to the totals
    // below.
    TextRun caption;
    caption.box = {0, 0, WIDTH, HEIGHT};
    caption.size = 100;
    caption.color = Color::white();
    list.AddText("not counted", caption);
    // Returns to an order already used, so this quarter must join the first quad: 1 + 0.25 = 1.25
    // in order -10, 0.5 in order 5, 1.75 in total.
    list.SetSortKey(0, -10);
    Quad(list, {0, 0, WIDTH, HEIGHT / 4.0f});
    list.Sort();
    const DrawCoverage::Pass world = DrawCoverage::Measure(list, DrawList::PassId::World, WIDTH, HEIGHT);
    EXPECT_NEAR(world.screens, 1.75f, 1e-4f);
    ASSERT_EQ(world.layers.size(), 2u);
    EXPECT_EQ(world.layers[0].order, -10);
    EXPECT_NEAR(world.layers[0].screens, 1.25f, 1e-4f);
    EXPECT_EQ(world.layers[1].order, 5);
    EXPECT_NEAR(world.layers[1].screens, 0.5f, 1e-4f);
    EXPECT_EQ(DrawCoverage::Measure(list, DrawList::PassId::Ui, WIDTH, HEIGHT).screens, 0)
        << "the UI pass is off";
}

}  // namespace
