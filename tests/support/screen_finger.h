#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace test {

// A finger on the screen: presses the game's UI through an EventSystem, as the window feeds it, at the screen
// pixels where an element of a canvas shows.
class ScreenFinger {
public:
    static constexpr int ID = 7;

    // Screen pixels (from the lower-left corner) of `element`'s place on its canvas.
    static engine::Vector2 Where(const engine::Component& element) {
        const engine::Canvas* canvas = engine::Canvas::FittedAbove(element);
        if (!canvas) return {};
        const engine::Vector3 world = element.transform().position();
        return canvas->WorldToCanvasMatrix().MultiplyPoint({world.x, world.y}) * canvas->scaleFactor();
    }

    // Puts the finger down at `screen`; true when the UI took it.
    bool Down(engine::Vector2 screen) {
        Lift();
        down = true;
        return events.PointerDown(ID, screen);
    }
    void Move(engine::Vector2 screen) { events.PointerMove(ID, screen); }
    void Lift() {
        if (down) events.PointerUp(ID);
        down = false;
    }
    // A press and a release in one go.
    bool Tap(engine::Vector2 screen) {
        bool taken = Down(screen);
        Lift();
        return taken;
    }

    engine::EventSystem events;

private:
    bool down = false;
};

}  // namespace test
