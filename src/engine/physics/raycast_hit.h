#pragma once

#include "engine/math/vector.h"

namespace engine {

// What a 3D ray test met: the world point it struck and how far along the ray that point lies.
struct RaycastHit {
    Vector3 point;
    float distance = 0;
};

}  // namespace engine
