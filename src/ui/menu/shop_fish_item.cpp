/*
 * Fills one fish item from the fish table and the booster table, and sends a tap on its get button
 * down one of three ways: a coin purchase, a direct grant when ads are off, or a rewarded ad. The
 * item does not mark itself owned; it waits for getFishEvent and then runs Init again as owned.
 */
#include "ui/menu/shop_fish_item.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

void ShopFishItem::Awake() {
    // The base wires the item and get buttons; without it taps would do nothing.
    ShopItem::Awake();
    subscriptions.Add(MainController::getFishEvent, [this](int fish) { OnGetFish(fish); });
}

void ShopFishItem::OnGetFish(int fish) {
    // The event is shared by the fish items, so each one checks for its own type.
    if (fish == myType) Init(fish, true, true);
}

void ShopFishItem::Init(int fishType, bool unlocked, bool got) {
    ShowFlags(unlocked, got);
    if (unlockConditionText) unlockConditionText->gameObject().SetActive(true);
    // ShowPrice looks the fish up by myType, so this must be set first. It also needs ShowFlags to
    // have run, since only a visible get button has a price.
    myType = fishType;
    if (buttonGet && buttonGet->activeSelf()) ShowPrice();
    if (skeleton) {
        GameExtension::SetSkin(*skeleton, std::to_string(fishType));
        if (AnimationState* state = skeleton->animationState()) state->SetAnimation(0, "idle", true);
    }
    const FishConfig* row = MainModel::fishLevelConfig.GetConfigByType(static_cast<FishType>(fishType));
    // A type missing from the table gets an empty name and the None booster instead of a crash.
    ShowName(row ? row->fishName : std::string{});
    const Infor* boost =
        MainModel::boosterInforConfig.GetBoosterByType(row ? row->boosterType : BoostType::None);
    const std::string description = boost ? boost->description : std::string{};
    if (unlockConditionText) {
        unlockConditionText->text = description;
        // The colour is fully transparent, so the hint stays unseen until a tap fades it in; an
        // owned fish shows the same text in inforText.
        unlockConditionText->color = unlockConditionTextColor;
    }
    if (inforText) {
        inforText->text = description;
        inforText->gameObject().SetActive(got);
    }
}

void ShopFishItem::ShowPrice() {
    const FishConfig* row = MainModel::fishLevelConfig.GetConfigByType(static_cast<FishType>(myType));
    canBuy = row && row->canBuyByCoin;
    if (iconCoin) iconCoin->SetActive(canBuy);
    if (iconAds) iconAds->SetActive(!canBuy);
    if (priceText) priceText->text = canBuy ? PRICE_TEXT : AD_TEXT;
}

void ShopFishItem::Choose() { MainController::ChooseFish(myType, transform()); }

void ShopFishItem::GetOnClick() {
    if (canBuy) {
        BuyFish(myType);
        return;
    }
    if (!MainModel::hasAds) {
        MainController::GetFish(myType);
        return;
    }
    AdsManager::ShowVideoReward(GameConstant::REWARD_GET_SKIN, myType);
}

void ShopFishItem::BuyFish(int fishTypeInt) {
    // Exactly 1000 coins is enough; 999 is not.
    if (MainModel::totalCoin >= PRICE) MainController::BuyFish(fishTypeInt, PRICE);
}

}  // namespace game
