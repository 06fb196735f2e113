/*
 * Keeps a pool of mana that starts full, and reports its fill as a fraction when a Player sits on
 * the same object.
 */
#include "core/mana.h"

#include "core/game_controller.h"
#include "core/player.h"

namespace game {

void Mana::Start() {
    exhausted = false;
    currentMana = maxMana;
    player = GetComponent<Player>();
}

void Mana::UpdateMana(float value) {
    // Gains pass even while decreases are blocked.
    if (value < 0 && !canMinus) return;
    currentMana += value;
    if (currentMana <= 0) {
        currentMana = 0;
        exhausted = true;
    } else {
        exhausted = false;
        if (currentMana > maxMana) currentMana = maxMana;
    }
    if (player) GameController::UpdateMana(GetFraction());
}

void Mana::RefillMana() {
    currentMana = maxMana;
    // Only the player's pool is shown.
    if (player) GameController::UpdateMana(1);
}

// A pool without capacity reads as empty instead of dividing by zero.
float Mana::GetFraction() const { return maxMana > 0 ? currentMana / maxMana : 0; }

void Mana::ImproveMaxMana(float bonusValue) {
    maxMana += bonusValue;
    currentMana = maxMana;
}

}  // namespace game
