#pragma once

#include "engine/object/ref.h"
#include "scenes/arena_values.h"

namespace engine {
class Joystick;
class PressButton;
class Scene;
}  // namespace engine

namespace game {

class MouseSteering;
class PointerManager;

// The arena's UI canvas: timer, kill counter and mana bar, the live board, kill banners, boss warning, key
// row with the flying key, the off-screen pointer, the on-screen stick and boost button, the tutorial's
// layer, and the notice at the end of a match. Laid out on the 1920 x 1080 reference canvas.
class ArenaHud {
public:
    // What the rest of the arena wires to.
    struct Parts {
        engine::Ref<PointerManager> pointer;
        engine::Ref<engine::Joystick> joystick;
        engine::Ref<engine::PressButton> speedButton;
        engine::Ref<MouseSteering> mouseSteering;  // steers toward the mouse; its fish is the player's
    };

    static Parts Build(engine::Scene& scene, const ArenaValues& values);
};

}  // namespace game
