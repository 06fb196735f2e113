/*
 * Checks that ConvexDecomposition::Split cuts an outline into strictly convex, counter-clockwise
 * pieces that together cover it. Valid outlines pass two complementary checks: the signed areas of
 * the pieces must add up to the outline's, and random points must be in some piece exactly when an
 * even-odd test puts them in the outline. Messy, degenerate and self-crossing input is tried
 * separately.
 */
#include "engine/physics/convex_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/time/random.h"

using namespace engine;

namespace {

using Outline = std::vector<Vector2>;

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones.
float Area(const Outline& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
    return a / 2;
}

// Every corner must turn left by more than zero, so a leftover collinear point fails as well as a
// reflex corner.
bool StrictlyConvexCounterClockwise(const Outline& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (Vector2::Cross(b - a, c - b) <= 0) return false;
    }
    return p.size() >= 3;
}

// Even-odd point test for the original outline.
bool Inside(const Outline& p, Vector2 q) {
    bool in = false;
    // j trails i by one, starting at the last point to include the closing edge. The y comparison
    // also skips horizontal edges, which keeps the divisor from being zero.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}

// Needs counter-clockwise order. Points on an edge count as inside, so the cut between two
// neighbouring pieces leaves no gap.
bool InsideConvex(const Outline& p, Vector2 q) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Vector2::Cross(p[(i + 1) % p.size()] - p[i], q - p[i]) < 0) return false;
    return true;
}

struct Case {
    const char* name;
    Outline outline;
    // Exact number of pieces expected; 0 leaves the count unchecked.
    size_t parts;
};

const Outline ELL = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};
// A comb: a spine along the bottom with three teeth.
const Outline COMB = {{0, 0},   {100, 0}, {100, 50}, {85, 50}, {85, 10}, {60, 10},
                      {60, 50}, {40, 50}, {40, 10},  {15, 10}, {15, 50}, {0, 50}};
// A fish-like body: a rounded back, a concave tail notch.
const Outline FISH = {{-50, 0}, {-20, -25}, {30, -20}, {60, -5}, {80, -30},
                      {70, 0},  {80, 30},   {60, 5},   {30, 20}, {-20, 25}};

TEST(PhysicsConvexDecompositionTest, PiecesAreConvexAndCoverExactlyTheOutline) {
    Outline star;
    for (int i = 0; i < 10; ++i) {
        float angle = static_cast<float>(i) * 3.14159265f / 5;
        float r = i % 2 ? 40.0f : 100.0f;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    const std::vector<Case> cases = {
        {"square stays one piece", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {"L becomes two", ELL, 2},
        {"L wound clockwise", {ELL.rbegin(), ELL.rend()}, 2},
        {"comb", COMB, 0},
        {"fish with a tail notch", FISH, 0},
        {"five-pointed star", star, 0},
    };
    Random::InitState(99);
    for (const Case& c : cases) {
        auto pieces = ConvexDecomposition::Split(c.outline);
        if (c.parts) {
            EXPECT_EQ(pieces.size(), c.parts) << c.name;
        }
        EXPECT_FALSE(pieces.empty()) << c.name;
        float area = 0;
        for (const Outline& piece : pieces) {
            EXPECT_TRUE(StrictlyConvexCounterClockwise(piece)) << c.name;
            area += Area(piece);
        }
        // Overlapping pieces would make the sum too large. The clockwise L has area -5100 while
        // its pieces add up to +5100, hence the fabs.
        EXPECT_NEAR(area, std::fabs(Area(c.outline)), 1e-2) << c.name;
        for (int i = 0; i < 2000; ++i) {
            // The range reaches past every outline, whose coordinates stay within 100, so outside
            // points are tested too.
            Vector2 q{Random::Range(-110.0f, 110.0f), Random::Range(-110.0f, 110.0f)};
            bool inPiece = false;
            for (const Outline& piece : pieces) inPiece |= InsideConvex(piece, q);
            ASSERT_EQ(inPiece, Inside(c.outline, q)) << c.name << " at " << q.x << ", " << q.y;
        }
    }
}

TEST(PhysicsConvexDecompositionTest, CleansPointsAndRefusesOutlinesWithoutArea) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only (0, 0), (10, 0), (10, 10) and (0, 10) may remain.
    auto square = ConvexDecomposition::Split(
        {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10}, {0, 10}, {0, 0}});
    ASSERT_EQ(square.size(), 1u) << "collinear points, a repeated point, a spike and a closing point";
    EXPECT_EQ(square[0].size(), 4u);
    EXPECT_TRUE(ConvexDecomposition::Split({}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {1, 0}, {nan, 1}}).empty());
}

TEST(PhysicsConvexDecompositionTest, SelfCrossingOutlineStillGivesConvexPieces) {
    // A bow tie crosses itself; it is not a valid outline, but it must not crash or give broken pieces.
    auto pieces = ConvexDecomposition::Split({{0, 0}, {100, 100}, {100, 0}, {50, 60}, {0, 100}});
    // Area is not compared here: oppositely wound loops cancel, leaving a signed area of only 500.
    EXPECT_FALSE(pieces.empty());
    for (const Outline& piece : pieces) EXPECT_TRUE(StrictlyConvexCounterClockwise(piece));
}

}  // namespace
