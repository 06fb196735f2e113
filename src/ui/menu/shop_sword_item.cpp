/*
 * Fills one sword item from the sword table and handles its get button, which has no coin price:
 * the sword is granted directly when ads are off, otherwise a rewarded ad is requested. Ownership
 * comes back through getSwordEvent, on which the matching item runs Init again as owned.
 */
#include "ui/menu/shop_sword_item.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

void ShopSwordItem::Awake() {
    ShopItem::Awake();
    subscriptions.Add(MainController::getSwordEvent, [this](int sword) { OnGetSword(sword); });
}

void ShopSwordItem::OnGetSword(int sword) {
    if (sword == myType) Init(sword, true, true);
}

std::string ShopSwordItem::UnlockCondition(int heads) {
    return "Collect " + std::to_string(heads) + " heads \n to unlock!";
}

void ShopSwordItem::Init(int swordType, bool unlocked, bool got) {
    ShowFlags(unlocked, got);
    myType = swordType;
    // Type 4 gives the skin "kiem_4_1".
    if (skeleton) GameExtension::SetSkin(*skeleton, "kiem_" + std::to_string(swordType) + "_1");
    const Sword* row = MainModel::swordConfig.GetConfigByType(static_cast<SwordType>(swordType));
    ShowName(row ? row->swordName : std::string{});
    if (unlockConditionText) {
        unlockConditionText->gameObject().SetActive(!unlocked && !got);
        // A type missing from the table reads as 0 heads, with an empty name above.
        unlockConditionText->text = UnlockCondition(row ? row->headToUnlock : 0);
        // The text is active only while the sword is locked, yet still transparent; a tap fades it
        // in.
        unlockConditionText->color = unlockConditionTextColor;
    }
}

void ShopSwordItem::Choose() { MainController::ChooseSword(myType, transform()); }

void ShopSwordItem::GetOnClick() {
    if (!MainModel::hasAds) {
        MainController::GetSword(myType);
        return;
    }
    // The type goes with the request, so the reward can be tied to this sword.
    AdsManager::ShowVideoReward(GameConstant::REWARD_GET_SWORD, myType);
}

}  // namespace game
