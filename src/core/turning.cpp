#include "core/turning.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace game {

float Turning::DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return delta;
}

float Turning::RotateTowards(float current, float target, float maxDegrees) {
    float delta = DeltaAngle(current, target);
    float step = std::clamp(delta, -maxDegrees, maxDegrees);
    return current + step;
}

double Turning::Dot(float a, float b) {
    // q(angle) = (0, 0, sin(angle / 2), cos(angle / 2)); the dot of two is cos of half the difference.
    // The short-way difference keeps a rotation and its full-turn twin (q and -q) equal.
    double half = static_cast<double>(DeltaAngle(a, b)) * engine::Mathf::Deg2Rad / 2;
    return std::cos(half);
}

}  // namespace game
