/*
 * Turns short descriptions of parts and motions into skin attachments and animation keys. The
 * attachment helpers fill in a new object and file it in the skin under a slot and the object's
 * own name. The motion helpers write keys as a time followed by values, and Wiggle, Flap and Bob
 * return to zero at the end so the motion can loop.
 */
#include "art/skeleton_parts.h"

#include <algorithm>
#include <memory>

#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/region_attachment.h"

namespace game {

using namespace engine;

void SkeletonParts::Region(Skin& skin, int slot, const std::string& name, std::string path, Vector2 center,
                           Vector2 size, Color color, float rotation) {
    auto region = std::make_shared<RegionAttachment>(name);
    region->path = std::move(path);
    region->offset = center;
    region->rotation = rotation;
    region->width = size.x;
    region->height = size.y;
    region->color = color;
    // The pointer is given away here, so the fields have to be set before this call.
    skin.SetAttachment(slot, name, std::move(region));
}

void SkeletonParts::Point(Skin& skin, int slot, const std::string& name, Vector2 position, float rotation) {
    auto point = std::make_shared<PointAttachment>(name);
    point->x = position.x;
    point->y = position.y;
    point->rotation = rotation;
    skin.SetAttachment(slot, name, std::move(point));
}

void SkeletonParts::Box(Skin& skin, int slot, const std::string& name, std::vector<Vector2> polygon) {
    auto box = std::make_shared<BoundingBoxAttachment>(name);
    box->vertices = std::move(polygon);
    skin.SetAttachment(slot, name, std::move(box));
}

void SkeletonParts::Wiggle(Animation& animation, int bone, float duration, float amplitude, int cycles) {
    constexpr float SHAPE[] = {0, 1, 0, -1};
    std::vector<BoneTimeline::Key> keys;
    // Four keys make a cycle, and a count below 1 is treated as 1, which also avoids dividing by
    // zero. With duration 2, amplitude 10 and 2 cycles, keys fall every 0.25 seconds: 0, 10, 0,
    // -10, then the same again, and a closing 0 at exactly 2.
    float quarter = duration / static_cast<float>(4 * std::max(cycles, 1));
    for (int i = 0; i < 4 * std::max(cycles, 1); ++i)
        keys.push_back({quarter * static_cast<float>(i), amplitude * SHAPE[i % 4]});
    keys.push_back({duration, 0});
    animation.RotateBone(bone, std::move(keys));
}

void SkeletonParts::Flap(Animation& animation, int bone, float period, float amplitude) {
    animation.RotateBone(bone, {{0, 0}, {period * 0.5f, amplitude}, {period, 0}});
}

void SkeletonParts::Bob(Animation& animation, int bone, float period, Vector2 offset) {
    animation.TranslateBone(bone, {{0, 0, 0}, {period * 0.5f, offset.x, offset.y}, {period, 0, 0}});
}

void SkeletonParts::FadeOut(Animation& animation, int slot, Color color, float from, float to) {
    Color clear = color;
    // Only alpha changes, so the slot keeps its hue while it fades.
    clear.a = 0;
    animation.ColorSlot(slot, {{from, color}, {to, clear}});
}

}  // namespace game
