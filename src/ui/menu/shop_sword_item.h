#pragma once

#include <string>

#include "ui/menu/shop_item.h"

namespace game {

// A sword of the shop: its first-level blade, name, and while it is still locked the heads it takes;
// unlocked it is granted for a rewarded ad, and tapping an owned sword chooses it.
class ShopSwordItem : public ShopItem {
public:
    void Init(int swordType, bool unlocked, bool got) override;
    void GetOnClick() override;
    int GetSwordType() const { return myType; }

    // The hint of a locked sword: "Collect N heads \n to unlock!".
    static std::string UnlockCondition(int heads);

protected:
    void Awake() override;
    void Choose() override;

private:
    void OnGetSword(int sword);
};

}  // namespace game
