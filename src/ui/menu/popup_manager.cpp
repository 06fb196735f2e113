/*
 * Turns MainController's open and close events into popups shown and hidden over one shared
 * dimmer. The handlers pass each request on to OpenPopup or ClosePopup, which look the object up
 * by type and keep `myPrev` as the list of what is open. That list tells whether an opening is a
 * repeat and when the main UI may come back.
 */
#include "ui/menu/popup_manager.h"

#include <algorithm>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void PopupManager::Awake() {
    myPrev.clear();
    bg = GetComponent<Image>();
}

void PopupManager::Start() {
    subscriptions.Add(MainController::openPopupEvent, [this](PopupType type, const std::any& data,
                                                             bool hide) { OnOpenPopup(type, data, hide); });
    subscriptions.Add(MainController::closePopupEvent, [this](PopupType type) { OnClosePopup(type); });
}

// The handlers capture `this`, so they must be dropped before the component goes away.
void PopupManager::OnDestroy() { subscriptions.Clear(); }

void PopupManager::OnOpenPopup(PopupType type, const std::any& data, bool) { OpenPopup(type, data); }

void PopupManager::OnClosePopup(PopupType type) { ClosePopup(type); }

GameObject* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Shop:
            return myShop.get();
        case PopupType::MatchMaking:
            return myMatchMaking.get();
        case PopupType::Setting:
            return mySetting.get();
        case PopupType::RateUs:
            return myRateGame.get();
        case PopupType::Collection:
            return myCollection.get();
        case PopupType::OfflineReward:
            return myOfflineReward.get();
        default:
            return nullptr;
    }
}

bool PopupManager::IsOpen(const GameObject& popup) const {
    // Compares by identity. An entry whose object is gone yields null and can't match, since the
    // address of `popup` is never null.
    return std::any_of(myPrev.begin(), myPrev.end(),
                       [&](const Ref<GameObject>& open) { return open.get() == &popup; });
}

// A clear dimmer lets taps through to the menu under it; a dim one stops them.
void PopupManager::SetDimmer(float alpha) {
    bgColor.a = alpha;
    if (!bg) return;
    bg->color = bgColor;
    bg->raycastTarget = alpha > 0;
}

void PopupManager::OpenPopup(PopupType type, const std::any&) {
    GameObject* popup = PopupOf(type);
    if (!popup || IsOpen(*popup)) return;
    SetDimmer(DIM_ALPHA);
    popup->SetActive(true);
    if (type == PopupType::Setting || type == PopupType::OfflineReward) {
        // These two grow from nothing to full size in `scaleTime` seconds, and OutBack overshoots
        // 1 a little before settling. Other types get no scaling here.
        popup->transform().SetLocalScale({0, 0, 1});
        Tween::Scale(popup->transform(), 1, scaleTime).SetEase(Ease::OutBack);
    }
    myPrev.emplace_back(*popup);
}

// The dimmer goes even while another popup stays open, as the menu has always done.
void PopupManager::ClosePopup(PopupType type) {
    GameObject* popup = PopupOf(type);
    if (!popup) return;
    SetDimmer(0);
    // Killed before the scale is reset; otherwise a popup closed halfway through its opening could
    // have its scale changed again by the running tween.
    Tween::Kill(*popup);
    popup->transform().SetLocalScale({1, 1, 1});
    popup->SetActive(false);
    auto open = std::find_if(myPrev.begin(), myPrev.end(),
                             [&](const Ref<GameObject>& entry) { return entry.get() == popup; });
    if (open != myPrev.end()) myPrev.erase(open);
    // Also drops entries whose object was destroyed while open, which would otherwise keep the
    // list from ever becoming empty.
    std::erase_if(myPrev, [](const Ref<GameObject>& entry) { return !entry; });
    // With Setting opened and then Shop, closing Shop leaves one entry and the main UI stays away;
    // closing Setting empties the list and brings it back. Closing a popup that was not open also
    // gets here when the list is empty.
    if (myPrev.empty()) MainController::ShowMainUI();
}

}  // namespace game
