/*
 * Paints the regions of the prop skeletons and checks that each has a drawing, that it stays in
 * its box, and that the captives differ from one another. The fixture is built around
 * PropArt::Register, which provides the drawings that SpriteArt is asked for. Region names and
 * sizes come from the skeleton data itself, so a region added to a skeleton is covered without a
 * change here.
 */
#include "art/prop_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_art.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"

using namespace engine;
using game::PropArt;
using game::PropSkeletons;

namespace {

using PropArtTest = test::RegisteredArtTest<&PropArt::Register>;
using test::ArtProbe;

// Every region of every skin of the prop skeletons, as the renderer asks for it.
std::vector<Sprite> Regions() {
    std::vector<Sprite> regions;
    for (const std::string& name :
         {PropSkeletons::KEY, PropSkeletons::CAGE, PropSkeletons::CAGED_BOSS, PropSkeletons::CHEST_BOX,
          PropSkeletons::LOADING, PropSkeletons::MERMAID}) {
        auto data = game::SkeletonLibrary::Get(name);
        EXPECT_NE(data, nullptr) << name;
        // The expectation above only records the failure; fatal assertions cannot be used in a
        // function that returns a value. The missing skeleton is therefore skipped by hand before
        // it is dereferenced.
        if (!data) continue;
        for (const Sprite& region : ArtProbe::RegionSprites(*data)) regions.push_back(region);
    }
    return regions;
}

TEST_F(PropArtTest, EveryRegionHasADrawingThatStaysInItsBox) {
    std::vector<Sprite> regions = Regions();
    // Guards against a nearly empty list, with which the loop below would pass without checking
    // much.
    ASSERT_GT(regions.size(), 50u);  // six skeletons, the captives' six skins
    for (const Sprite& region : regions) {
        ASSERT_TRUE(SpriteArt::Has(region.name)) << region.name;
        DrawList list = ArtProbe::Painted(region);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        // Checked before the bounds, because a drawing without triangles has no extent to compare
        // with the box.
        ASSERT_GT(pass.triangleCount(), 0u) << region.name;
        // The tolerance grows with the longer side: a region 200 units long may overshoot by 0.2.
        const float slack = 1e-3f * std::max(region.size.x, region.size.y);
        EXPECT_TRUE(ArtProbe::WithinBox(test::DrawProbe::Bounds(pass), region.size, slack)) << region.name;
    }
}

// The six captives are six characters: no two share a look for the same part.
TEST_F(PropArtTest, EachCaptiveLooksItsOwn) {
    for (const char* slot : {"tail", "head", "hair", "hair_back", "body"}) {
        std::vector<std::vector<float>> looks;
        // All captives are painted in the same 4 by 6 box, so a difference in look comes from the
        // drawing and not from its size. Each is compared with those before it, which for six
        // captives makes 15 pairs per slot.
        for (int captive = 1; captive <= PropSkeletons::CAGED_BOSS_COUNT; ++captive) {
            std::string path = "caged_boss/" + std::to_string(captive) + "/" + slot;
            std::vector<float> look =
                ArtProbe::Look(ArtProbe::Painted(Sprite{path, {4, 6}}).pass(DrawList::PassId::World));
            // Captives count from 1 and the list from 0, hence the + 1 in the message.
            for (std::size_t other = 0; other < looks.size(); ++other)
                EXPECT_NE(look, looks[other]) << path << " looks like captive " << other + 1;
            looks.push_back(std::move(look));
        }
    }
}

}  // namespace
