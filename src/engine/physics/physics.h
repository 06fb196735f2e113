#pragma once

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// 3D physics queries. The game has no 3D colliders; the 2D trigger colliders are not hit by 3D rays,
// so every ray runs its full length unobstructed. Callers still ask, so that a line-of-sight test reads
// the same as it would in a world with solid 3D geometry.
class Physics {
public:
    // Casts a ray from `origin` along `direction` for up to `maxDistance` world units. Returns true and
    // fills `hit` (point, distance along the ray) when the ray meets a 3D collider. With no 3D colliders in
    // the world it returns false and resets `hit`, so a stale hit is never mistaken for a new one.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);
};

}  // namespace engine
