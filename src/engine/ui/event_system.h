#pragma once

#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/ui/navigation.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class InputField;
class Joystick;
class PressButton;
class ScrollRect;
class Transform;

// Routes pointers (the mouse, fingers) to the UI of the loaded scenes' canvases. A press stops at the
// topmost thing under it that takes pointers (drawn last: higher canvas sortingOrder, then later in the
// hierarchy): an Image that is a raycast target, or a control (Joystick, PressButton, Button, ScrollRect).
// What lies under a Mask is only found inside the mask's rectangle. The press goes to the first enabled
// control on that object or above it, which keeps the pointer until it lifts, wherever it moves; a Button
// clicks when the pointer lifts over it. When that control does not take presses (switched off, not
// interactable), or there is none (a dimmer, a panel), the press stops there: nothing under a popup is
// touched. A press inside a scrolling list (a button of it, or the list itself) also belongs to the list:
// once the pointer has moved more than DRAG_THRESHOLD pixels the list is dragged and the button lets go
// without clicking. The wheel scrolls the list under the mouse. A press on an InputField starts its edit
// and places its caret, a drag selects; a press anywhere else ends the edit. While a field is being edited
// it takes every key press and the typed text (KeyDown, TextInput). Keyboard and gamepad steering reach every
// joystick that no pointer holds through SetStickInput; their menu keys reach the open popup through
// Navigate. Owned by whoever feeds it (the window backend); points are screen pixels from the lower-left
// corner.
class EventSystem {
public:
    // The pointer id the mouse uses; fingers use their own ids.
    static constexpr int MOUSE_POINTER = -1;
    // Screen pixels a pointer moves before a press inside a scrolling list becomes a drag.
    static constexpr float DRAG_THRESHOLD = 8;

    // A pointer pressed. Returns true when the UI took it (a control, or something that stops presses).
    bool PointerDown(int pointerId, Vector2 screen);
    // A pointer moved: a held joystick steers, a held list drags.
    void PointerMove(int pointerId, Vector2 screen);
    // A pointer lifted: its joystick lets go, its button releases (a Button clicks when the pointer is over
    // it at its last known place).
    void PointerUp(int pointerId);
    // Lifts every pointer (the window lost focus).
    void ReleaseAll();
    bool IsHeld(int pointerId) const;
    // The mouse wheel turned by `notches` (y up, x right) with the mouse at `screen`; true when a
    // scrolling list under it took the turn.
    bool Scroll(Vector2 screen, Vector2 notches);

    // Pushes every free joystick toward `direction` (cut to the unit circle by the joystick); a repeat of
    // the last value does nothing, so a stick left alone by the keys is free for pointers and scripts.
    void SetStickInput(Vector2 direction);
    // A menu key for the popup on top (see FocusGroup); false when no popup takes the keys, which then
    // belong to the game.
    bool Navigate(Navigation navigation);
    // A key pressed (or repeating) with Shift / Ctrl held. True when the input field being edited took it:
    // the key must then reach neither the popup nor the game.
    bool KeyDown(KeyCode key, bool shift, bool control);
    // Text typed (UTF-8, as the platform's text input delivers it); true when a field being edited took it.
    bool TextInput(std::string_view text);

private:
    struct Hold {
        int pointer = 0;
        Ref<Canvas> canvas;
        Ref<Joystick> stick;
        Ref<PressButton> button;
        Ref<Button> clicker;
        Ref<InputField> field;
        Ref<ScrollRect> scroll;  // the list the press is inside, dragged once the pointer moves far enough
        Vector2 start;           // screen point of the press
        Vector2 last;            // screen point
        bool dragging = false;
    };
    struct Hit {
        Ref<GameObject> object;
        Ref<Canvas> canvas;
        int order = 0;
    };

    static void Search(GameObject& object, Canvas* canvas, Vector2 screen, Hit& best);
    // The topmost thing of the UI that stops a press at `screen`; an empty hit when none does.
    static Hit TopAt(Vector2 screen);
    // The control that takes a press on `object`: its own or its nearest parent's.
    static Hold ControlOf(GameObject& object);
    // The enabled, active scrolling list on `from` or above it.
    static ScrollRect* ScrollOf(Transform* from);
    // Turns a held list's press into a drag once the pointer has gone far enough, then drags it.
    static void DragList(Hold& hold, Vector2 screen);
    static bool Over(const Canvas& canvas, const GameObject& object, Vector2 screen);
    // The screen point in the world of `canvas`'s objects, and in the local space of one of them.
    static Vector2 WorldPoint(const Canvas& canvas, Vector2 screen);
    static Vector2 LocalPoint(const Canvas& canvas, const GameObject& object, Vector2 screen);
    Hold* Find(int pointerId);
    bool Held(const Joystick& stick) const;

    std::vector<Hold> holds;
    Vector2 stickInput;
};

}  // namespace engine
