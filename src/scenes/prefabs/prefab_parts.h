#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace game {

// Pieces the scene builders and templates all make.
struct PrefabParts {
    // A new object under `parent` at `position` of its space, scaled evenly by `scale`.
    static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                     engine::Vector2 position = {}, float scale = 1);
    // A one-shot spray that waits to be played: `count` particles of `size`, flying at `speed` (both in
    // `object`'s units) for `lifetime` seconds, drawn with the sprite `spriteName`.
    static engine::ParticleSystem& Burst(engine::GameObject& object, int count, float size, float speed,
                                         float lifetime, engine::Color color, const std::string& spriteName);
};

}  // namespace game
