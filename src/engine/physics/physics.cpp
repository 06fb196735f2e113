#include "engine/physics/physics.h"

namespace engine {

// The world holds no 3D colliders: every collider of the game is a 2D trigger, which 3D rays pass
// through. A ray therefore meets nothing, whatever its origin, direction and length.
bool Physics::Raycast(Vector3 /*origin*/, Vector3 /*direction*/, float /*maxDistance*/, RaycastHit& hit) {
    hit = RaycastHit{};
    return false;
}

}  // namespace engine
