/*
 * Checks how skins store attachments and how a skeleton picks among them. An attachment is keyed
 * by slot and name, and AddSkin merges another skin's entries into the receiving one. A skeleton
 * looks in its own skin first and then in the default skin, and changing the skin also changes
 * what its slots show. The last test covers the checks SkeletonData makes while a rig is being
 * built.
 */
#include "engine/skeleton/skin.h"

#include <gtest/gtest.h>

#include "engine/resources/content_error.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/test_skeleton_data.h"

using namespace engine;
using test::TestSkeleton;

namespace {

// Gives an empty path for a null attachment as well as for one that is not a region, so a failed
// lookup shows up as a text mismatch rather than a crash.
std::string PathOf(const Attachment* attachment) {
    const RegionAttachment* region = attachment ? attachment->As<RegionAttachment>() : nullptr;
    return region ? region->path : "";
}

TEST(SkinTest, AddSkinLayersACrownOverAFishAndKeepsTheFishsParts) {
    auto data = TestSkeleton::Make();
    Skin mixed("character-base");
    mixed.AddSkin(*data->FindSkin("7"));
    mixed.AddSkin(*data->FindSkin("crown_1"));
    EXPECT_EQ(mixed.name(), "character-base");
    EXPECT_EQ(PathOf(mixed.GetAttachment(TestSkeleton::BODY, "body").get()), "fish-7-body");
    EXPECT_EQ(PathOf(mixed.GetAttachment(TestSkeleton::CROWN, "crown").get()), "gold-crown");
    // One part from each skin; their slots differ, so neither replaces the other.
    EXPECT_EQ(mixed.attachments().size(), 2u);
    EXPECT_EQ(data->FindSkin("7")->attachments().size(), 1u) << "the source skins are not changed";
}

TEST(SkinTest, LaterSkinReplacesTheSameKey) {
    Skin first("a");
    first.SetAttachment(0, "body", TestSkeleton::Region("body", "first"));
    first.SetAttachment(1, "fin", TestSkeleton::Region("fin", "fin"));
    Skin second("b");
    second.SetAttachment(0, "body", TestSkeleton::Region("body", "second"));
    first.AddSkin(second);
    EXPECT_EQ(PathOf(first.GetAttachment(0, "body").get()), "second");
    EXPECT_EQ(PathOf(first.GetAttachment(1, "fin").get()), "fin");
    // "fin" is stored under slot 1, so asking slot 0 for the same name finds nothing.
    EXPECT_EQ(first.GetAttachment(0, "fin"), nullptr) << "keys are per slot";
}

TEST(SkinTest, LookupsForMissingNamesAreNull) {
    auto data = TestSkeleton::Make();
    EXPECT_EQ(data->FindSkin("99"), nullptr);
    EXPECT_EQ(data->FindSkin(""), nullptr);
    EXPECT_EQ(data->FindAnimation("fly"), nullptr);
    // An index cannot be null, so a missing slot is reported as -1; check for it before indexing.
    EXPECT_EQ(data->FindSlotIndex("tail"), -1);
    EXPECT_EQ(data->FindBone("tail"), nullptr);
    EXPECT_NE(data->defaultSkin(), nullptr);
}

TEST(SkinTest, SkeletonLooksInItsSkinThenTheDefaultSkin) {
    Skeleton skeleton(TestSkeleton::Make());
    EXPECT_EQ(PathOf(skeleton.GetAttachment("body", "body").get()), "plain-body") << "no skin: default only";
    skeleton.SetSkin("7");
    EXPECT_EQ(PathOf(skeleton.GetAttachment("body", "body").get()), "fish-7-body");
    EXPECT_NE(skeleton.GetAttachment("weapon", "weapon"), nullptr) << "falls back to the default skin";
    // Neither skin "7" nor the default skin has a crown, so the fallback ends in null.
    EXPECT_EQ(skeleton.GetAttachment("crown", "crown"), nullptr);
    EXPECT_EQ(skeleton.GetAttachment("nope", "body"), nullptr);
}

TEST(SkinTest, SetSkinRefreshesShownAttachmentsAndSetupPoseRestoresCleared) {
    auto data = TestSkeleton::Make();
    Skeleton skeleton(data);
    EXPECT_EQ(PathOf(skeleton.FindSlot("body")->attachment()), "plain-body");
    EXPECT_EQ(skeleton.FindSlot("crown")->attachment(), nullptr);

    Skin mixed("character-base");
    mixed.AddSkin(*data->FindSkin("7"));
    mixed.AddSkin(*data->FindSkin("crown_1"));
    // Both slots must change at once, without a call to SetSlotsToSetupPose. The crown slot was
    // empty until now and is filled because the new skin has its part.
    skeleton.SetSkin(std::move(mixed));
    EXPECT_EQ(skeleton.skin()->name(), "character-base");
    EXPECT_EQ(PathOf(skeleton.FindSlot("body")->attachment()), "fish-7-body");
    EXPECT_EQ(PathOf(skeleton.FindSlot("crown")->attachment()), "gold-crown");

    skeleton.SetAttachment("body", "");
    EXPECT_EQ(skeleton.FindSlot("body")->attachment(), nullptr);
    skeleton.FindSlot("body")->color = Color{0, 0, 0, 1};
    // Clearing and tinting touched only the slot. The part is still in the mixed skin, so the
    // reset finds it there and not in the default skin.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(PathOf(skeleton.FindSlot("body")->attachment()), "fish-7-body");
    EXPECT_EQ(skeleton.FindSlot("body")->color, Color::white());

    // Setting a skin replaces the mixed one as a whole, unlike AddSkin, which layers.
    skeleton.SetSkin("7");
    EXPECT_EQ(skeleton.FindSlot("crown")->attachment(), nullptr) << "a skin without a crown drops it";
}

TEST(SkinTest, UnknownSkinNameKeepsTheCurrentSkin) {
    Skeleton skeleton(TestSkeleton::Make());
    skeleton.SetSkin("7");
    testing::internal::CaptureStderr();
    // The caller learns of the failure from the return value; the log names the skin that was
    // asked for.
    EXPECT_FALSE(skeleton.SetSkin("42"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"42\""), std::string::npos) << err;
    EXPECT_EQ(skeleton.skin()->name(), "7");
}

// Only bone 0 exists, so parent 5 and slot bone 3 point at nothing, and a second bone without a
// parent would be another root. The duplicate "root" has a valid parent, so its name alone is
// refused. The final count of 1 shows that a refused bone leaves nothing behind.
TEST(SkinTest, DataRefusesBonesWithoutEarlierParentsAndDuplicateNames) {
    SkeletonData data("broken");
    data.AddBone({.name = "root"});
    EXPECT_THROW(data.AddBone({.name = "late", .parent = 5}), ContentError);
    EXPECT_THROW(data.AddBone({.name = "second-root"}), ContentError);
    EXPECT_THROW(data.AddBone({.name = "root", .parent = 0}), ContentError);
    EXPECT_THROW(data.AddSlot({.name = "s", .bone = 3}), ContentError);
    EXPECT_EQ(data.bones().size(), 1u);
}

}  // namespace
