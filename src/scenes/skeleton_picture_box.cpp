/*
 * Measures skeletons in their setup pose to work out the scale and centre that fit them into a
 * picture. Union poses a temporary skeleton for each skin, Of boxes its visible regions, and the
 * scale and middle functions turn those boxes into numbers. Animations are not sampled, so a
 * moving part can reach outside the result.
 */
#include "scenes/skeleton_picture_box.h"

#include <algorithm>

#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"

namespace game {

using namespace engine;

// Uses the pose the skeleton already has and refreshes its bone matrices first. Slots without a
// region attachment add nothing, so the box can come back invalid.
Aabb SkeletonPictureBox::Of(Skeleton& skeleton) {
    skeleton.UpdateWorldTransform();
    Aabb box;
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = slot.attachment();
        const auto* region = attachment ? attachment->As<RegionAttachment>() : nullptr;
        if (!region) continue;
        Vector2 half{region->width / 2, region->height / 2};
        Matrix2D toSkeleton =
            slot.bone().worldMatrix() * Matrix2D::TRS(region->offset, region->rotation, {1, 1});
        // All four corners are needed because a turned region swaps its extents: 100 by 50 at a
        // right angle covers 50 by 100.
        for (Vector2 corner :
             {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, half, Vector2{-half.x, half.y}})
            box.Include(toSkeleton.MultiplyPoint(corner));
    }
    return box;
}

// Boxes each skin alone and fits the longest single side: with `side` 290 and a longest side of
// 580 the scale is 0.5.
float SkeletonPictureBox::FitScale(const std::shared_ptr<const SkeletonData>& data,
                                   const std::vector<std::string>& skins, float side) {
    if (!data) return 1;
    float longest = 0;
    for (const std::string& skin : skins) {
        const Aabb box = Union(data, {skin});
        if (box.valid()) longest = std::max({longest, box.max.x - box.min.x, box.max.y - box.min.y});
    }
    return longest > 0 ? side / longest : 1;
}

// Fits the joint box of all skins, so skins lying apart shrink the result; the tighter axis
// decides.
float SkeletonPictureBox::FitScale(const std::shared_ptr<const SkeletonData>& data,
                                   const std::vector<std::string>& skins, Vector2 room) {
    const Aabb box = Union(data, skins);
    if (!box.valid()) return 1;
    const Vector2 size = box.max - box.min;
    return std::min(size.x > 0 ? room.x / size.x : 1.0f, size.y > 0 ? room.y / size.y : 1.0f);
}

Vector2 SkeletonPictureBox::Middle(const std::shared_ptr<const SkeletonData>& data,
                                   const std::vector<std::string>& skins) {
    const Aabb box = Union(data, skins);
    return box.valid() ? (box.min + box.max) * 0.5f : Vector2{};
}

Aabb SkeletonPictureBox::Union(const std::shared_ptr<const SkeletonData>& data,
                               const std::vector<std::string>& skins) {
    Aabb all;
    if (!data) return all;
    for (const std::string& skin : skins) {
        // A fresh skeleton for each skin keeps one skin's attachments out of the next one's box.
        Skeleton probe(data);
        probe.SetSkin(skin);
        probe.SetSlotsToSetupPose();
        const Aabb box = Of(probe);
        if (!box.valid()) continue;
        all.Include(box.min);
        all.Include(box.max);
    }
    return all;
}

}  // namespace game
