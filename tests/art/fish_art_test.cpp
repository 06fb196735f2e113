#include "art/fish_art.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/fish_skeleton_builder.h"
#include "art/look_tables.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"

using namespace engine;
using game::FishArt;
using game::FishSkeletonBuilder;
using game::FishSpecies;
using game::LookTables;

namespace {

using test::ArtProbe;

std::vector<std::string> BodySkinNames() {
    std::vector<std::string> names{SkeletonData::DEFAULT_SKIN};
    for (int type = 1; type <= FishSkeletonBuilder::FISH_SKIN_COUNT; ++type)
        names.push_back(std::to_string(type));
    return names;
}

class FishArtTest : public test::SkeletonArtTest {
protected:
    // Registers the drawings of `species` afresh and builds the skeleton they belong to.
    void Register(const std::map<int, FishSpecies>& species) {
        SpriteArt::Clear();
        FishArt::Register(species, FishSpecies::ArenaBoss());
        data = FishSkeletonBuilder::Build(species, FishSpecies::ArenaBoss());
    }
};

// Points just inside and just outside a counter-clockwise outline at each of its corners.
std::vector<std::pair<Vector2, Vector2>> InsideOutside(const std::vector<Vector2>& outline, float by) {
    std::vector<std::pair<Vector2, Vector2>> probes;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 in = outline[i] - outline[(i + n - 1) % n], out = outline[(i + 1) % n] - outline[i];
        Vector2 normal =
            (Vector2{in.y, -in.x}.normalized() + Vector2{out.y, -out.x}.normalized()).normalized();
        probes.push_back({outline[i] - normal * by, outline[i] + normal * by});
    }
    return probes;
}

// Every picture a fish, a crown or a stacked head shows has a drawing, whatever the content holds; a head
// the content names is a sprite at most six units wide (narrower for tall fish, whose heads are kept no
// taller than a fish's body), so heads stack half a head apart on the blade.
TEST_F(FishArtTest, EveryFishPartCrownAndContentHeadHasADrawing) {
    nlohmann::json table = Resources::LoadJson("Fish_Level_Config");
    ASSERT_EQ(table["configs"].size(), static_cast<std::size_t>(FishSkeletonBuilder::FISH_SKIN_COUNT));
    for (const auto& content : test::ContentAndNoRows(LookTables::Fish())) {
        Register(content.rows);
        for (const Sprite& part : ArtProbe::RegionSprites(*data))
            EXPECT_TRUE(SpriteArt::Has(part.name)) << content.name << ": " << part.name;
        for (const auto& row : table["configs"]) {
            std::string head = row["head"].get<std::string>();
            EXPECT_TRUE(SpriteArt::Has(head)) << content.name << ": " << head;
            SpriteRef sprite = Resources::LoadSprite(head);
            ASSERT_NE(sprite, nullptr) << head;
            EXPECT_GE(sprite->size.x, 3.5f) << head;
            EXPECT_LE(sprite->size.x, 6.01f) << head;
            EXPECT_LE(sprite->size.y, 7.01f) << head;
        }
    }
}

// The body and tail are drawn exactly where the fish is hit: the same extent as the hit outline, every
// corner of the outline covered just inside and bare just outside.
TEST_F(FishArtTest, DrawnBodyAndTailAreTheHitOutlineOfEverySkin) {
    for (const auto& content : test::ContentAndNoRows(LookTables::Fish())) {
        Register(content.rows);
        for (const std::string& name : BodySkinNames()) {
            auto skeleton = Posed(name);
            DrawList list;
            ArtProbe::PaintSlots(list, *skeleton,
                                 {FishSkeletonBuilder::SLOT_BODY, FishSkeletonBuilder::SLOT_TAIL});
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            std::vector<Vector2> hit =
                skeleton->GetBoundingBoxWorldVertices("bounding_fish", "bounding_fish");
            ASSERT_FALSE(hit.empty()) << name;
            EXPECT_TRUE(ArtProbe::SameBox(test::DrawProbe::Bounds(pass), ArtProbe::BoxOf(hit), 1e-3f))
                << content.name << " " << name;
            for (const auto& [inside, outside] : InsideOutside(hit, 0.05f)) {
                EXPECT_TRUE(ArtProbe::Covered(pass, inside))
                    << content.name << " " << name << " bare at " << inside.x << "," << inside.y;
                EXPECT_FALSE(ArtProbe::Covered(pass, outside))
                    << content.name << " " << name << " drawn outside at " << outside.x << "," << outside.y;
            }
        }
    }
}

// A drawing fills its own box and nothing beyond it, for every fish part, crown and head.
TEST_F(FishArtTest, EveryDrawingStaysInsideItsBox) {
    Register(LookTables::Fish());
    std::vector<Sprite> pictures = ArtProbe::RegionSprites(*data);
    for (const std::string& name : SpriteArt::Names())
        if (name.rfind("head_", 0) == 0) pictures.push_back(*Resources::LoadSprite(name));
    ASSERT_GT(pictures.size(), 24u * 6u);
    for (const Sprite& picture : pictures) {
        DrawList list = ArtProbe::Painted(picture);
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        ASSERT_GT(pass.triangleCount(), 0u) << picture.name;
        Aabb box = test::DrawProbe::Bounds(pass);
        EXPECT_TRUE(ArtProbe::WithinBox(box, picture.size, 1e-3f)) << picture.name;
        // Drawn across the box, not squeezed into a corner of it.
        EXPECT_GT(box.max.x - box.min.x, picture.size.x * 0.5f) << picture.name;
    }
}

// Every fish on screen stays within the drawing budget (a match shows up to forty of them every frame).
TEST_F(FishArtTest, EverySkinStaysWithinItsTriangleBudget) {
    Register(LookTables::Fish());
    for (const std::string& name : BodySkinNames()) {
        auto skeleton = Posed(name);
        DrawList list;
        Painter painter(list);
        for (const Slot& slot : skeleton->slots())
            if (const RegionAttachment* region = ArtProbe::RegionOf(slot))
                ArtProbe::PaintRegion(painter, slot, *region);
        EXPECT_LE(list.pass(DrawList::PassId::World).triangleCount(), 330u) << name;
    }
}

}  // namespace
