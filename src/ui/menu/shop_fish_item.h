#pragma once

#include <string>

#include "ui/menu/shop_item.h"

namespace game {

// A fish of the shop: its skin swimming in place, name, boost, and a get button priced " 1000" coins or
// "Unlock" for a rewarded ad once the fish is unlocked; tapping an owned fish chooses it.
class ShopFishItem : public ShopItem {
public:
    static constexpr int PRICE = 1000;
    static inline const std::string PRICE_TEXT = " 1000";
    static inline const std::string AD_TEXT = "Unlock";

    engine::Ref<engine::Text> inforText;       // set in the scene
    engine::Ref<engine::Text> priceText;       // set in the scene
    engine::Ref<engine::GameObject> iconAds;   // set in the scene
    engine::Ref<engine::GameObject> iconCoin;  // set in the scene
    bool canBuy = false;

    void Init(int fishType, bool unlocked, bool got) override;
    void GetOnClick() override;
    // Spends PRICE coins on the fish when the player has them; otherwise nothing happens.
    void BuyFish(int fishTypeInt);
    int GetFishType() const { return myType; }

protected:
    void Awake() override;
    void Choose() override;

private:
    void OnGetFish(int fish);
    void ShowPrice();
};

}  // namespace game
