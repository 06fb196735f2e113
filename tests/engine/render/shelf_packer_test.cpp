/*
 * Feeds a shelf packer sequences of rectangles and checks where each one lands or that it is
 * refused, then that Reset empties it. One packer serves a whole sequence, so every expected
 * position depends on the requests before it.
 */
#include "engine/render/shelf_packer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ShelfPacker;

namespace {

struct Request {
    int width;
    int height;
    bool placed;
    int x;
    int y;
};

// In the first case the third request would start at x = 16 and end at 22, so it opens a shelf at
// y = 7 + 2 = 9, below the tallest. Padding also counts at the edges: a width of 8 at x = 10 ends
// at 18 and just fits. A refused request takes up no space.
struct PackCase {
    const char* name;
    std::vector<Request> requests;
};

class ShelfPackerTest : public ::testing::TestWithParam<PackCase> {};

// A 20-pixel square with 2 pixels of padding: each request lands where the shelves put it, or is refused.
TEST_P(ShelfPackerTest, PlacesAlongShelves) {
    ShelfPacker packer(20, 2);
    for (const Request& r : GetParam().requests) {
        int x = -1, y = -1;
        ASSERT_EQ(packer.Place(r.width, r.height, x, y), r.placed) << r.width << "x" << r.height;
        // A refusal has no position to compare.
        if (!r.placed) continue;
        EXPECT_EQ(x, r.x) << r.width << "x" << r.height;
        EXPECT_EQ(y, r.y) << r.width << "x" << r.height;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ShelfPackerTest, ::testing::Values(
    PackCase{"RowThenPaddedShelfBelowItsTallest", {{6, 4, true, 0, 0}, {6, 7, true, 8, 0}, {6, 2, true, 0, 9},
                                                    {5, 3, true, 8, 9}}},
    PackCase{"FillsAShelfExactlyToThePadding", {{8, 3, true, 0, 0}, {8, 3, true, 10, 0}, {1, 1, true, 0, 5}}},
    PackCase{"RefusesWhatCannotFitAtAll", {{19, 1, false, 0, 0}, {1, 19, false, 0, 0}, {18, 18, true, 0, 0}}},
    PackCase{"RefusesOnceTheShelvesReachTheBottom", {{18, 8, true, 0, 0}, {18, 8, true, 0, 10},
                                                      {1, 1, false, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ShelfPackerResetTest, StartsAfreshFromTheCorner) {
    ShelfPacker packer(20, 2);
    int x = 0, y = 0;
    ASSERT_TRUE(packer.Place(18, 18, x, y));
    // The square is full at this point, so the success after Reset shows that the space was
    // released.
    ASSERT_FALSE(packer.Place(1, 1, x, y));
    packer.Reset();
    ASSERT_TRUE(packer.Place(4, 4, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
