#pragma once

namespace game {

// Drawings of the match's screen: panels (drawn at their rectangle's size, for sliced images), the mana
// bar, the icons of the timer, kill counter and key row, the boss warning banner and screen frame, the
// on-screen stick and boost button.
class HudArt {
public:
    static void Register();
};

}  // namespace game
