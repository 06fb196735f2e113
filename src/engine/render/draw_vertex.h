#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// One corner of a draw-list triangle: a position in its pass's space, a colour (already tinted) and a
// texture coordinate, used only when the triangle's command names a texture.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

}  // namespace engine
