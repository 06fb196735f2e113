#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class GameObject;
class Image;

// A button of the UI canvas: clicked when a pointer that pressed it is released over it, when it has the
// keyboard or gamepad focus and the player presses Enter, Space or A, or by script. It shows its state:
// pressed (scaled down a little), disabled (its graphic's colour multiplied by `disabledTint`) and focused
// (`focusMark` shown, a rim drawn by the game's art).
class Button : public Component {
public:
    // While false the button ignores pointers and clicks and shows its disabled look.
    bool interactable = true;
    // The picture tinted by state; may be absent.
    Ref<Image> targetGraphic;
    Color disabledTint{0.5f, 0.5f, 0.5f, 0.6f};
    // Shown while the button has focus; may be absent.
    Ref<GameObject> focusMark;
    // The press scales the button to this share of its size, over `pressSeconds` of real time.
    float pressedScale = 0.94f;
    float pressSeconds = 0.08f;

    Event<> onClick;

    // Does what the control does on a click (see Activate), then raises onClick, when the button is
    // interactable and active.
    void Click();

    // The pointer routing and the focus of a popup call these.
    void PointerDown();
    // `over`: the pointer lifted over the button, which then clicks.
    void PointerUp(bool over);
    void SetFocused(bool focused);

    bool isPressed() const { return pressed; }
    bool isFocused() const { return focused; }
    // Interactable, and on an active object with the component on.
    bool CanClick() const;

protected:
    // What a click does before its listeners hear of it; nothing for a plain button (a Toggle flips).
    virtual void Activate() {}
    void OnDisable() override;
    void Update() override;

private:
    void ShowPressed(bool down);
    void ShowLook();

    bool pressed = false;
    bool focused = false;
    bool shownInteractable = true;
    Color enabledColor = Color::white();  // the graphic's own colour while the button is disabled
    float restScale = 1;
    TweenHandle pressTween;
};

}  // namespace engine
