#include "core/player.h"

#include <algorithm>
#include <cmath>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/mana.h"
#include "core/turning.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/joystick.h"
#include "model/game_constant.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

constexpr int BOSS_POINT_FACTOR = 3;
// The tutorial steps this component reacts to or reports.
constexpr int STEP_FIRST_MOVE = 1;
constexpr int STEP_TUTORIAL_OVER = 6;

// Where the player's fish may swim: the arena less the margin, with the floor raised above the cage.
struct SwimArea {
    float left, right, bottom, top;
};

SwimArea AreaFor(float posOffset) {
    const float x = GameConstant::X_BORDER - posOffset;
    return {-x, x, Player::FLOOR_Y + posOffset, GameConstant::Y_BORDER - posOffset};
}

// A step along one axis from `from` to `to`, cut where it would cross `low` or `high` on its way out.
float StopAtLimits(float from, float to, float low, float high) {
    if (to > from && to > high) return std::max(from, high);
    if (to < from && to < low) return std::min(from, low);
    return to;
}

bool HoldsBooster(BoosterType type) {
    const auto& held = MainModel::gotBoost;
    return std::find(held.begin(), held.end(), type) != held.end();
}

}  // namespace

// The tutorial shows the player's fish only once its intro is over.
void Player::Awake() { gameObject().SetActive(MainModel::tutorialDone); }

void Player::Start() {
    myFish = GetComponent<Fish>();
    myMana = GetComponent<Mana>();
    multiKillTimer = 0;
    multiCounter = 1;
    lastJoystickXValue = 1;
    lastJoystickYValue = 0.1f;
    Vector3 scale = transform().localScale();
    myCurrentScaleX = scale.x;
    myCurrentScaleY = scale.y;
    MainModel::match.playerCurrentScale = {scale.x, scale.y};
    AddBoost();
    subscriptions.Add(GameController::slideEvent,
                      [this](float value, bool isSlide) { OnSlide(value, isSlide); });
    subscriptions.Add(GameController::updateFishScaleEvent,
                      [this](Fish& fish, Vector2 targetScale) { OnUpdateScale(fish, targetScale); });
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int step) { OnTutorialStepComplete(step); });
}

void Player::OnDestroy() { subscriptions.Clear(); }

void Player::Update() {
    if (!myFish || myFish->isDead) return;
    if (multiKillTimer > 0) multiKillTimer -= Time::deltaTime();
    float horizontal = joystick ? joystick->Horizontal() : 0;
    float vertical = joystick ? joystick->Vertical() : 0;
    if (horizontal == 0 && vertical == 0) {
        // Released: keep swimming the last way, once the tutorial has seen the first move.
        RotateByJoystickDirection(lastJoystickXValue, lastJoystickYValue, false);
        if (ValidMove(lastJoystickXValue, lastJoystickYValue) && MainModel::firstMove &&
            !MainModel::match.isPaused)
            Swim(lastJoystickXValue, lastJoystickYValue);
        return;
    }
    RotateByJoystickDirection(horizontal, vertical, true);
    if (!ValidMove(horizontal, vertical)) return;
    if (!MainModel::match.isPaused) Swim(horizontal, vertical);
    if (!MainModel::firstMove) GameController::TutorialStepComplete(STEP_FIRST_MOVE);
}

void Player::Swim(float x, float y) {
    Vector2 step = Vector2(x, y).normalized() * (myFish->movementSpeed * Time::deltaTime());
    Vector3 from = transform().position();
    Vector3 to = from + Vector3(step);
    // The limits are checked before the step; the step itself stops at them, so the fish never ends a
    // frame beyond a limit it swam toward.
    const SwimArea area = AreaFor(posOffset);
    to.x = StopAtLimits(from.x, to.x, area.left, area.right);
    to.y = StopAtLimits(from.y, to.y, area.bottom, area.top);
    transform().SetPosition(to);
}

bool Player::ValidMove(float xValue, float yValue) const {
    const Vector3 position = transform().position();
    const SwimArea area = AreaFor(posOffset);
    if (xValue > 0 && position.x >= area.right) return false;
    if (xValue < 0 && position.x <= area.left) return false;
    if (yValue > 0 && position.y >= area.top) return false;
    if (yValue < 0 && position.y <= area.bottom) return false;
    return true;
}

void Player::RotateByJoystickDirection(float x, float y, bool canChangeLastDir) {
    // 90 - atan2(x, y) is the direction's angle measured from +x.
    float target = 90 - std::atan2(x, y) * Mathf::Rad2Deg;
    float turned = Turning::RotateTowards(transform().rotation(), target, rotationSpeed * Time::deltaTime());
    transform().SetRotation(turned);
    // A fish heading left is flipped vertically so that it stays upright.
    float facingX = canChangeLastDir ? x : lastJoystickXValue;
    float sign = facingX < 0 ? -1.0f : 1.0f;
    transform().SetLocalScale({myCurrentScaleX, sign * myCurrentScaleY, 1});
    if (myFish) myFish->UpdateSpeedUpLocalScale({1, transform().localScale().y > 0 ? 1.0f : -1.0f, 1});
    if (canChangeLastDir) {
        lastJoystickXValue = x;
        lastJoystickYValue = y;
    }
}

void Player::AddBoost() {
    if (!myMana) return;
    myMana->SetCanMinus(true);
    if (HoldsBooster(BoosterType::InfinityMana)) StartCoroutine(InfinityMana());
}

Routine Player::InfinityMana() {
    if (myMana) myMana->SetCanMinus(false);
    co_await WaitForSeconds(INFINITY_MANA_TIME);
    if (myMana) myMana->SetCanMinus(true);
}

void Player::UpdateMultiKill(Fish& enemy) {
    const int base = MainModel::basePointPerKill;
    // The victim shows what the streak was worth before this kill.
    GameController::ShowPointEarn(multiCounter * base * (enemy.IsBoss() ? BOSS_POINT_FACTOR : 1), enemy);
    if (multiKillTimer > 0) {
        ++multiCounter;
        if (myFish) myFish->EarnPoint(multiCounter * base);
    } else {
        multiCounter = 1;
    }
    multiKillTimer = multiKillDuration;
    GameController::ShowKillEff(multiCounter);
}

void Player::OnSlide(float value, bool isSlide) {
    if (myFish) myFish->UpdateSpeed(value, isSlide);
}

void Player::OnUpdateScale(Fish& fish, Vector2 targetScale) {
    if (&fish != myFish.get()) return;
    myCurrentScaleX = targetScale.x;
    myCurrentScaleY = targetScale.y;
    MainModel::match.playerCurrentScale = targetScale;
}

void Player::OnTutorialStepComplete(int stepCompleted) {
    if (stepCompleted == STEP_TUTORIAL_OVER && myMana) myMana->RefillMana();
}

}  // namespace game
