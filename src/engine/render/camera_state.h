#pragma once

#include "engine/math/vector.h"

namespace engine {

// What the follow-camera rig is about to apply this frame. Extensions may change it between stages;
// after the last stage the rig writes it to its transform and its Camera.
struct CameraState {
    // The camera's world position before anything else corrects it.
    Vector3 rawPosition;
    // Half the view height in world units.
    float lensOrthographicSize = 5;
};

}  // namespace engine
