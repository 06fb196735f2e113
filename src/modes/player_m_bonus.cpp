/*
 * Moves, tilts and grows the player's fish in the race. Start records baseScale and leaves the
 * fish still, its collider off, until the tabToPlay event. From then on Update asks Climb for the
 * vertical part of the movement, which also turns the fish, and moves it at a constant speed. Fish
 * rewards come in through EatFishReward, which turns the points into a size step on top of
 * baseScale, and the finish line hands that growth to MStartManager.
 */
#include "modes/player_m_bonus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_controller.h"
#include "core/turning.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/time.h"
#include "engine/ui/joystick.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "modes/m_start_manager.h"
#include "ui/menu/main_content.h"

namespace game {

using namespace engine;

// atan2 gives the angle from straight up, and 90 minus it the angle from level; abs(x) makes left
// and right pushes tilt alike. A push of (1, 0.5) gives 90 - 63.4 = 26.6, (1, -1) gives -45, and
// (0, 1) gives 90, cut to 45.
float PlayerMBonus::TargetTilt(float x, float y) {
    // Without this, a stick at rest would give atan2(0, 0) = 0 and so a full tilt of 45 degrees.
    if (y == 0) return 0;
    const float tilt = 90 - std::atan2(std::abs(x), y) * Mathf::Rad2Deg;
    return std::clamp(tilt, -MAX_TILT, MAX_TILT);
}

int PlayerMBonus::SizeStep(float points) {
    // The points lose their fraction first, then the division drops the remainder: 25 points make
    // step 2, and 2000 or more make 200.
    return std::clamp(static_cast<int>(points) / POINT_PER_SIZE_STEP, 0, MAX_SIZE_STEP);
}

void PlayerMBonus::Start() {
    const Vector3 scale = transform().localScale();
    myCurrentScaleX = scale.x;
    myCurrentScaleY = scale.y;
    // Taken before any growth; UpdateSize and the finish line both measure from it.
    baseScale = scale.x;
    myPoint = 0;
    canMove = false;
    lastJoystickXValue = 1;
    lastJoystickYValue = 0;
    if (myCollider) myCollider->SetEnabled(false);
    subscriptions.Add(GameController::tabToPlayEvent, [this] { OnTabToPlay(); });
    subscriptions.Add(GameController::reachFinishLineEvent, [this] { OnReachFinishLine(); });
    StartCoroutine(DressUp());
}

void PlayerMBonus::OnDestroy() { subscriptions.Clear(); }

// The saved fish skin, with the saved sword at that skin's weapon point.
Routine PlayerMBonus::DressUp() {
    while (!myBodySkeleton || !mySwordSkeleton || !myBodySkeleton->skeleton() || !mySwordSkeleton->skeleton())
        co_await NextFrame();
    const std::string fishSkin = std::to_string(PlayerPrefController::GetPlayerFishType());
    const std::string swordSkin =
        GameConstant::WEAPON_HEADER + std::to_string(PlayerPrefController::GetPlayerSwordType()) + "_1";
    // A skin without a weapon point leaves the sword at the body's origin.
    const Vector2 mount = MainContent::WeaponPoint(*myBodySkeleton->skeleton(), fishSkin).value_or(Vector2{});
    tempX = mount.x;
    tempY = mount.y;
    mySwordSkeleton->transform().SetLocalPosition({tempX, tempY, 0});
    GameExtension::SetSkin(*myBodySkeleton, fishSkin);
    GameExtension::SetSkin(*mySwordSkeleton, swordSkin);
}

void PlayerMBonus::OnTabToPlay() {
    if (myCollider) myCollider->SetEnabled(true);
    canMove = true;
}

void PlayerMBonus::OnReachFinishLine() {
    MStartManager::SetPlayerMBonusScale(transform().localScale().x - baseScale);
}

// The fish always advances; the climb is cut to level flight at a height limit, so pressing against the
// limit slides the fish along it instead of stopping it.
void PlayerMBonus::Update() {
    if (!canMove) return;
    const float climb = Climb();
    // Normalizing keeps the travel at movementSpeed whatever the climb, so a climb of 1 gives
    // about 0.71 of it to each axis.
    const Vector2 step = Vector2{1, climb}.normalized() * (movementSpeed * Time::deltaTime());
    const Vector3 p = transform().position();
    // The clamp catches a step that overshoots: ValidMove still allows a climb at 549, and a step
    // of 3 would otherwise end at 552.
    transform().SetPosition({p.x + step.x, std::clamp(p.y + step.y, -limitY, limitY), p.z});
}

float PlayerMBonus::Climb() {
    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    if (v != 0) {
        RotateByJoystickDirection(h, v, true);
        return ValidMove(h, v) ? v : 0;
    }
    RotateByJoystickDirection(lastJoystickXValue, lastJoystickYValue, true);
    return ValidMove(lastJoystickXValue, lastJoystickYValue) ? lastJoystickYValue : 0;
}

bool PlayerMBonus::ValidMove(float /*xValue*/, float yValue) const {
    const float y = transform().position().y;
    if (yValue > 0 && y >= limitY) return false;
    if (yValue < 0 && y <= -limitY) return false;
    return true;
}

void PlayerMBonus::RotateByJoystickDirection(float x, float y, bool canChangeLastDir) {
    const float turned = Turning::RotateTowards(transform().localRotation(), TargetTilt(x, y),
                                                rotationSpeed * Time::deltaTime());
    transform().SetLocalRotation(turned);
    if (!canChangeLastDir) return;
    lastJoystickXValue = joystick ? joystick->Horizontal() : 0;
    lastJoystickYValue = joystick ? joystick->Vertical() : 0;
}

void PlayerMBonus::EatFishReward() {
    myPoint += 2.0f * static_cast<float>(MainModel::basePointPerKill);
    // The step is worked out from the total points, not added to the last step, so UpdateSize can
    // set the size outright.
    UpdateSize(static_cast<float>(SizeStep(myPoint)));
}

void PlayerMBonus::UpdateSize(float bonusScaleValue) {
    const float size = baseScale + bonusScaleValue;
    const float facing = transform().localScale().y > 0 ? 1.0f : -1.0f;
    transform().SetLocalScale({size, size * facing, 1});
}

}  // namespace game
