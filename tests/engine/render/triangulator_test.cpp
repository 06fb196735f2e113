/*
 * Checks that ear clipping turns an outline of n points into n - 2 triangles that cover it. The
 * parameterised test adds up the triangles' areas and checks their centres against an independent
 * inside test, for concave outlines and for some in both windings. A separate test feeds in
 * outlines that have no proper triangulation, where only the index count matters.
 */
#include "engine/render/triangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct OutlineCase {
    const char* name;
    std::vector<Vector2> points;
};

// Even-odd point-in-polygon test.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // The edge must have one end above p and the other not, so a.y and b.y differ and the
        // division never meets zero. The strict comparison also counts a corner at p's own height
        // on one side only.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<Vector2> Reversed(std::vector<Vector2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

const std::vector<Vector2> ARROW = {{0, 0}, {6, 0}, {6, -2}, {10, 2}, {6, 6}, {6, 4}, {0, 4}};
const std::vector<Vector2> COMB = {{0, 0}, {9, 0}, {9, 5}, {8, 5}, {8, 1}, {6, 1}, {6, 5}, {5, 5},
                                   {5, 1}, {3, 1}, {3, 5}, {2, 5}, {2, 1}, {1, 1}, {1, 5}, {0, 5}};
const std::vector<Vector2> STAR = {{0, 10}, {2, 3},   {9, 3},   {3, -1}, {6, -8},
                                   {0, -4}, {-6, -8}, {-3, -1}, {-9, 3}, {-2, 3}};
const std::vector<Vector2> WITH_FLAT_CORNERS = {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};

class TriangulatorTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(TriangulatorTest, CoversTheOutlineExactlyWithCounterClockwiseTriangles) {
    const std::vector<Vector2>& poly = GetParam().points;
    Triangulator triangulator;
    const std::vector<std::uint32_t>& tris = triangulator.EarClip(poly);
    // Three indices for each of n - 2 triangles: the 7-point arrow gives 15.
    ASSERT_EQ(tris.size(), 3 * (poly.size() - 2));
    float area = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        Vector2 a = poly[tris[i]], b = poly[tris[i + 1]], c = poly[tris[i + 2]];
        float twice = Vector2::Cross(b - a, c - a);
        EXPECT_GE(twice, 0) << "triangle " << i / 3 << " is clockwise";
        area += twice / 2;
        // A triangle with no area has its centre on a line, where the inside test has no firm
        // answer, so only its winding is checked.
        if (twice > 0) {
            EXPECT_TRUE(Inside(poly, (a + b + c) / 3)) << "triangle " << i / 3 << " lies outside";
        }
    }
    // SignedArea2 is twice the area and its sign depends on the winding, hence fabs and the
    // halving. Overlaps or gaps would make the sums differ.
    EXPECT_NEAR(area, std::fabs(Triangulator::SignedArea2(poly)) / 2, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Outlines, TriangulatorTest,
                         testing::Values(OutlineCase{"arrow", ARROW},
                                         OutlineCase{"arrowClockwise", Reversed(ARROW)},
                                         OutlineCase{"comb", COMB}, OutlineCase{"star", STAR},
                                         OutlineCase{"starClockwise", Reversed(STAR)},
                                         OutlineCase{"flatCorners", WITH_FLAT_CORNERS}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriangulatorEdgeTest, BadOutlinesStillGiveTheirTriangleCountAndNeverHang) {
    Triangulator triangulator;
    // The edges cross at (2, 2) and the signed area is 0, so the outline has no winding to go by.
    const std::vector<Vector2> bowTie = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    EXPECT_EQ(triangulator.EarClip(bowTie).size(), 6u);
    const std::vector<Vector2> line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(triangulator.EarClip(line).size(), 6u);
    // The same triangulator has just returned six indices, so this also shows that no earlier
    // result is left over.
    const std::vector<Vector2> two = {{0, 0}, {1, 0}};
    EXPECT_TRUE(triangulator.EarClip(two).empty());
}

}  // namespace
