#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/matrix2d.h"
#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_art.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "support/draw_probe.h"

namespace test {

// Paints the game's drawings the way the renderers show them and measures what they drew, for the tests
// of the art. Its geometry is its own, so a fault in the art's helpers cannot hide in the measurement.
struct ArtProbe {
    // `sprite` painted into its box at the origin, as a SpriteRenderer, a UI image or a particle does.
    static engine::DrawList Painted(const engine::Sprite& sprite) {
        engine::DrawList list;
        engine::Painter painter(list);
        engine::SpriteArt::Paint(painter, sprite, engine::Color::white());
        return list;
    }

    // The region a slot shows, or null.
    static const engine::RegionAttachment* RegionOf(const engine::Slot& slot) {
        const engine::Attachment* a = slot.attachment();
        return a ? a->As<engine::RegionAttachment>() : nullptr;
    }
    // Paints `region` the way the skeleton renderer does: its box placed on its slot's bone.
    static void PaintRegion(engine::Painter& painter, const engine::Slot& slot,
                            const engine::RegionAttachment& region) {
        using engine::Matrix2D;
        painter.Reset(slot.bone().worldMatrix() *
                      Matrix2D::TRS(region.offset, region.rotation, {region.scaleX, region.scaleY}) *
                      Matrix2D::TRS({-region.width / 2, -region.height / 2}, 0, engine::Vector2::one()));
        engine::SpriteArt::Paint(painter, engine::Sprite{region.path, {region.width, region.height}},
                                 engine::Color::white());
    }
    // Paints into `list` the regions of the slots named `slots`; a slot missing, or showing no region, fails
    // the test.
    static void PaintSlots(engine::DrawList& list, const engine::Skeleton& skeleton,
                           const std::vector<std::string>& slots) {
        engine::Painter painter(list);
        for (const std::string& name : slots) {
            const engine::Slot* slot = skeleton.FindSlot(name);
            const engine::RegionAttachment* region = slot ? RegionOf(*slot) : nullptr;
            if (region)
                PaintRegion(painter, *slot, *region);
            else
                ADD_FAILURE() << "no region shown in slot " << name;
        }
    }
    // Every region of every skin of `data`, each as a sprite of its box's size.
    static std::vector<engine::Sprite> RegionSprites(const engine::SkeletonData& data) {
        std::vector<engine::Sprite> regions;
        for (const auto& skin : data.skins())
            for (const auto& [key, attachment] : skin->attachments())
                if (const auto* region = attachment->As<engine::RegionAttachment>())
                    regions.push_back(engine::Sprite{region->path, {region->width, region->height}});
        return regions;
    }

    // Whether a triangle of `pass` covers `p`, its edges included.
    static bool Covered(const engine::DrawPass& pass, engine::Vector2 p) {
        using engine::Vector2;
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
    // Whether `p` lies inside `polygon` (even-odd rule).
    static bool Inside(const std::vector<engine::Vector2>& polygon, engine::Vector2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            engine::Vector2 a = polygon[i], b = polygon[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
        return inside;
    }
    // The box around `points`.
    static engine::Aabb BoxOf(const std::vector<engine::Vector2>& points) {
        engine::Aabb box;
        for (engine::Vector2 p : points) box.Include(p);
        return box;
    }

    // What a pass draws, as numbers (every vertex's position and colour in order): two drawings look alike
    // exactly when these are equal.
    static std::vector<float> Look(const engine::DrawPass& pass) {
        std::vector<float> look;
        for (const engine::DrawVertex& v : pass.vertices)
            look.insert(look.end(), {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a});
        return look;
    }

    // Passes when `drawn` stays inside the box (0, 0)-(size), give or take `slack` on every side.
    static testing::AssertionResult WithinBox(const engine::Aabb& drawn, engine::Vector2 size, float slack) {
        if (drawn.min.x >= -slack && drawn.min.y >= -slack && drawn.max.x <= size.x + slack &&
            drawn.max.y <= size.y + slack)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "drawn over " << Text(drawn) << ", outside the box "
                                           << Text({{0, 0}, size}) << " by more than " << slack;
    }
    // Passes when `drawn` has the extent of `expected`, each side within `tolerance`.
    static testing::AssertionResult SameBox(const engine::Aabb& drawn, const engine::Aabb& expected,
                                            float tolerance) {
        auto near = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
        if (near(drawn.min.x, expected.min.x) && near(drawn.min.y, expected.min.y) &&
            near(drawn.max.x, expected.max.x) && near(drawn.max.y, expected.max.y))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "drawn over " << Text(drawn) << ", expected " << Text(expected) << " within " << tolerance;
    }

private:
    static std::string Text(const engine::Aabb& box) {
        std::ostringstream text;
        text << std::setprecision(9) << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", "
             << box.max.y << ")";
        return text.str();
    }
};

// A test of drawings registered by `Register` before it; the registry is forgotten after it.
template <void (*Register)()>
class RegisteredArtTest : public testing::Test {
protected:
    RegisteredArtTest() { Register(); }

    ScopedSpriteArt art;
};

// A test of the drawings of a skeleton's parts: the test registers them and builds the skeleton `data` they
// belong to; the registry is forgotten after it.
class SkeletonArtTest : public testing::Test {
protected:
    // A skeleton of `data` in its setup pose wearing `skin`.
    std::unique_ptr<engine::Skeleton> Posed(const std::string& skin) const {
        auto skeleton = std::make_unique<engine::Skeleton>(data);
        skeleton->SetSkin(skin);
        skeleton->SetSlotsToSetupPose();
        skeleton->UpdateWorldTransform();
        return skeleton;
    }

    ScopedSpriteArt art;
    std::shared_ptr<const engine::SkeletonData> data;
};

// The rows of looks a skeleton's art is registered with, named for the messages.
template <class Look>
struct LookRows {
    const char* name;
    std::map<int, Look> rows;
};

// The game's content, and no rows at all (every look plain): the art must serve both.
template <class Look>
std::vector<LookRows<Look>> ContentAndNoRows(std::map<int, Look> content) {
    return {{"content", std::move(content)}, {"no rows", {}}};
}

}  // namespace test
