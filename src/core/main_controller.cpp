/*
 * Relays menu actions to whoever listens, through static events. Methods that change the player's
 * progress write MainModel first and raise afterwards, so listeners read the new state. The rest
 * only pass their arguments on.
 */
#include "core/main_controller.h"

#include <algorithm>

#include "model/main_model.h"
#include "model/saturating_add.h"

namespace game {

void MainController::LoadPlayerInforComplete() { loadPlayerInforCompleteEvent.Raise(); }

void MainController::GetFish(int fishType) {
    auto& unlocked = MainModel::unlockedFishes;
    // The unlocked list holds a type once, while gotFishes grows with each call: getting type 3
    // twice adds one 3 here at most and two there.
    if (std::find(unlocked.begin(), unlocked.end(), fishType) == unlocked.end()) unlocked.push_back(fishType);
    MainModel::gotFishes.push_back(fishType);
    MainModel::SaveAllInfor();
    getFishEvent.Raise(fishType);
}

void MainController::GetSword(int swordType) {
    auto& unlocked = MainModel::unlockedSwords;
    if (std::find(unlocked.begin(), unlocked.end(), swordType) == unlocked.end())
        unlocked.push_back(swordType);
    MainModel::GetSword(swordType);
    getSwordEvent.Raise(swordType);
}

void MainController::ChooseFish(int fishType, engine::Transform& target) {
    MainModel::currentFish = fishType;
    // Listeners run with currentFish already set, but before this choice is saved.
    chooseFishEvent.Raise(fishType, target);
    MainModel::SaveAllInfor();
}

void MainController::ChooseSword(int swordType, engine::Transform& target) {
    MainModel::currentSword = swordType;
    chooseSwordEvent.Raise(swordType, target);
    MainModel::SaveAllInfor();
}

void MainController::OpenPopup(PopupType type, const std::any& data, bool hideMainContent) {
    openPopupEvent.Raise(type, data, hideMainContent);
}

void MainController::ClosePopup(PopupType type) { closePopupEvent.Raise(type); }
void MainController::ShowMainUI() { showMainUIEvent.Raise(); }
void MainController::ShowHideMask(bool close, const std::string& placement) {
    showMaskEvent.Raise(close, placement);
}
void MainController::GetBooster(int index) { getBoosterEvent.Raise(index); }

void MainController::UpdateCoin(int value) {
    // Saturation keeps a large gain from wrapping round the integer range. Listeners receive the
    // change, not the total: 100 coins and a value of -30 leave 70 and raise -30.
    MainModel::totalCoin = SaturatingAdd(MainModel::totalCoin, value);
    MainModel::SaveAllInfor();
    updateCoinEvent.Raise(value);
}

void MainController::CoinParticleComplete() { coinParticleCompleteEvent.Raise(); }
void MainController::StartCheckOffline() { startCheckOfflineEvent.Raise(); }
void MainController::AdsGetAllSkinDone() { adsDoneEvent.Raise(); }

void MainController::BuyFish(int fishTypeInt, int price) {
    // The fish comes first, so getFishEvent is raised while totalCoin still holds the amount
    // before the price.
    GetFish(fishTypeInt);
    UpdateCoin(-price);
}

}  // namespace game
