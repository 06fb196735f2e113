#include "engine/render/canvas_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

float CanvasScale::ScaleFactorFor(Vector2 reference, float match, int screenWidth, int screenHeight) {
    float w = static_cast<float>(std::max(screenWidth, 1));
    float h = static_cast<float>(std::max(screenHeight, 1));
    float rw = reference.x > 0 ? reference.x : w;
    float rh = reference.y > 0 ? reference.y : h;
    float t = std::isnan(match) ? 0.5f : Mathf::Clamp01(match);
    // Blending in log space keeps the scale fair to both sides: a screen twice as wide and half as high
    // as the design keeps scale 1 at 0.5.
    return std::exp2(Mathf::LerpUnclamped(std::log2(w / rw), std::log2(h / rh), t));
}

}  // namespace engine
