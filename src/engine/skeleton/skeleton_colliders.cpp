/*
 * Turns a bounding box from a skeleton's data into a polygon collider on a given object. The
 * component is added only once the box is found, so a failed lookup leaves the target unchanged.
 */
#include "engine/skeleton/skeleton_colliders.h"

#include <cstdio>

#include "engine/object/game_object.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {

namespace {

// Searches the named skin alone, neither the skin the skeleton wears nor the default one. The
// plain pointer returned relies on the data keeping the skin, and the skin the attachment, once
// the shared pointers here are gone.
const BoundingBoxAttachment* FindBox(const SkeletonData& data, const std::string& skinName,
                                     const std::string& slotName, const std::string& attachmentName) {
    auto skin = data.FindSkin(skinName);
    int slot = data.FindSlotIndex(slotName);
    if (!skin || slot < 0) return nullptr;
    auto attachment = skin->GetAttachment(slot, attachmentName);
    return attachment ? attachment->As<BoundingBoxAttachment>() : nullptr;
}

}  // namespace

PolygonCollider2D* SkeletonColliders::AddBoundingPolygon(GameObject& target, SkeletonComponent& skeleton,
                                                         const std::string& skinName,
                                                         const std::string& slotName,
                                                         const std::string& attachmentName) {
    // This builds the instance if the component has not done so yet, so the call works before its
    // first Update.
    Skeleton* instance = skeleton.skeleton();
    const BoundingBoxAttachment* box =
        instance ? FindBox(instance->data(), skinName, slotName, attachmentName) : nullptr;
    if (!box) {
        std::fprintf(stderr, "skeleton: no bounding box '%s' in slot '%s' of skin '%s' for '%s'\n",
                     attachmentName.c_str(), slotName.c_str(), skinName.c_str(), target.name().c_str());
        return nullptr;
    }
    auto& collider = target.AddComponent<PolygonCollider2D>();
    collider.SetPoints(box->vertices);
    return &collider;
}

}  // namespace engine
