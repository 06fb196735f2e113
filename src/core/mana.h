#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace game {

class Player;

// A fish's mana pool. It pays for the speed boost; only the player's pool is ever drained (a pool ignores
// decreases until CanMinus is set) and only the player's pool is announced to the HUD.
class Mana final : public engine::Component {
public:
    float maxMana = 100;  // scene value
    float currentMana = 0;
    bool exhausted = false;
    engine::Ref<Player> player;

    bool CanMinus() const { return canMinus; }
    void SetCanMinus(bool value) { canMinus = value; }

    // Changes the pool by `value` (decreases only while CanMinus), clamps to [0, maxMana], marks it
    // exhausted at 0, and announces the player's fraction.
    void UpdateMana(float value);
    // Fills the pool and announces the full fraction.
    void RefillMana();
    float GetCurrentMana() const { return currentMana; }
    float GetFraction() const;
    // Raises the capacity and fills the pool to it.
    void ImproveMaxMana(float bonusValue);

protected:
    void Start() override;

private:
    bool canMinus = false;
};

}  // namespace game
