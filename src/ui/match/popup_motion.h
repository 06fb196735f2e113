#pragma once

#include <functional>

namespace engine {
class Transform;
}

namespace game {

// How the match's popups come and go: half a second in real time, growing from nothing with an overshoot
// (out-back) and shrinking away with a pull back first (in-back). The tweens die with the popup's object,
// so `done` never runs for a popup that is gone.
struct PopupMotion {
    static constexpr float SECONDS = 0.5f;

    static void PopIn(engine::Transform& popup);
    static void PopOut(engine::Transform& popup, std::function<void()> done);
};

}  // namespace game
