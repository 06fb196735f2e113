#include "scenes/skeleton_picture_box.h"

#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton.h"

namespace game {

using namespace engine;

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
        for (Vector2 corner :
             {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, half, Vector2{-half.x, half.y}})
            box.Include(toSkeleton.MultiplyPoint(corner));
    }
    return box;
}

}  // namespace game
