#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class Scene;
class SkeletonData;
class SkeletonGraphic;
}  // namespace engine

namespace game {

// A skeleton on a UI canvas, animated on real time (popups play while the match stands still): a fish, a
// sword or a prop at `scale` skeleton units per canvas unit, its origin at `position` from `parent`'s middle.
class SkeletonPicture {
public:
    SkeletonPicture() = delete;

    static engine::SkeletonGraphic& Fish(engine::Scene& scene, engine::RectTransform& parent,
                                         engine::Vector2 position, float scale);
    static engine::SkeletonGraphic& Sword(engine::Scene& scene, engine::RectTransform& parent,
                                          engine::Vector2 position, float scale);
    static engine::SkeletonGraphic& Of(engine::Scene& scene, engine::RectTransform& parent,
                                       std::shared_ptr<const engine::SkeletonData> data,
                                       const std::string& skin, engine::Vector2 position, float scale);
};

}  // namespace game
