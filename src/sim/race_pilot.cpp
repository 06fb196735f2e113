/*
 * Plays the race through its own controls, choosing each frame by the fish's canMove flag: tapping
 * while it is false, steering once it is true. AttachTo fills both references, and Update does
 * nothing when either is gone.
 */
#include "sim/race_pilot.h"

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "modes/m_start_manager.h"
#include "modes/m_start_reward.h"
#include "modes/player_m_bonus.h"

namespace game {

using namespace engine;

RacePilot* RacePilot::AttachTo(Scene& scene) {
    auto races = scene.FindObjectsOfType<MStartManager>();
    auto fishes = scene.FindObjectsOfType<PlayerMBonus>();
    if (races.empty() || fishes.empty()) return nullptr;
    RacePilot& pilot = scene.CreateGameObject("RacePilot").AddComponent<RacePilot>();
    pilot.race = *races.front();
    pilot.fish = *fishes.front();
    return &pilot;
}

// With the default gap of 180, a target 90 units higher gives 0.5, and one 300 units lower gives
// -1.67, held to -1.
float RacePilot::PushToward(float fishY, float targetY) const {
    return std::clamp((targetY - fishY) / fullPushGap, -1.0f, 1.0f);
}

void RacePilot::Update() {
    if (!race || !fish) return;
    if (fish->canMove)
        Steer();
    else
        Tap();
}

void RacePilot::Tap() {
    waited += Time::deltaTime();
    // The wait is not cleared by a tap, so tapping repeats each frame until the fish can move.
    if (waited < reactionSeconds) return;
    for (const Ref<Button>& button : race->tabButtons) {
        if (!button || !button->CanClick()) continue;
        button->PointerDown();
        button->PointerUp(true);
        return;
    }
}

// The nearest reward still to be eaten whose centre is not yet behind the fish's snout.
void RacePilot::Steer() {
    Joystick* stick = fish->joystick.get();
    if (!stick) return;
    const Vector3 at = fish->transform().position();
    float nearest = std::numeric_limits<float>::max();
    // Stays 0 when no reward qualifies, which steers the fish toward height 0.
    float targetY = 0;
    for (MStartReward* reward : gameObject().scene().FindObjectsOfType<MStartReward>()) {
        if (!reward->myCollider || !reward->myCollider->enabled()) continue;
        const Vector3 p = reward->transform().position();
        const float ahead = p.x - at.x;
        // Of rewards 500 and 900 ahead the one at 500 wins; one at -10 is already passed, and one
        // at 2700 is beyond the default reach.
        if (ahead < 0 || ahead > lookAhead || ahead >= nearest) continue;
        nearest = ahead;
        targetY = p.y;
    }
    stick->SetInput(1, PushToward(at.y, targetY));
}

}  // namespace game
