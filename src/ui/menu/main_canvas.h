#pragma once

#include <any>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "model/game_types.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace game {

class PopupManager;
class PopupShop;

// The main menu's screen: the name, Play, the fish and sword shops, the boss collection and the settings.
// Entering the menu reopens the popup the last match asked for, or offers the rating prompt at the wins
// the operator set; while the device has no network (and the operator wants it) the menu stands still
// behind the no-connection notice. The menu's panel hides while a full-screen popup is open.
class MainCanvas : public engine::Component {
public:
    static constexpr float RATING_DELAY = 0.5f;

    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::InputField> inputField;  // the player's name
    engine::Ref<engine::GameObject> noInternetNotice;
    engine::Ref<PopupShop> myShop;  // its items are brought up to date as the menu starts
    // The manager that shows the popups: the panel hides only for a popup it will show.
    engine::Ref<PopupManager> popupManager;
    engine::Ref<engine::Button> playButton, fishShopButton, swordShopButton, collectionButton, settingButton;
    int playerFish = 1;

    void OnPlayButtonClick();
    void ShowFishShop();
    void ShowSwordShop();
    void ShowCollection();
    void SettingOnClick();
    void OnShowMainUI();
    void OnOpenPopup(PopupType type, const std::any& data, bool hideMainContent);
    // The rating prompt is due: the saved wins equal the operator's number and the player has not rated.
    static bool RatingDue();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine EnterMenu();
    void GuardConnection();

    engine::Subscriptions buttons;
    engine::Subscriptions subscriptions;
};

}  // namespace game
