#include "core/enemy_ai.h"

#include <algorithm>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/mana.h"
#include "core/turning.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

// Facing counts as reached when the two rotations' quaternions are this close (about 0.16 degrees).
constexpr double FACING_REACHED_DOT = 0.999999;
constexpr float ARRIVED_SQR_DISTANCE = 1e-10f;
// Boost value passed when a decision switches the boost off (the fish ignores it).
constexpr float NO_BOOST = 100;

constexpr float X_BORDER = GameConstant::X_BORDER;
constexpr float Y_BORDER = GameConstant::Y_BORDER;

bool InsideArena(Vector3 point) {
    return point.x >= -X_BORDER && point.x <= X_BORDER && point.y >= -Y_BORDER && point.y <= Y_BORDER;
}

Vector3 ClampToArena(Vector3 point) {
    return {Mathf::Clamp(point.x, -X_BORDER, X_BORDER), Mathf::Clamp(point.y, -Y_BORDER, Y_BORDER), 0};
}

Vector3 RandomArenaPoint() {
    float x = Random::Range(-X_BORDER, X_BORDER);
    float y = Random::Range(-Y_BORDER, Y_BORDER);
    return {x, y, 0};
}

}  // namespace

void EnemyAI::Start() {
    myFish = GetComponent<Fish>();
    myMana = GetComponent<Mana>();
    Vector3 scale = transform().localScale();
    myCurrentScaleX = scale.x;
    myCurrentScaleY = scale.y;
    hasUpdateFacing = true;
    Wander();
    subscriptions.Add(GameController::updateFishScaleEvent,
                      [this](Fish& fish, Vector2 targetScale) { OnUpdateScale(fish, targetScale); });
}

void EnemyAI::OnDestroy() { subscriptions.Clear(); }

void EnemyAI::Update() {
    if (!myFish || myFish->isDead) return;
    if (hasUpdateFacing) TurnToDestination();
    if (SwimToDestination()) Wander();
}

void EnemyAI::TurnToDestination() {
    Vector3 position = transform().position();
    Vector3 heading = myDestination - position;
    float wanted = Mathf::AngleOf(heading.x, heading.y);
    float turned = Turning::RotateTowards(transform().rotation(), wanted, TURN_SPEED * Time::deltaTime());
    transform().SetRotation(turned);
    FaceDestination(position);
    float sign = transform().localScale().y > 0 ? 1.0f : -1.0f;
    myFish->UpdateSpeedUpLocalScale({2, 2 * sign, 1});
    if (Turning::Dot(turned, wanted) > FACING_REACHED_DOT) hasUpdateFacing = false;
}

bool EnemyAI::SwimToDestination() {
    Vector3 position = transform().position();
    Vector3 gap = myDestination - position;
    float step = myFish->movementSpeed * Time::deltaTime();
    Vector3 next = gap.magnitude() <= step ? myDestination : position + gap.normalized() * step;
    transform().SetPosition(next);
    FaceDestination(next);
    // Judged on the computed point: a parent's transform may round the stored position off the target.
    return (myDestination - next).sqrMagnitude() < ARRIVED_SQR_DISTANCE;
}

void EnemyAI::FaceDestination(Vector3 from) {
    float sign = myDestination.x < from.x ? -1.0f : 1.0f;
    transform().SetLocalScale({myCurrentScaleX, sign * myCurrentScaleY, 1});
}

void EnemyAI::Wander() {
    myTargetFish.reset();
    Vector3 position = transform().position();
    position.z = 0;
    // The arena is far larger than the excluded disc, so a draw almost always succeeds at once.
    Vector3 destination;
    do {
        destination = RandomArenaPoint();
    } while ((destination - position).sqrMagnitude() <= MIN_WANDER_DISTANCE * MIN_WANDER_DISTANCE);
    myDestination = destination;
    hasUpdateFacing = true;
}

void EnemyAI::ChaseDecision(Fish* target) {
    if (!target) {
        Wander();
        return;
    }
    int r = Random::Range(0, 100);
    if (myFish) {
        if (canSpeedUpRatio >= static_cast<float>(r))
            myFish->UpdateSpeed(CHASE_BOOST, true);
        else
            myFish->UpdateSpeed(NO_BOOST, false);
    }
    myTargetFish = target;
    hasUpdateFacing = true;
}

void EnemyAI::AvoidBoss(Vector3 newDestination) {
    myTargetFish.reset();
    myDestination = newDestination;
    hasUpdateFacing = true;
}

Vector3 EnemyAI::DestinationAwayFrom(Vector3 bossPosition) const {
    Vector3 position = transform().position();
    position.z = 0;
    Vector2 toBoss = (bossPosition - position).xy();
    float distance = toBoss.magnitude();
    // A flight as long as the gap to the boss, in a random direction at least 90 degrees off the boss.
    for (int draw = 0; draw < MAX_AVOID_DRAWS; ++draw) {
        Vector2 flight = Random::insideUnitCircle() * distance;
        if (flight.sqrMagnitude() == 0 || Vector2::Dot(flight, toBoss) > 0) continue;
        Vector3 candidate = position + Vector3(flight);
        if (InsideArena(candidate)) return candidate;
    }
    // Pinned near a wall: flee straight away and stop at the walls. Clamping only shortens each component
    // of the flight without changing its sign, so the destination still lies away from the boss.
    return ClampToArena(position + Vector3(toBoss.normalized() * -distance));
}

float EnemyAI::GetChangeActionRatio() const {
    // Grown in tenths so that whole ratios stay exact (30 at level 13 is 69, not 68.99...).
    double grown = static_cast<double>(canChangeActionRatio) * (10.0 + MainModel::difficultLevel) / 10.0;
    return static_cast<float>(
        std::min(grown, static_cast<double>(GameConstant::MAX_BOT_CHANGE_ACTION_PERCENTAGE)));
}

void EnemyAI::OnUpdateScale(Fish& fish, Vector2 targetScale) {
    if (&fish != myFish.get()) return;
    myCurrentScaleX = targetScale.x;
    myCurrentScaleY = targetScale.y;
}

}  // namespace game
