#pragma once

#include "engine/math/vector.h"

namespace engine {

// Where a finger is in its contact with the screen, as seen in one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen in the current frame: `position` in screen pixels from the lower-left corner,
// `deltaPosition` its move since the previous frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
