#pragma once

#include "engine/math/vector.h"

namespace engine {

// How canvas units meet screen pixels. A UI is designed at a reference resolution (1920 x 1080 units) and
// scaled to the screen by "match width or height": the scale is the weighted geometric mean of screen width
// / reference width and screen height / reference height (`matchWidthOrHeight` 0 = width only, 1 = height
// only). The draw list's UI pass is laid out at the default reference and match; every Canvas scales by its
// own.
struct CanvasScale {
    static constexpr Vector2 REFERENCE_RESOLUTION{1920, 1080};
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;

    // Screen pixels per canvas unit on a screen of that size; sizes below 1 count as 1, so it is always > 0.
    static float ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight, int screenWidth,
                                int screenHeight);
};

}  // namespace engine
