/*
 * Offers boosters for the next match and redraws each item as its state changes. A click leads to
 * MainController::GetBooster or to a rewarded video, but nothing is recorded until getBoosterEvent
 * arrives with the booster's index. Taken guards both the click and the grant, and the item index
 * is cast straight to BoosterType, so the order of boostItems must match that enum.
 */
#include "ui/menu/boost_container_ui.h"

#include <algorithm>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr int AVAILABLE_LOOK = 1;
constexpr int TAKEN_LOOK = 2;

// An item with fewer children is left alone, so it may lack either look.
void ShowChild(Transform& item, int child, bool show) {
    if (child < item.childCount()) item.GetChild(child).gameObject().SetActive(show);
}
}  // namespace

void BoostContainerUI::Start() {
    // Only this screen's own list is emptied; boosters obtained earlier still count as taken
    // through MainModel::gotBoost.
    gotItem.clear();
    Refresh();
    subscriptions.Add(MainController::getBoosterEvent, [this](int booster) { OnGetBooster(booster); });
    // The index is captured by value, so each button keeps its own item number after the loop has
    // ended.
    for (std::size_t i = 0; i < boostItems.size(); ++i)
        if (boostItems[i])
            if (auto* button = boostItems[i]->gameObject().GetComponent<Button>())
                subscriptions.Add(button->onClick, [this, i] { GetItemOnClick(static_cast<int>(i)); });
}

void BoostContainerUI::OnDestroy() { subscriptions.Clear(); }

bool BoostContainerUI::Taken(int itemIndex) const {
    const auto booster = static_cast<BoosterType>(itemIndex);
    return std::find(gotItem.begin(), gotItem.end(), itemIndex) != gotItem.end() ||
           std::find(MainModel::gotBoost.begin(), MainModel::gotBoost.end(), booster) !=
               MainModel::gotBoost.end();
}

void BoostContainerUI::Refresh() {
    for (std::size_t i = 0; i < boostItems.size(); ++i) {
        if (!boostItems[i]) continue;
        const bool taken = Taken(static_cast<int>(i));
        Transform& item = *boostItems[i];
        if (auto* button = item.gameObject().GetComponent<Button>()) button->interactable = !taken;
        ShowChild(item, AVAILABLE_LOOK, !taken);
        ShowChild(item, TAKEN_LOOK, taken);
    }
}

// With ads switched off the booster is granted at once, as the other rewarded offers do.
void BoostContainerUI::GetItemOnClick(int itemIndex) {
    if (Taken(itemIndex)) return;
    if (!MainModel::hasAds) {
        MainController::GetBooster(itemIndex);
        return;
    }
    AdsManager::ShowVideoReward(GameConstant::REWARD_GET_BOOSTER, itemIndex);
}

// A booster already held is not added again: a second reward for it must not stack it.
void BoostContainerUI::OnGetBooster(int booster) {
    // The range check comes first because the number is cast to BoosterType and stored for the
    // match: with three items, -1 and 3 are both dropped.
    if (booster < 0 || booster >= static_cast<int>(boostItems.size()) || Taken(booster)) return;
    gotItem.push_back(booster);
    MainModel::gotBoost.push_back(static_cast<BoosterType>(booster));
    // Runs after both lists have grown, since it asks Taken which look to show.
    Refresh();
}

}  // namespace game
