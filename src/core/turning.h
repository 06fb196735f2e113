#pragma once

namespace game {

// Turning a fish about the z axis. Angles are degrees; any value is accepted, the result of a turn is the
// current angle plus the step taken (so a fish turns the short way round without jumping by 360).
struct Turning {
    // Turns `current` toward `target` the short way round by at most `maxDegrees` (>= 0), landing on the
    // target (plus whole turns) when it is within reach.
    static float RotateTowards(float current, float target, float maxDegrees);
    // The dot product of the unit quaternions of two z-rotations: 1 when they face the same way, falling
    // to 0 as they part by half a turn (a rotation and its full-turn twin count as the same).
    static double Dot(float a, float b);
    // The signed difference target - current, wrapped into [-180, 180].
    static float DeltaAngle(float current, float target);
};

}  // namespace game
