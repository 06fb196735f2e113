/*
 * Draws a skeleton placed in the world and advances it by game time. Render takes the shown
 * skeleton, skips it when the box around its regions is out of view, and otherwise counts it as
 * drawn and paints its regions under the object's transform.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/physics/aabb.h"
#include "engine/render/render_context.h"
#include "engine/render/sorting_layers.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// The world box around the region pictures of the skeleton, whose space `toWorld` takes to the world.
Aabb RegionBounds(const Skeleton& skeleton, const Matrix2D& toWorld) {
    Aabb box;
    // Slots without a region add nothing to the box. Tints are not looked at, so a fully faded
    // region still widens it.
    for (const Slot& slot : skeleton.slots())
        if (const Attachment* a = slot.attachment())
            if (const auto* region = a->As<RegionAttachment>())
                box.Include(Aabb::Around({0, 0, region->width, region->height},
                                         toWorld * slot.bone().worldMatrix() * region->boxMatrix()));
    return box;
}

}  // namespace

float SkeletonAnimation::FrameDeltaTime() const { return Time::deltaTime(); }

void SkeletonAnimation::Render(RenderContext& context) {
    const Skeleton* shown = shownSkeleton();
    if (!shown) return;
    const Matrix2D& toWorld = transform().localToWorldMatrix();
    if (!context.InView(RegionBounds(*shown, toWorld))) return;
    context.CountDrawn();
    PaintRegions(context.BeginWorld(SortingLayers::IndexOf(SortingLayers::DEFAULT), 0, toWorld),
                 context.scratchSprite());
}

}  // namespace engine
