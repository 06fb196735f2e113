/*
 * Builds sword skeletons together with their drawings, poses them in each skin and measures what
 * is painted. A skin is one sword type at one level, and its picture is made of a hilt, a blade
 * and an edge slot. The tests compare the painted triangles with the hit polygon, with the level
 * before, and with each part's own box. Drawings sit in the global SpriteArt registry, so each
 * test registers its rows before it poses anything.
 */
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
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "support/art_probe.h"
#include "support/draw_probe.h"

using namespace engine;
using Builder = game::SwordSkeletonBuilder;
using game::LookTables;
using game::SwordArt;
using game::SwordLook;

namespace {

using test::ArtProbe;

class SwordArtTest : public test::SkeletonArtTest {
protected:
    // Registers the drawings of `looks` afresh and builds the skeleton they belong to.
    void Register(const std::map<int, SwordLook>& looks) {
        // Drawings left from earlier rows would otherwise let a missing one pass as present.
        SpriteArt::Clear();
        SwordArt::Register(looks);
        data = Builder::Build(looks);
    }
};

std::vector<std::string> SkinNames() {
    std::vector<std::string> names;
    for (int type = 1; type <= Builder::SWORD_COUNT; ++type)
        for (int level = 1; level <= Builder::LEVEL_COUNT; ++level)
            names.push_back(Builder::SkinName(type, level));
    return names;
}

// Takes the nearest point on each edge, with t clamped so that it stays between the two corners,
// and keeps the smallest distance. The modulo joins the last corner to the first. Neighbouring
// corners must differ, because the squared edge length is the divisor.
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
    for (const auto& content : test::ContentAndNoRows(LookTables::Swords())) {
        Register(content.rows);
        for (const std::string& skin : SkinNames()) {
            auto skeleton = Posed(skin);
            int regions = 0;
            for (const Slot& slot : skeleton->slots()) {
                const RegionAttachment* region = ArtProbe::RegionOf(slot);
                if (!region) continue;
                ++regions;
                EXPECT_TRUE(SpriteArt::Has(region->path)) << content.name << ": " << region->path;
            }
            // The exact count keeps a skin that shows no pictures at all from passing the loop
            // above unnoticed.
            EXPECT_EQ(regions, 3) << content.name << ": " << skin;
        }
    }
}

// The blade is drawn exactly where the sword hits: the drawn blade has the hit polygon's extent, and across
// the blade every point inside the polygon is painted and every point outside it is bare.
TEST_F(SwordArtTest, DrawnBladeIsTheHitPolygonAtEveryLevel) {
    for (const auto& content : test::ContentAndNoRows(LookTables::Swords())) {
        Register(content.rows);
        for (const std::string& skin : SkinNames()) {
            auto skeleton = Posed(skin);
            DrawList list;
            // The hilt is left out because the hit polygon covers only the blade and its edge.
            ArtProbe::PaintSlots(list, *skeleton, {Builder::SLOT_BLADE, Builder::SLOT_EDGE});
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            std::vector<Vector2> hit = skeleton->GetBoundingBoxWorldVertices(Builder::SLOT_BOUNDING_WEAPON,
                                                                             Builder::SLOT_BOUNDING_WEAPON);
            ASSERT_GE(hit.size(), 3u) << skin;
            Aabb hitBox = ArtProbe::BoxOf(hit);
            // Equal boxes catch a tip or side that reaches too far or falls short; the grid of
            // points below catches gaps and bulges within the same box.
            EXPECT_TRUE(ArtProbe::SameBox(test::DrawProbe::Bounds(pass), hitBox, 1e-3f))
                << content.name << " " << skin;
            constexpr int COLUMNS = 48, ROWS = 12;
            const Vector2 size = hitBox.max - hitBox.min;
            for (int i = 0; i < COLUMNS; ++i)
                for (int j = 0; j < ROWS; ++j) {
                    // The half steps put each point in the middle of its cell, so none of the 576
                    // points lies on the border of the box.
                    Vector2 p =
                        hitBox.min + Vector2{size.x * (i + 0.5f) / COLUMNS, size.y * (j + 0.5f) / ROWS};
                    // So close to the outline, rounding could decide whether a point counts as
                    // inside or painted, so only points clearly on one side are compared.
                    if (DistanceToOutline(hit, p) < 0.02f) continue;
                    EXPECT_EQ(ArtProbe::Covered(pass, p), ArtProbe::Inside(hit, p))
                        << content.name << " " << skin
                        << (ArtProbe::Inside(hit, p) ? " bare" : " drawn outside") << " at " << p.x << ","
                        << p.y;
                }
        }
    }
}

// Each level of a sword is grander than the last: more of it is drawn, its blade reaches further, and its
// guard stands taller.
TEST_F(SwordArtTest, EachLevelDrawsMoreThanTheLast) {
    Register(LookTables::Swords());
    for (int type = 1; type <= Builder::SWORD_COUNT; ++type) {
        // Starting from zero for each type means level 1 only has to draw something, and levels
        // are compared only within the same sword.
        float previousArea = 0, previousReach = 0, previousGuard = 0;
        for (int level = 1; level <= Builder::LEVEL_COUNT; ++level) {
            std::string skin = Builder::SkinName(type, level);
            auto skeleton = Posed(skin);
            DrawList whole, hilt;
            ArtProbe::PaintSlots(whole, *skeleton,
                                 {Builder::SLOT_HILT, Builder::SLOT_BLADE, Builder::SLOT_EDGE});
            ArtProbe::PaintSlots(hilt, *skeleton, {Builder::SLOT_HILT});
            float area = test::DrawProbe::Area(whole.pass(DrawList::PassId::World));
            Aabb drawn = test::DrawProbe::Bounds(whole.pass(DrawList::PassId::World));
            Aabb guard = test::DrawProbe::Bounds(hilt.pass(DrawList::PassId::World));
            // The factors build on each other: level 3 must cover more than 1.3 * 1.3 = 1.69 times
            // the area of level 1. Reach is the largest x, measured from the skeleton's origin and
            // not from the back of the blade, so a longer hilt behind the origin does not count.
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
            const RegionAttachment* region = ArtProbe::RegionOf(slot);
            if (!region) continue;
            // Each part is painted alone at its region's own size, so its box can be checked
            // without the pose of the skeleton.
            Sprite picture{region->path, {region->width, region->height}};
            DrawList list = ArtProbe::Painted(picture);
            const DrawPass& pass = list.pass(DrawList::PassId::World);
            triangles += pass.triangleCount();
            Aabb box = test::DrawProbe::Bounds(pass);
            EXPECT_TRUE(ArtProbe::WithinBox(box, picture.size, 1e-3f)) << picture.name;
            // Only the width has to be filled, to nine tenths; a part may be much flatter than its
            // box.
            EXPECT_GT(box.max.x - box.min.x, picture.size.x * 0.9f) << picture.name;
        }
        // The sum covers all parts of one skin. Forty swords at this limit come to 15200
        // triangles.
        EXPECT_LE(triangles, 380u) << skin;
    }
}

}  // namespace
