#include "engine/physics/broad_phase_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/random.h"

using namespace engine;

namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

Pair Ordered(std::uint32_t a, std::uint32_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

std::vector<Pair> BruteForce(const std::vector<GridItem>& items) {
    std::vector<Pair> out;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if ((items[i].mask >> items[j].layer & 1u) && (items[j].mask >> items[i].layer & 1u) &&
                items[i].box.Overlaps(items[j].box))
                out.push_back(Ordered(items[i].proxy, items[j].proxy));
    std::sort(out.begin(), out.end());
    return out;
}

// Boxes of every size, some far outside the grid, some spanning it, some touching edge to edge.
std::vector<GridItem> RandomItems(int count) {
    std::vector<GridItem> items;
    for (int i = 0; i < count; ++i) {
        float size = Random::value() < 0.05f ? Random::Range(500.0f, 8000.0f) : Random::Range(1.0f, 300.0f);
        float spread = Random::value() < 0.1f ? 40000.0f : 7000.0f;
        Vector2 min{Random::Range(-spread, spread), Random::Range(-spread / 2, spread / 2)};
        GridItem item;
        item.box = {min, {min.x + size, min.y + Random::Range(1.0f, size)}};
        item.proxy = static_cast<std::uint32_t>(i);
        item.layer = static_cast<std::uint32_t>(Random::Range(0, 3));
        item.mask = item.layer == 2 ? 0b011u : 0b111u;  // layer 2 does not touch itself
        items.push_back(item);
    }
    GridItem left{{{0, 0}, {10, 10}}, static_cast<std::uint32_t>(count), 0, 0b111u};
    GridItem right{{{10, 0}, {20, 10}}, static_cast<std::uint32_t>(count + 1), 0, 0b111u};
    items.push_back(left);
    items.push_back(right);
    return items;
}

// The grid's pairs are the brute-force ones, and a query box meets exactly the items its box overlaps.
void ExpectPairsAndQueryOf(const BroadPhaseGrid& grid, const std::vector<GridItem>& items,
                           const std::string& what) {
    std::vector<Pair> found;
    grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) { found.push_back(Ordered(a, b)); });
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, BruteForce(items)) << what;
    Aabb probe = Aabb::Around({Random::Range(-7000.0f, 7000.0f), 0}, 1500);
    std::vector<std::uint32_t> seen, expected;
    grid.Query(probe, [&](std::uint32_t proxy) { seen.push_back(proxy); });
    for (const GridItem& item : items)
        if (item.box.Overlaps(probe)) expected.push_back(item.proxy);
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(seen, expected) << what;
}

// A crowd sorted by radix and a small world sorted by comparison, in cells of several sizes.
TEST(PhysicsBroadPhaseGridTest, ReportsEveryOverlappingPairExactlyOnce) {
    Random::InitState(5);
    for (int count : {1500, 200}) {
        std::vector<GridItem> items = RandomItems(count);
        for (float cell : {64.0f, 512.0f, 5000.0f}) {
            BroadPhaseGrid grid;
            ASSERT_TRUE(grid.Configure({-6800, -3400}, {6800, 3400}, cell));
            grid.Build(items);
            std::vector<Pair> found;
            grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) { found.push_back(Ordered(a, b)); });
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, BruteForce(items)) << count << " items, cell " << cell;
        }
    }
}

// One grid refilled step after step, as the world does: boxes drift (a few cross a whole cell), some
// leave, newcomers take freed proxies, and the last step's order and occupied cells must not leak into
// the next step's pairs or queries.
TEST(PhysicsBroadPhaseGridTest, RefillsAsItemsMoveLeaveAndArrive) {
    Random::InitState(7);
    std::vector<GridItem> items = RandomItems(300);
    BroadPhaseGrid grid;
    for (int step = 0; step < 40; ++step) {
        for (GridItem& item : items) {
            float dx = Random::value() < 0.05f ? Random::Range(-600.0f, 600.0f) : Random::Range(-8.0f, 8.0f);
            item.box.min.x += dx;
            item.box.max.x += dx;
        }
        if (step % 5 == 4) {  // a tenth leave and as many arrive under the freed proxies, elsewhere
            std::vector<GridItem> fresh = RandomItems(30);
            for (size_t k = 0; k < 30; ++k) {
                GridItem& gone = items[(k * 7 + static_cast<size_t>(step)) % items.size()];
                fresh[k].proxy = gone.proxy;
                gone = fresh[k];
            }
            std::swap(items[3], items.back());  // the items' order changes too
        }
        if (step == 20) items.resize(items.size() - 50);
        grid.Build(items);
        ExpectPairsAndQueryOf(grid, items, "step " + std::to_string(step));
    }
}

// A world's collider count crossing the size below which one cell holds every box, both ways, on one
// grid: neither layout's leftovers may lose or double a pair or a query hit.
TEST(PhysicsBroadPhaseGridTest, RefillsAcrossTheSingleCellSize) {
    Random::InitState(8);
    const int small = static_cast<int>(BroadPhaseGrid::SMALL_FILL) - 10;
    const int large = static_cast<int>(BroadPhaseGrid::SMALL_FILL) + 10;
    BroadPhaseGrid grid;
    ASSERT_TRUE(grid.Configure({-6800, -3400}, {6800, 3400}, 1024));
    for (int count : {small, large, small, large, large, small}) {
        std::vector<GridItem> items = RandomItems(count);
        grid.Build(items);
        ExpectPairsAndQueryOf(grid, items, std::to_string(count) + " items");
    }
}

TEST(PhysicsBroadPhaseGridTest, QueryFindsEachOverlappingItemOnce) {
    Random::InitState(6);
    std::vector<GridItem> items = RandomItems(800);
    BroadPhaseGrid grid;
    grid.Build(items);
    for (int q = 0; q < 50; ++q) {
        Vector2 c{Random::Range(-9000.0f, 9000.0f), Random::Range(-5000.0f, 5000.0f)};
        Aabb box = Aabb::Around(c, Random::Range(0.0f, 2000.0f));
        std::vector<std::uint32_t> found, expected;
        grid.Query(box, [&](std::uint32_t proxy) { found.push_back(proxy); });
        for (const GridItem& item : items)
            if (item.box.Overlaps(box)) expected.push_back(item.proxy);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

TEST(PhysicsBroadPhaseGridTest, RefusesBadLayoutsAndKeepsTheOldOne) {
    BroadPhaseGrid grid;
    EXPECT_FALSE(grid.Configure({0, 0}, {100, 100}, 0));
    EXPECT_FALSE(grid.Configure({0, 0}, {100, 100}, -5));
    EXPECT_FALSE(grid.Configure({0, 0}, {-100, 100}, 10));
    EXPECT_FALSE(grid.Configure({0, 0}, {1e9f, 1e9f}, 1));
    EXPECT_FALSE(grid.Configure({0, 0}, {NAN, 100}, 10));
    EXPECT_EQ(grid.columns(), 27);
    EXPECT_EQ(grid.rows(), 14);
}

}  // namespace
