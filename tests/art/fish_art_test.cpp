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
#include "support/draw_probe.h"

using namespace engine;
using game::FishArt;
using game::FishSkeletonBuilder;
using game::FishSpecies;
using game::LookTables;

namespace {

// The looks the art is registered with: the game's content, and no content at all (every fish plain).
struct Looks {
    const char* name;
    std::map<int, FishSpecies> species;
};

std::vector<Looks> AllLooks() {
    return {{"content", LookTables::Fish()}, {"no rows", {}}};
}

std::vector<std::string> BodySkinNames() {
    std::vector<std::string> names{SkeletonData::DEFAULT_SKIN};
    for (int type = 1; type <= FishSkeletonBuilder::FISH_SKIN_COUNT; ++type)
        names.push_back(std::to_string(type));
    return names;
}

class FishArtTest : public testing::Test {
protected:
    // Registers the drawings of `species` and builds the skeleton they belong to.
    void Register(const std::map<int, FishSpecies>& species) {
        FishArt::Register(species, FishSpecies::ArenaBoss());
        data = FishSkeletonBuilder::Build(species, FishSpecies::ArenaBoss());
    }

    // A skeleton in its setup pose wearing `skin`.
    std::unique_ptr<Skeleton> Posed(const std::string& skin) const {
        auto skeleton = std::make_unique<Skeleton>(data);
        skeleton->SetSkin(skin);
        skeleton->SetSlotsToSetupPose();
        skeleton->UpdateWorldTransform();
        return skeleton;
    }

    test::ScopedSpriteArt art;
    std::shared_ptr<const SkeletonData> data;
};

const RegionAttachment* RegionOf(const Slot& slot) {
    const Attachment* a = slot.attachment();
    return a ? a->As<RegionAttachment>() : nullptr;
}

// Paints a region of a posed skeleton the way the renderer does: its box placed on its slot's bone.
void PaintRegion(Painter& painter, const Slot& slot, const RegionAttachment& region) {
    painter.Reset(slot.bone().worldMatrix() *
                  Matrix2D::TRS(region.offset, region.rotation, {region.scaleX, region.scaleY}) *
                  Matrix2D::TRS({-region.width / 2, -region.height / 2}, 0, Vector2::one()));
    SpriteArt::Paint(painter, Sprite{region.path, {region.width, region.height}}, Color::white());
}

bool Covered(const DrawPass& pass, Vector2 p) {
    for (std::size_t t = 0; t < pass.triangleCount(); ++t) {
        Vector2 a = pass.vertices[pass.indices[3 * t]].position,
                b = pass.vertices[pass.indices[3 * t + 1]].position,
                c = pass.vertices[pass.indices[3 * t + 2]].position;
        if (Vector2::Cross(b - a, c - a) == 0) continue;
        float ab = Vector2::Cross(b - a, p - a), bc = Vector2::Cross(c - b, p - b),
              ca = Vector2::Cross(a - c, p - c);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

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
    for (const Looks& looks : AllLooks()) {
        SpriteArt::Clear();
        Register(looks.species);
        for (const auto& skin : data->skins())
            for (const auto& [key, attachment] : skin->attachments()) {
                const auto* region = attachment->As<RegionAttachment>();
                if (region) {
                    EXPECT_TRUE(SpriteArt::Has(region->path)) << looks.name << ": " << region->path;
                }
            }
        for (const auto& row : table["configs"]) {
            std::string head = row["head"].get<std::string>();
            EXPECT_TRUE(SpriteArt::Has(head)) << looks.name << ": " << head;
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
    for (const Looks& looks : AllLooks()) {
        SpriteArt::Clear();
        Register(looks.species);
        for (const std::string& name : BodySkinNames()) {
            auto skeleton = Posed(name);
            DrawList list;
            Painter painter(list);
            for (const std::string& slot : {FishSkeletonBuilder::SLOT_BODY, FishSkeletonBuilder::SLOT_TAIL})
                PaintRegion(painter, *skeleton->FindSlot(slot), *RegionOf(*skeleton->FindSlot(slot)));
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            std::vector<Vector2> hit =
                skeleton->GetBoundingBoxWorldVertices("bounding_fish", "bounding_fish");
            ASSERT_FALSE(hit.empty()) << name;
            Aabb hitBox;
            for (Vector2 v : hit) hitBox.Include(v);
            Aabb drawn = test::DrawProbe::Bounds(pass);
            const float tolerance = 1e-3f;
            EXPECT_NEAR(drawn.min.x, hitBox.min.x, tolerance) << looks.name << " " << name;
            EXPECT_NEAR(drawn.max.x, hitBox.max.x, tolerance) << looks.name << " " << name;
            EXPECT_NEAR(drawn.min.y, hitBox.min.y, tolerance) << looks.name << " " << name;
            EXPECT_NEAR(drawn.max.y, hitBox.max.y, tolerance) << looks.name << " " << name;
            for (const auto& [inside, outside] : InsideOutside(hit, 0.05f)) {
                EXPECT_TRUE(Covered(pass, inside))
                    << looks.name << " " << name << " bare at " << inside.x << "," << inside.y;
                EXPECT_FALSE(Covered(pass, outside))
                    << looks.name << " " << name << " drawn outside at " << outside.x << "," << outside.y;
            }
        }
    }
}

// A drawing fills its own box and nothing beyond it, for every fish part, crown and head.
TEST_F(FishArtTest, EveryDrawingStaysInsideItsBox) {
    Register(LookTables::Fish());
    std::vector<Sprite> pictures;
    for (const auto& skin : data->skins())
        for (const auto& [key, attachment] : skin->attachments())
            if (const auto* region = attachment->As<RegionAttachment>())
                pictures.push_back({region->path, {region->width, region->height}});
    for (const std::string& name : SpriteArt::Names())
        if (name.rfind("head_", 0) == 0) pictures.push_back(*Resources::LoadSprite(name));
    ASSERT_GT(pictures.size(), 24u * 6u);
    for (const Sprite& picture : pictures) {
        DrawList list;
        Painter painter(list);
        SpriteArt::Paint(painter, picture, Color::white());
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        ASSERT_GT(pass.triangleCount(), 0u) << picture.name;
        Aabb box = test::DrawProbe::Bounds(pass);
        const float slack = 1e-3f;
        EXPECT_GE(box.min.x, -slack) << picture.name;
        EXPECT_GE(box.min.y, -slack) << picture.name;
        EXPECT_LE(box.max.x, picture.size.x + slack) << picture.name;
        EXPECT_LE(box.max.y, picture.size.y + slack) << picture.name;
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
            if (const RegionAttachment* region = RegionOf(slot)) PaintRegion(painter, slot, *region);
        EXPECT_LE(list.pass(DrawList::PassId::World).triangleCount(), 330u) << name;
    }
}

}  // namespace
