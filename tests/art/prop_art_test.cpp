#include "art/prop_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"
#include "support/draw_probe.h"

using namespace engine;
using game::PropArt;
using game::PropSkeletons;

namespace {

class PropArtTest : public testing::Test {
protected:
    PropArtTest() { PropArt::Register(); }

    // Every region of every skin of the prop skeletons, as the renderer asks for it.
    static std::vector<Sprite> Regions() {
        std::vector<Sprite> regions;
        for (const std::string& name :
             {PropSkeletons::KEY, PropSkeletons::CAGE, PropSkeletons::CAGED_BOSS, PropSkeletons::CHEST_BOX,
              PropSkeletons::LOADING, PropSkeletons::MERMAID}) {
            auto data = game::SkeletonLibrary::Get(name);
            EXPECT_NE(data, nullptr) << name;
            if (!data) continue;
            for (const auto& skin : data->skins())
                for (const auto& [key, attachment] : skin->attachments())
                    if (const auto* region = attachment->As<RegionAttachment>())
                        regions.push_back(Sprite{region->path, {region->width, region->height}});
        }
        return regions;
    }

    static DrawList Painted(const Sprite& sprite) {
        DrawList list;
        Painter painter(list);
        SpriteArt::Paint(painter, sprite, Color::white());
        return list;
    }

    test::ScopedSpriteArt art;
};

TEST_F(PropArtTest, EveryRegionHasADrawingThatStaysInItsBox) {
    std::vector<Sprite> regions = Regions();
    ASSERT_GT(regions.size(), 50u);  // six skeletons, the captives' six skins
    for (const Sprite& region : regions) {
        ASSERT_TRUE(SpriteArt::Has(region.name)) << region.name;
        DrawList list = Painted(region);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        ASSERT_GT(pass.triangleCount(), 0u) << region.name;
        Aabb box = test::DrawProbe::Bounds(pass);
        const float slack = 1e-3f * std::max(region.size.x, region.size.y);
        EXPECT_GE(box.min.x, -slack) << region.name;
        EXPECT_GE(box.min.y, -slack) << region.name;
        EXPECT_LE(box.max.x, region.size.x + slack) << region.name;
        EXPECT_LE(box.max.y, region.size.y + slack) << region.name;
    }
}

// The six captives are six characters: no two share a look for the same part.
TEST_F(PropArtTest, EachCaptiveLooksItsOwn) {
    for (const char* slot : {"tail", "head", "hair", "hair_back", "body"}) {
        std::vector<std::vector<float>> looks;
        for (int captive = 1; captive <= PropSkeletons::CAGED_BOSS_COUNT; ++captive) {
            std::string path = "caged_boss/" + std::to_string(captive) + "/" + slot;
            DrawList list = Painted(Sprite{path, {4, 6}});
            std::vector<float> look;
            for (const DrawVertex& v : list.pass(DrawList::PassId::World).vertices)
                look.insert(look.end(),
                            {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a});
            for (std::size_t other = 0; other < looks.size(); ++other)
                EXPECT_NE(look, looks[other]) << path << " looks like captive " << other + 1;
            looks.push_back(std::move(look));
        }
    }
}

}  // namespace
