#include "art/sword_skeleton_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/skeleton_library.h"
#include "engine/skeleton/bounding_box_attachment.h"

using namespace engine;
using game::SkeletonLibrary;
using game::SwordSkeletonBuilder;

namespace {

struct Extent {
    float length;
    float width;
};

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
    auto box = data->FindSkin("kiem_1_1")->GetAttachment(data->FindSlotIndex("bounding_weapon"), "bounding_weapon");
    for (Vector2 v : box->As<BoundingBoxAttachment>()->vertices) EXPECT_GT(v.x, 0);
}

TEST(SwordSkeletonBuilderTest, SkinNamesCountLevelsFromOne) {
    EXPECT_EQ(SwordSkeletonBuilder::SkinName(7, 1), "kiem_7_1");
    EXPECT_EQ(SwordSkeletonBuilder::SkinName(15, 3), "kiem_15_3");
}

}  // namespace
