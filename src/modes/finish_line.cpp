/*
 * Reports the finish once: myCollider is disabled before the event is raised, so a later contact
 * stops at the enabled check.
 */
#include "modes/finish_line.h"

#include "core/game_controller.h"
#include "engine/physics/collider2d.h"
#include "modes/player_m_bonus.h"

namespace game {

using namespace engine;

void FinishLine::OnTriggerEnter2D(Collider2D& other) {
    if (!myCollider || !myCollider->enabled()) return;
    if (!other.GetComponentInParent<PlayerMBonus>()) return;
    myCollider->SetEnabled(false);
    GameController::ReachFinishLine();
}

}  // namespace game
