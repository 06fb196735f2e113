#pragma once

#include <string>

namespace engine {

class GameObject;
class PolygonCollider2D;
class SkeletonComponent;

// Hit areas taken from a skeleton's art.
class SkeletonColliders {
public:
    // Adds to `target` a trigger PolygonCollider2D whose outline is the bounding box `attachmentName` that
    // the skin `skinName` of the skeleton's data holds for the slot `slotName`. The outline is in the space
    // of the slot's bone: keep `target` on that bone (a BoneFollower with followScale) so it covers what is
    // drawn. Returns null, adding nothing and writing one stderr line, when the skeleton has no data or the
    // skin, slot or bounding box is missing.
    static PolygonCollider2D* AddBoundingPolygon(GameObject& target, SkeletonComponent& skeleton,
                                                 const std::string& skinName, const std::string& slotName,
                                                 const std::string& attachmentName);
};

}  // namespace engine
