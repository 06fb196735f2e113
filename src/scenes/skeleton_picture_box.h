#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/aabb.h"

namespace engine {
class Skeleton;
class SkeletonData;
}  // namespace engine

namespace game {

// Where a skeleton's pictures lie, for scenes that frame a skeleton (the art gallery, the icon).
class SkeletonPictureBox {
public:
    // The box the region pictures of `skeleton` cover in its current pose, in skeleton units (invalid when
    // it shows none). Brings the skeleton's world transforms up to date first.
    static engine::Aabb Of(engine::Skeleton& skeleton);
    // The scale that fits the largest of these skins (in their setup pose) into a square of `side` units, so
    // that every skin shown at it keeps its size against the others.
    static float FitScale(const std::shared_ptr<const engine::SkeletonData>& data,
                          const std::vector<std::string>& skins, float side);
    // The same into a rectangle of `room` units: the widest skin fits its width, the tallest its height.
    static float FitScale(const std::shared_ptr<const engine::SkeletonData>& data,
                          const std::vector<std::string>& skins, engine::Vector2 room);
    // The middle of the box these skins cover together (in their setup pose), in skeleton units: the point
    // a frame showing any of them centres on (a sword is drawn from its hilt, not from its middle).
    static engine::Vector2 Middle(const std::shared_ptr<const engine::SkeletonData>& data,
                                  const std::vector<std::string>& skins);

private:
    // The box these skins cover together; invalid when none shows anything.
    static engine::Aabb Union(const std::shared_ptr<const engine::SkeletonData>& data,
                              const std::vector<std::string>& skins);
};

}  // namespace game
