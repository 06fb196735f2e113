/*
 * Turns linear progress into eased progress with closed formulas and no stored state. EaseValue
 * answers both ends itself, so the formulas run just for t strictly between 0 and 1 and need not
 * land exactly there.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// The usual overshoot of the Back eases (about 10 %).
constexpr float BACK = 1.70158f;
constexpr float BACK_CUBE = BACK + 1;

// Four parabolas with n = d * d, so neighbours meet at 1: at t = 1 / d the first gives 1 and the
// second 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// At t = 1 the decaying sine would still leave about 1.0005, which the early return in EaseValue
// keeps out.
float OutElastic(float t) {
    constexpr float period = 2 * Mathf::PI / 3;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * period) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN lands here too
    if (t >= 1) return 1;
    float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InBack:
            return BACK_CUBE * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1 - BACK_CUBE * u * u * u + BACK * u * u;
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return OutElastic(t);
    }
    return t;
}

}  // namespace engine
