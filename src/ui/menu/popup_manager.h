#pragma once

#include <any>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "model/game_types.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// Shows and hides the menu's popups on the menu hub's requests: the dimmer (the image on this object) goes
// to 0.7 behind an opened popup and away when one closes; `myPrev` keeps the open popups in the order they
// were opened, and the menu's panel comes back once the last one has closed. A type without a popup object
// is ignored, and so is opening a popup already open (a double tap must not leave a second entry that
// keeps the menu's panel away after the popup has closed).
class PopupManager : public engine::Component {
public:
    static constexpr float DIM_ALPHA = 0.7f;

    // One per PopupType; each may be missing (its requests are then ignored). Set in the scene.
    engine::Ref<engine::GameObject> myMatchMaking, myShop, mySetting, myRateGame, myCollection,
        myOfflineReward;
    float scaleTime = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> myPrev;
    engine::Ref<engine::Image> bg;
    engine::Color bgColor{0, 0, 0, 1};

    void OnOpenPopup(PopupType type, const std::any& data, bool hideMainContent);
    void OnClosePopup(PopupType type);
    void OpenPopup(PopupType type, const std::any& data);
    void ClosePopup(PopupType type);
    // The popup object of `type`; null for None, unknown types and popups the scene has not built.
    engine::GameObject* PopupOf(PopupType type) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetDimmer(float alpha);
    bool IsOpen(const engine::GameObject& popup) const;

    engine::Subscriptions subscriptions;
};

}  // namespace game
