/*
 * Pays MainModel::coinOffline once, single or doubled, and closes the popup. Both buttons check
 * `claimed`, lock, and lead to Pay, which starts the coin effect or closes at once; after an
 * effect, the close comes from coinParticleCompleteEvent. With ads on, Pay is called from one of
 * the ad's two outcomes, or directly if the ad isn't shown.
 */
#include "ui/menu/popup_offline_reward.h"

#include <limits>
#include <string>

#include "core/coin_particle.h"
#include "core/main_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

void PopupOfflineReward::Awake() {
    if (claimBtt) subscriptions.Add(claimBtt->onClick, [this] { ClaimOnClick(); });
    if (x2Btt) subscriptions.Add(x2Btt->onClick, [this] { ClaimX2OnClick(); });
}

void PopupOfflineReward::Start() {
    // Written only here, so `coinOffline` must hold the amount before Start runs.
    if (coinText) coinText->text = "x" + std::to_string(MainModel::coinOffline);
    subscriptions.Add(MainController::coinParticleCompleteEvent, [this] { OnEffComplete(); });
}

void PopupOfflineReward::OnEffComplete() { MainController::ClosePopup(PopupType::OfflineReward); }

void PopupOfflineReward::ClaimOnClick() {
    if (claimed) return;
    Lock();
    Pay(MainModel::coinOffline);
}

// The double is paid by the ad's reward; the ad's close without it pays the single amount.
void PopupOfflineReward::ClaimX2OnClick() {
    if (claimed) return;
    Lock();
    const int coins = MainModel::coinOffline;
    // Doubling stops at the int maximum instead of overflowing: 40 gives 80, while with a 32-bit
    // int 1,500,000,000 gives 2,147,483,647.
    const int doubled =
        coins > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : coins * 2;
    if (!MainModel::hasAds) {
        Pay(doubled);
        return;
    }
    // The ad may outlast the popup, so the callbacks hold a Ref and pay only if it still points to
    // something. The amounts are captured by value, fixed at the tap.
    Ref<PopupOfflineReward> self(*this);
    AdsManager::RewardOutcome outcome{[self, doubled] {
                                          if (self) self->Pay(doubled);
                                      },
                                      [self, coins] {
                                          if (self) self->Pay(coins);
                                      }};
    if (!AdsManager::ShowVideoReward(GameConstant::REWARD_X2_OFFLINE_REWARD, std::nullopt, nullptr, outcome))
        Pay(coins);
}

void PopupOfflineReward::Lock() {
    claimed = true;
    if (claimBtt) claimBtt->interactable = false;
    if (x2Btt) x2Btt->interactable = false;
}

// Books the coins and rains them; with nothing to rain the popup closes at once.
void PopupOfflineReward::Pay(int coins) {
    // Cleared before the payment, so the same amount can't be read and claimed again.
    MainModel::coinOffline = 0;
    if (coins > 0) MainController::UpdateCoin(coins);
    if (coins > 0 && coinEffect) {
        coinEffect->OnClaimCoin(coins);
        // The popup stays open here until the effect's completion event calls OnEffComplete.
        return;
    }
    OnEffComplete();
}

}  // namespace game
