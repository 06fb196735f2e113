#pragma once

#include "engine/physics/aabb.h"

namespace engine {
class Skeleton;
}

namespace game {

// Where a skeleton's pictures lie, for scenes that frame a skeleton (the art gallery, the icon).
class SkeletonPictureBox {
public:
    // The box the region pictures of `skeleton` cover in its current pose, in skeleton units (invalid when
    // it shows none). Brings the skeleton's world transforms up to date first.
    static engine::Aabb Of(engine::Skeleton& skeleton);
};

}  // namespace game
