#pragma once

namespace engine {

// Shapes of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1 exactly; the Back and
// Elastic eases leave [0, 1] in between (an overshoot the animated value follows).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// The eased progress for linear progress `t`; `t` is clamped to [0, 1] first, so the ends are exact.
float EaseValue(Ease ease, float t);

}  // namespace engine
