/*
 * Checks that the skeleton library supplies the skins and animations listed here, serves the same
 * data through the registry, and still yields complete skeletons from damaged content. The name
 * helpers spell out the expected skins, and both the existence test and the damaged-content test
 * use them. SkeletonLibrary::RegisterAll also drops data that was already built, so the last test
 * calls it on both sides of its bad content to keep that data away from other tests.
 */
#include "art/skeleton_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/fish_skeleton_builder.h"
#include "art/prop_skeletons.h"
#include "art/sword_skeleton_builder.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_registry.h"
#include "support/scratch_content.h"

using namespace engine;
using game::FishSkeletonBuilder;
using game::SkeletonLibrary;
using game::SwordSkeletonBuilder;

namespace {

// Counts from 1 up to and including count: Numbered("crown_", 3) gives crown_1, crown_2 and
// crown_3.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// 23 fish, the default skin and 3 crowns make 27 names. The numbers are written out and not taken
// from the builder's constants, so lowering a constant there makes a test fail here.
std::vector<std::string> FishSkinNames() {
    std::vector<std::string> names = Numbered("", 23);
    names.push_back("default");
    for (const std::string& crown : Numbered("crown_", 3)) names.push_back(crown);
    return names;
}

// 15 types with 3 levels each make 45 names, from kiem_1_1 to kiem_15_3.
std::vector<std::string> SwordSkinNames() {
    std::vector<std::string> names;
    for (int type = 1; type <= 15; ++type)
        for (int level = 1; level <= 3; ++level)
            names.push_back("kiem_" + std::to_string(type) + "_" + std::to_string(level));
    return names;
}

TEST(SkeletonLibraryTest, EverySkinTheGameNamesExists) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"fish", FishSkinNames()},
        {"sword", SwordSkinNames()},
        {"caged_boss", Numbered("", 6)},
        {"cage", {"outer", "inner"}},
    };
    for (const auto& [skeleton, skins] : table) {
        auto data = SkeletonLibrary::Get(skeleton);
        ASSERT_NE(data, nullptr) << skeleton;
        for (const std::string& skin : skins)
            EXPECT_NE(data->FindSkin(skin), nullptr) << skeleton << " " << skin;
    }
    // The first names past the end, fish 24 and a fourth sword level, must give null. This shows
    // that FindSkin does not answer unknown names with some other skin, without which the checks
    // above would prove nothing.
    EXPECT_EQ(SkeletonLibrary::Fish()->FindSkin("24"), nullptr);
    EXPECT_EQ(SkeletonLibrary::Sword()->FindSkin("kiem_7_4"), nullptr);
}

TEST(SkeletonLibraryTest, EveryAnimationTheGamePlaysExists) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"fish", {"Swim", "Swim_fast", "idle"}},
        {"key", {"idle", "Broken"}},
        {"cage", {"idle", "idle_open", "open"}},
        {"caged_boss", {"help", "thanks", "idle"}},
        {"chest_box", {"idle", "open"}},
        {"loading", {"animation"}},
        {"mermaid", {"idle"}},
    };
    for (const auto& [skeleton, animations] : table) {
        auto data = SkeletonLibrary::Get(skeleton);
        ASSERT_NE(data, nullptr) << skeleton;
        for (const std::string& name : animations) {
            const Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << skeleton << " " << name;
            // An animation that exists but has no length would have nothing to play, so the
            // duration is checked as well as the name.
            EXPECT_GT(animation->duration(), 0) << skeleton << " " << name;
        }
    }
}

TEST(SkeletonLibraryTest, RegistryServesTheSameDataByName) {
    SkeletonLibrary::RegisterAll();
    auto fish = SkeletonDataRegistry::Get("fish");
    ASSERT_NE(fish, nullptr);
    // Compares pointers: the registry and the library must hand out one shared object, not two
    // equal copies.
    EXPECT_EQ(fish, SkeletonLibrary::Fish());
    for (const char* name : {"fish", "sword", "key", "cage", "caged_boss", "chest_box", "loading", "mermaid"})
        EXPECT_TRUE(SkeletonDataRegistry::Has(name)) << name;
}

TEST(SkeletonLibraryTest, CrownMixedOverAFishShowsBothAndSetSkinWithoutCrownDropsIt) {
    auto data = SkeletonLibrary::Fish();
    Skeleton skeleton(data);
    Skin mixed("character-base");
    // The fish goes in first and the crown is laid over it. Crown skins hold just the crown slot,
    // so the body parts of fish 7 remain.
    mixed.AddSkin(*data->FindSkin("7"));
    mixed.AddSkin(*data->FindSkin("crown_3"));
    skeleton.SetSkin(std::move(mixed));
    // The slots are reset after each change of skin, so that what is read below comes from the new
    // skin and not from the one before.
    skeleton.SetSlotsToSetupPose();
    // Gives the path of the region a slot shows, or an empty string when the slot is empty or
    // holds another kind of attachment. The slot itself must exist, as it is dereferenced
    // unchecked.
    auto path = [&](const char* slot) {
        const Attachment* a = skeleton.FindSlot(slot)->attachment();
        return a && a->As<RegionAttachment>() ? a->As<RegionAttachment>()->path : std::string();
    };
    EXPECT_EQ(path("body"), "fish/7/body");
    EXPECT_EQ(path("tail"), "fish/7/tail");
    EXPECT_EQ(path("crown"), "crown/crown_3");

    Skin plain("new-skin");
    plain.AddSkin(*data->FindSkin("7"));
    skeleton.SetSkin(std::move(plain));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(path("body"), "fish/7/body");
    // The crown slot still exists but must be empty: neither the earlier mix nor the default skin
    // may leave a crown behind.
    EXPECT_EQ(skeleton.FindSlot("crown")->attachment(), nullptr);
}

// Content that cannot be read still yields every skin, drawn plain, with the problem named once.
TEST(SkeletonLibraryTest, DamagedContentStillNamesEverySkin) {
    // Declared outside the block so that the skeletons and the captured text can be examined after
    // the scratch content is gone.
    std::shared_ptr<const SkeletonData> fish, sword;
    std::string err;
    {
        // Two kinds of damage: the fish file breaks off in the middle of an object and cannot be
        // parsed at all, while the sword file is valid JSON with a blade kind that does not exist.
        test::ScratchContent content(
            {{"Fish_Level_Config.json", "{ \"configs\": [ {\"fishType\": 1, \"species\": "},
             {"Sword_Config.json",
              R"({"swords": [{"swordType": 2, "look": {"blade": "laser", "colorBlade": "#FFFFFF",
              "colorEdge": "#FFFFFF", "colorHilt": "#FFFFFF", "length": 1}}]})"}});
        SkeletonLibrary::RegisterAll();  // drops the data built from the good content
        // Capturing starts before the skeletons are requested, since that is when the content is
        // read and the problems are printed.
        testing::internal::CaptureStderr();
        fish = SkeletonLibrary::Fish();
        sword = SkeletonLibrary::Sword();
        err = testing::internal::GetCapturedStderr();
    }
    // Runs once the scratch content has gone out of scope, so later requests build from the real
    // files again. The damaged skeletons stay alive through the two shared pointers.
    SkeletonLibrary::RegisterAll();

    ASSERT_NE(fish, nullptr);
    ASSERT_NE(sword, nullptr);
    for (const std::string& skin : FishSkinNames()) EXPECT_NE(fish->FindSkin(skin), nullptr) << skin;
    for (const std::string& skin : SwordSkinNames()) EXPECT_NE(sword->FindSkin(skin), nullptr) << skin;
    EXPECT_NE(err.find("Fish_Level_Config.json"), std::string::npos) << err;
    // The path counts rows from 0, so the row for sword type 2 is reported as swords[0].
    EXPECT_NE(err.find("swords[0].look.blade"), std::string::npos) << err;
    // Type 2 is listed among the missing although it has a row, because that row was refused;
    // types 1 and 3 have none.
    EXPECT_NE(err.find("swordType 1, 2, 3"), std::string::npos) << "missing rows are listed: " << err;
}

}  // namespace
