#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/ref.h"

namespace engine {

class Canvas;
class GameObject;
class Joystick;
class PressButton;

// Routes pointers (the mouse, fingers) to the on-screen controls of the loaded scenes' canvases: a press
// goes to the topmost enabled Joystick or interactable PressButton under it (the one drawn last: higher
// canvas sortingOrder, then later in the hierarchy), which keeps that pointer until it lifts, wherever it
// moves. Keyboard and gamepad steering reach every joystick that no pointer holds through SetStickInput.
// Owned by whoever feeds it (the window backend); points are screen pixels from the lower-left corner.
class EventSystem {
public:
    // The pointer id the mouse uses; fingers use their own ids.
    static constexpr int MOUSE_POINTER = -1;

    // A pointer pressed. Returns true when a control took it.
    bool PointerDown(int pointerId, Vector2 screen);
    // A pointer moved; only a held joystick cares.
    void PointerMove(int pointerId, Vector2 screen);
    // A pointer lifted: its joystick lets go, its button releases.
    void PointerUp(int pointerId);
    // Lifts every pointer (the window lost focus).
    void ReleaseAll();
    bool IsHeld(int pointerId) const;

    // Pushes every free joystick toward `direction` (cut to the unit circle by the joystick); a repeat of
    // the last value does nothing, so a stick left alone by the keys is free for pointers and scripts.
    void SetStickInput(Vector2 direction);

private:
    struct Hold {
        int pointer = 0;
        Ref<Canvas> canvas;
        Ref<Joystick> stick;
        Ref<PressButton> button;
    };
    struct Hit {
        Hold hold;
        int order = 0;
        bool found = false;
    };

    void Search(GameObject& object, Canvas* canvas, Vector2 screen, Hit& best);
    // The screen point in the local space of an object on `canvas`.
    static Vector2 LocalPoint(const Canvas& canvas, const GameObject& object, Vector2 screen);
    Hold* Find(int pointerId);
    bool Held(const Joystick& stick) const;

    std::vector<Hold> holds;
    Vector2 stickInput;
};

}  // namespace engine
