#include "art/sword_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/look_tables.h"
#include "art/sword_skeleton_builder.h"
#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "support/draw_probe.h"

using namespace engine;
using Builder = game::SwordSkeletonBuilder;
using game::LookTables;
using game::SwordArt;
using game::SwordLook;

namespace {

// The looks the art is registered with: the game's content, and no content at all (every sword plain).
struct Looks {
    const char* name;
    std::map<int, SwordLook> swords;
};

std::vector<Looks> AllLooks() {
    return {{"content", LookTables::Swords()}, {"no rows", {}}};
}

class SwordArtTest : public testing::Test {
protected:
    // Registers the drawings of `looks` and builds the skeleton they belong to.
    void Register(const std::map<int, SwordLook>& looks) {
        SpriteArt::Clear();
        SwordArt::Register(looks);
        data = Builder::Build(looks);
    }

    std::unique_ptr<Skeleton> Posed(const std::string& skin) const {
        auto skeleton = std::make_unique<Skeleton>(data);
        skeleton->SetSkin(skin);
        skeleton->SetSlotsToSetupPose();
        skeleton->UpdateWorldTransform();
        return skeleton;
    }

    // Paints the region parts of `slots` the way the renderer does, each box placed on its bone.
    void PaintSlots(Skeleton& skeleton, const std::vector<std::string>& slots, DrawList& list) const {
        Painter painter(list);
        for (const std::string& name : slots) {
            const Slot* slot = skeleton.FindSlot(name);
            ASSERT_NE(slot, nullptr) << name;
            const auto* region = slot->attachment() ? slot->attachment()->As<RegionAttachment>() : nullptr;
            ASSERT_NE(region, nullptr) << name;
            painter.Reset(slot->bone().worldMatrix() *
                          Matrix2D::TRS(region->offset, region->rotation, {region->scaleX, region->scaleY}) *
                          Matrix2D::TRS({-region->width / 2, -region->height / 2}, 0, Vector2::one()));
            SpriteArt::Paint(painter, Sprite{region->path, {region->width, region->height}}, Color::white());
        }
    }

    test::ScopedSpriteArt art;
    std::shared_ptr<const SkeletonData> data;
};

std::vector<std::string> SkinNames() {
    std::vector<std::string> names;
    for (int type = 1; type <= Builder::SWORD_COUNT; ++type)
        for (int level = 1; level <= Builder::LEVEL_COUNT; ++level)
            names.push_back(Builder::SkinName(type, level));
    return names;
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

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

float DistanceToOutline(const std::vector<Vector2>& polygon, Vector2 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], ab = polygon[(i + 1) % polygon.size()] - a;
        float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

// Every picture of every sword skin has a drawing, whatever the content holds.
TEST_F(SwordArtTest, EveryPartOfEverySkinHasADrawing) {
    for (const Looks& looks : AllLooks()) {
        Register(looks.swords);
        for (const std::string& skin : SkinNames()) {
            auto skeleton = Posed(skin);
            int regions = 0;
            for (const Slot& slot : skeleton->slots()) {
                const auto* region = slot.attachment() ? slot.attachment()->As<RegionAttachment>() : nullptr;
                if (!region) continue;
                ++regions;
                EXPECT_TRUE(SpriteArt::Has(region->path)) << looks.name << ": " << region->path;
            }
            EXPECT_EQ(regions, 3) << looks.name << ": " << skin;
        }
    }
}

// The blade is drawn exactly where the sword hits: the drawn blade has the hit polygon's extent, and across
// the blade every point inside the polygon is painted and every point outside it is bare.
TEST_F(SwordArtTest, DrawnBladeIsTheHitPolygonAtEveryLevel) {
    for (const Looks& looks : AllLooks()) {
        Register(looks.swords);
        for (const std::string& skin : SkinNames()) {
            auto skeleton = Posed(skin);
            DrawList list;
            PaintSlots(*skeleton, {Builder::SLOT_BLADE, Builder::SLOT_EDGE}, list);
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            std::vector<Vector2> hit = skeleton->GetBoundingBoxWorldVertices(Builder::SLOT_BOUNDING_WEAPON,
                                                                             Builder::SLOT_BOUNDING_WEAPON);
            ASSERT_GE(hit.size(), 3u) << skin;
            Aabb hitBox;
            for (Vector2 v : hit) hitBox.Include(v);
            Aabb drawn = test::DrawProbe::Bounds(pass);
            const float tolerance = 1e-3f;
            EXPECT_NEAR(drawn.min.x, hitBox.min.x, tolerance) << looks.name << " " << skin;
            EXPECT_NEAR(drawn.max.x, hitBox.max.x, tolerance) << looks.name << " " << skin;
            EXPECT_NEAR(drawn.min.y, hitBox.min.y, tolerance) << looks.name << " " << skin;
            EXPECT_NEAR(drawn.max.y, hitBox.max.y, tolerance) << looks.name << " " << skin;
            constexpr int COLUMNS = 48, ROWS = 12;
            const Vector2 size = hitBox.max - hitBox.min;
            for (int i = 0; i < COLUMNS; ++i)
                for (int j = 0; j < ROWS; ++j) {
                    Vector2 p =
                        hitBox.min + Vector2{size.x * (i + 0.5f) / COLUMNS, size.y * (j + 0.5f) / ROWS};
                    if (DistanceToOutline(hit, p) < 0.02f) continue;
                    EXPECT_EQ(Covered(pass, p), Inside(hit, p))
                        << looks.name << " " << skin << (Inside(hit, p) ? " bare" : " drawn outside")
                        << " at " << p.x << "," << p.y;
                }
        }
    }
}

// Each level of a sword is grander than the last: more of it is drawn, its blade reaches further, and its
// guard stands taller.
TEST_F(SwordArtTest, EachLevelDrawsMoreThanTheLast) {
    Register(LookTables::Swords());
    for (int type = 1; type <= Builder::SWORD_COUNT; ++type) {
        float previousArea = 0, previousReach = 0, previousGuard = 0;
        for (int level = 1; level <= Builder::LEVEL_COUNT; ++level) {
            std::string skin = Builder::SkinName(type, level);
            auto skeleton = Posed(skin);
            DrawList whole, hilt;
            PaintSlots(*skeleton, {Builder::SLOT_HILT, Builder::SLOT_BLADE, Builder::SLOT_EDGE}, whole);
            PaintSlots(*skeleton, {Builder::SLOT_HILT}, hilt);
            float area = test::DrawProbe::Area(whole.pass(DrawList::PassId::World));
            Aabb drawn = test::DrawProbe::Bounds(whole.pass(DrawList::PassId::World));
            Aabb guard = test::DrawProbe::Bounds(hilt.pass(DrawList::PassId::World));
            EXPECT_GT(area, previousArea * 1.3f) << skin;
            EXPECT_GT(drawn.max.x, previousReach * 1.15f) << skin;
            EXPECT_GT(guard.max.y - guard.min.y, previousGuard) << skin;
            previousArea = area;
            previousReach = drawn.max.x;
            previousGuard = guard.max.y - guard.min.y;
        }
    }
}

// Every part stays inside its box, spans it, and keeps within the triangle budget of a sword (up to forty
// of them are on screen).
TEST_F(SwordArtTest, EveryPartStaysInsideItsBoxAndBudget) {
    Register(LookTables::Swords());
    for (const std::string& skin : SkinNames()) {
        auto skeleton = Posed(skin);
        std::size_t triangles = 0;
        for (const Slot& slot : skeleton->slots()) {
            const auto* region = slot.attachment() ? slot.attachment()->As<RegionAttachment>() : nullptr;
            if (!region) continue;
            DrawList list;
            Painter painter(list);
            Sprite picture{region->path, {region->width, region->height}};
            SpriteArt::Paint(painter, picture, Color::white());
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            triangles += pass.triangleCount();
            Aabb box = test::DrawProbe::Bounds(pass);
            const float slack = 1e-3f;
            EXPECT_GE(box.min.x, -slack) << picture.name;
            EXPECT_GE(box.min.y, -slack) << picture.name;
            EXPECT_LE(box.max.x, picture.size.x + slack) << picture.name;
            EXPECT_LE(box.max.y, picture.size.y + slack) << picture.name;
            EXPECT_GT(box.max.x - box.min.x, picture.size.x * 0.9f) << picture.name;
        }
        EXPECT_LE(triangles, 380u) << skin;
    }
}

}  // namespace
