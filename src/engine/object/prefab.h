#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/object/game_object.h"

namespace engine {

class Scene;
class Transform;

// A template: a function that builds an object hierarchy in a scene and returns its root. Its
// components wake only after it returns, so it can set every field first.
using Prefab = std::function<GameObject&(Scene&)>;

// Builds a copy of the template at a world position and z-rotation, under `parent` when given (in the
// parent's scene, else the active scene). An empty template yields an empty object named "Missing".
GameObject& Instantiate(const Prefab& prefab, Vector3 position = {}, float rotation = 0,
                        Transform* parent = nullptr);
// Builds a copy under `parent`, keeping the template's local placement.
GameObject& Instantiate(const Prefab& prefab, Transform& parent);

}  // namespace engine
