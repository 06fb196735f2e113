#include "engine/ui/button.h"

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace engine {

bool Button::CanClick() const { return interactable && isActiveAndEnabled(); }

void Button::Click() {
    if (!CanClick()) return;
    Activate();
    onClick.Raise();
}

void Button::PointerDown() {
    if (!CanClick() || pressed) return;
    pressed = true;
    ShowPressed(true);
}

void Button::PointerUp(bool over) {
    if (!pressed) return;
    pressed = false;
    ShowPressed(false);
    if (over) Click();
}

void Button::SetFocused(bool value) {
    focused = value;
    if (focusMark) focusMark->SetActive(focused);
}

// A hidden button lets go of its press and its focus rim, so nothing stays half-pressed behind a popup.
void Button::OnDisable() {
    if (pressed) {
        pressed = false;
        pressTween.Kill();
        transform().SetLocalScale({restScale, restScale, 1});
    }
    SetFocused(false);
}

// Scripts switch `interactable` directly; the look follows the next frame.
void Button::Update() {
    if (shownInteractable != interactable) ShowLook();
}

void Button::ShowPressed(bool down) {
    if (down && !pressTween.IsActive()) restScale = transform().localScale().x;
    pressTween.Kill();
    pressTween =
        Tween::Scale(transform(), down ? restScale * pressedScale : restScale, pressSeconds).SetUpdate(true);
}

void Button::ShowLook() {
    shownInteractable = interactable;
    if (!targetGraphic) return;
    if (interactable) {
        targetGraphic->color = enabledColor;
        return;
    }
    enabledColor = targetGraphic->color;
    targetGraphic->color = enabledColor * disabledTint;
}

}  // namespace engine
