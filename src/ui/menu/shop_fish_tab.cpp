/*
 * Supplies the shared tab code with the fish table's types and the player's unlocked, owned and
 * current fish, and moves the selection when chooseFishEvent arrives.
 */
#include "ui/menu/shop_fish_tab.h"

#include "core/main_controller.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

void ShopFishTab::Awake() {
    subscriptions.Add(MainController::chooseFishEvent,
                      [this](int fish, Transform& item) { OnChooseFish(fish, item); });
}

// The item's transform, not the fish type, tells which item keeps its mark.
void ShopFishTab::OnChooseFish(int /*fishChoosen*/, Transform& item) { UnselectAllBut(item); }

std::vector<int> ShopFishTab::Types() const {
    std::vector<int> types;
    // The order of the rows becomes the order of the items on the page.
    for (const FishConfig& row : MainModel::fishLevelConfig.configs) types.push_back(ToInt(row.fishType));
    return types;
}

const std::vector<int>& ShopFishTab::UnlockedList() const { return MainModel::unlockedFishes; }
const std::vector<int>& ShopFishTab::GotList() const { return MainModel::gotFishes; }
int ShopFishTab::Current() const { return MainModel::currentFish; }

}  // namespace game
