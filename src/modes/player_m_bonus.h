#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class BoxCollider2D;
class Joystick;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class MStartManager;

// The player's fish in the bonus race. It waits for the play tap, then always swims rightwards while the
// stick sets its climb or dive (never past +-limitY), tilting toward the stick. Fish rewards it eats add
// points and grow it; at the finish line it stores its growth for the next arena match.
class PlayerMBonus : public engine::Component {
public:
    static constexpr int MAX_SIZE_STEP = 200;  // the most the race can add to the fish's scale
    static constexpr float MAX_TILT = 45;      // degrees either way
    static constexpr int POINT_PER_SIZE_STEP = 10;

    engine::Ref<engine::Joystick> joystick;  // scene
    float rotationSpeed = 3;                 // degrees per second toward the target tilt
    float movementSpeed = 3;                 // units per second of travel
    float limitY = 550;                      // the fish stays within +-limitY
    engine::Ref<MStartManager> mStartManager;
    engine::Ref<engine::SkeletonAnimation> myBodySkeleton;   // scene
    engine::Ref<engine::SkeletonAnimation> mySwordSkeleton;  // scene, a child of the body
    engine::Ref<engine::BoxCollider2D> myCollider;           // scene; off until the play tap

    float lastJoystickXValue = 1;
    float lastJoystickYValue = 0;
    float myCurrentScaleX = 0;
    float myCurrentScaleY = 0;
    float myPoint = 0;
    float baseScale = 0;
    float tempX = 0;
    float tempY = 0;
    bool canMove = false;

    // Grows the fish to baseScale + bonusScaleValue, keeping the sign of its vertical scale.
    void UpdateSize(float bonusScaleValue);
    // False when (x, y) would climb at or above +limitY, or dive at or below -limitY.
    bool ValidMove(float xValue, float yValue) const;
    // Turns the fish toward the tilt of (x, y) by at most rotationSpeed x frame time; with
    // `canChangeLastDir` the stick's current values then become the last direction.
    void RotateByJoystickDirection(float x, float y, bool canChangeLastDir);
    // A fish reward eaten: 2 x MainModel::basePointPerKill points, and the size step they make.
    void EatFishReward();

    // The tilt, in degrees within +-MAX_TILT, of a push (x, y): 0 for a level push.
    static float TargetTilt(float x, float y);
    // The size step `points` make: points / 10, within 0..MAX_SIZE_STEP.
    static int SizeStep(float points);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DressUp();
    void OnTabToPlay();
    void OnReachFinishLine();
    // The climb of this frame: the stick's (or, released, the last direction's), 0 at a height limit.
    float Climb();

    engine::Subscriptions subscriptions;
};

}  // namespace game
