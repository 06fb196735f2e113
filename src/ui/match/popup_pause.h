#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The pause menu: Continue goes back to the match, Quit leaves it for the menu without results, booking or
// an ad. The match runs on underneath (a death while it is open replaces it).
class PopupPause : public engine::Component {
public:
    engine::Ref<engine::RectTransform> myRT;
    engine::Ref<engine::Button> continueButton;  // set in the scene
    engine::Ref<engine::Button> quitButton;      // set in the scene
    // Where Quit goes: the menu (scene 1).
    int quitScene = 1;

    void CloseOnClick();
    void QuitOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
