/*
 * Supplies the shared tab code with the sword table's types and the player's unlocked, owned and
 * current sword, and moves the selection when chooseSwordEvent arrives.
 */
#include "ui/menu/shop_sword_tab.h"

#include "core/main_controller.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

void ShopSwordTab::Awake() {
    subscriptions.Add(MainController::chooseSwordEvent,
                      [this](int sword, Transform& item) { OnChooseSword(sword, item); });
}

// The chosen item has marked itself or is about to, so only the others are changed here.
void ShopSwordTab::OnChooseSword(int /*swordChoosen*/, Transform& item) { UnselectAllBut(item); }

std::vector<int> ShopSwordTab::Types() const {
    std::vector<int> types;
    for (const Sword& row : MainModel::swordConfig.swords) types.push_back(ToInt(row.swordType));
    return types;
}

// These read MainModel at each call, so a refresh picks up swords gained since the last one.
const std::vector<int>& ShopSwordTab::UnlockedList() const { return MainModel::unlockedSwords; }
const std::vector<int>& ShopSwordTab::GotList() const { return MainModel::gotSwords; }
int ShopSwordTab::Current() const { return MainModel::currentSword; }

}  // namespace game
