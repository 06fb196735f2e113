/*
 * Checks sword geometry from two sides: the hit polygons stored in the built skeleton's skins, and
 * the outlines and ridges computed directly from a look and a level. The skeleton tests find a
 * polygon by slot index and skin name, while the outline test calls the builder's static functions
 * and needs no skeleton.
 */
#include "art/sword_skeleton_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/skeleton_library.h"
#include "engine/render/triangulator.h"
#include "engine/skeleton/bounding_box_attachment.h"

using namespace engine;
using game::SkeletonLibrary;
using game::SwordLook;
using game::SwordSkeletonBuilder;

namespace {

struct Extent {
    float length;
    float width;
};

// Measures the axis-aligned spans, so length means distance along x whatever the shape. The
// polygon must not be empty, because the iterators found are dereferenced.
Extent ExtentOf(const std::vector<Vector2>& polygon) {
    auto byX = [](Vector2 a, Vector2 b) { return a.x < b.x; };
    auto byY = [](Vector2 a, Vector2 b) { return a.y < b.y; };
    auto [left, right] = std::minmax_element(polygon.begin(), polygon.end(), byX);
    auto [low, high] = std::minmax_element(polygon.begin(), polygon.end(), byY);
    return {right->x - left->x, high->y - low->y};
}

TEST(SwordSkeletonBuilderTest, EachLevelsHitAreaIsLongerAndWiderThanTheLast) {
    auto data = SkeletonLibrary::Sword();
    int slot = data->FindSlotIndex("bounding_weapon");
    ASSERT_GE(slot, 0);
    for (int type = 1; type <= SwordSkeletonBuilder::SWORD_COUNT; ++type) {
        // Starts again for each type, so levels are compared only within one sword and level 1
        // just needs a positive size. After a length of 100, the next level must exceed 120.
        Extent previous{0, 0};
        for (int level = 1; level <= SwordSkeletonBuilder::LEVEL_COUNT; ++level) {
            std::string name = SwordSkeletonBuilder::SkinName(type, level);
            auto attachment = data->FindSkin(name)->GetAttachment(slot, "bounding_weapon");
            ASSERT_NE(attachment, nullptr) << name;
            Extent e = ExtentOf(attachment->As<BoundingBoxAttachment>()->vertices);
            EXPECT_GT(e.length, previous.length * 1.2f) << name;
            EXPECT_GT(e.width, previous.width) << name;
            EXPECT_LT(e.width, e.length * 0.25f) << name << " is a blade, not a slab";
            previous = e;
        }
    }
}

TEST(SwordSkeletonBuilderTest, HitAreaFollowsTheBladeBoneAndStartsPastTheHilt) {
    auto data = SkeletonLibrary::Sword();
    const SlotData* slot = data->FindSlot("bounding_weapon");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(data->bones()[static_cast<size_t>(slot->bone)].name, "bone");
    auto box =
        data->FindSkin("kiem_1_1")->GetAttachment(data->FindSlotIndex("bounding_weapon"), "bounding_weapon");
    for (Vector2 v : box->As<BoundingBoxAttachment>()->vertices) EXPECT_GT(v.x, 0);
}

// True only when each segment's ends lie strictly on opposite sides of the other. For (0,0)-(2,0)
// and (1,-1)-(1,1) both products are -4, so they cross. A shared end or a mere touch gives a zero
// product and does not count.
bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto side = [](Vector2 p, Vector2 q, Vector2 r) { return Vector2::Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The physics cuts the hit outline into convex parts and the art fills it: every blade kind at every level
// is a simple counter-clockwise outline whose bevels run to ridge points inside it.
TEST(SwordSkeletonBuilderTest, EveryBladeKindIsASimpleOutlineWithItsRidgeInside) {
    using Kind = SwordLook::Blade;
    for (Kind kind : {Kind::Straight, Kind::Needle, Kind::Serrated, Kind::Trident, Kind::Curved, Kind::Broad,
                      Kind::Wavy, Kind::Crystal}) {
        SwordLook look;
        look.blade = kind;
        for (int level = 1; level <= SwordSkeletonBuilder::LEVEL_COUNT; ++level) {
            SwordSkeletonBuilder::BladeShape shape = SwordSkeletonBuilder::Shape(look, level);
            const std::vector<Vector2>& o = shape.outline;
            const std::string name =
                "kind " + std::to_string(static_cast<int>(kind)) + " level " + std::to_string(level);
            // Fatal on a mismatch, since the ridge is indexed below with an outline index.
            ASSERT_EQ(shape.ridge.size(), o.size()) << name;
            EXPECT_GT(Triangulator::SignedArea2(o), 0) << name;
            EXPECT_EQ(SwordSkeletonBuilder::BladeOutline(look, level), o) << name;
            const std::size_t n = o.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 2; j < n; ++j) {
                    if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
                    EXPECT_FALSE(Crosses(o[i], o[i + 1], o[j], o[(j + 1) % n]))
                        << name << ": edges " << i << ", " << j;
                }
            Rect box = SwordSkeletonBuilder::BladeBox(look, level);
            ASSERT_LT(shape.tip, n) << name;
            EXPECT_EQ(shape.ridge[shape.tip], o[shape.tip]) << name << ": the point has no bevel";
            EXPECT_FLOAT_EQ(o[shape.tip].x, box.x + box.width)
                << name << ": the point is the blade's far end";
            // Ridge points are held to the blade's bounding box, with a small margin for float
            // rounding.
            for (Vector2 r : shape.ridge) {
                EXPECT_GE(r.x, box.x - 1e-4f) << name;
                EXPECT_LE(r.x, box.x + box.width + 1e-4f) << name;
                EXPECT_GE(r.y, box.y - 1e-4f) << name;
                EXPECT_LE(r.y, box.y + box.height + 1e-4f) << name;
            }
        }
    }
}

TEST(SwordSkeletonBuilderTest, SkinNamesCountLevelsFromOne) {
    EXPECT_EQ(SwordSkeletonBuilder::SkinName(7, 1), "kiem_7_1");
    EXPECT_EQ(SwordSkeletonBuilder::SkinName(15, 3), "kiem_15_3");
}

}  // namespace
