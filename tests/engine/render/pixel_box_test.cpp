#include "engine/render/pixel_box.h"

#include <gtest/gtest.h>

using engine::Matrix2D;
using engine::PixelBox;
using engine::Rect;

namespace {

// A y-up space of 100 x 50 taken onto a 200 x 100 target whose rows count from the top, as the renderers
// take a pass's space to pixels.
Matrix2D ToTarget() { return Matrix2D::TRS({0, 100}, 0, {2, -2}); }

TEST(PixelBoxTest, CoversEveryPixelTheRectangleTouches) {
    const PixelBox box = PixelBox::Covering(ToTarget(), Rect{10.25f, 5, 20, 10.2f});
    EXPECT_EQ(box.x0, 20);
    EXPECT_EQ(box.x1, 61);
    EXPECT_EQ(box.y0, 69);
    EXPECT_EQ(box.y1, 90);
    EXPECT_FALSE(box.empty());
}

TEST(PixelBoxTest, AFlatRectangleCoversNothing) {
    EXPECT_TRUE(PixelBox::Covering(ToTarget(), Rect{10, 5, 0, 10}).empty());
    EXPECT_TRUE(PixelBox::Covering(ToTarget(), Rect{10, 5, 20, 0}).empty());
}

}  // namespace
