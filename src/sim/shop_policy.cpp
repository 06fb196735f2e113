#include "sim/shop_policy.h"

#include <climits>

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "model/main_model.h"
#include "sim/finger.h"
#include "sim/scene_driver.h"
#include "ui/menu/main_canvas.h"
#include "ui/menu/popup_shop.h"
#include "ui/menu/shop_fish_item.h"
#include "ui/menu/shop_fish_tab.h"
#include "ui/menu/shop_sword_tab.h"

namespace game {

using namespace engine;

namespace {
Button* GetButton(const ShopItem& item) {
    return Finger::Shown(item.buttonGet ? item.buttonGet->GetComponent<Button>() : nullptr)
               ? item.buttonGet->GetComponent<Button>()
               : nullptr;
}

// Coins the item's get button asks for: 0 when it gives the item, INT_MAX when it cannot be had now.
int PriceOf(const ShopItem& item, bool fish) {
    if (!GetButton(item)) return INT_MAX;
    const auto* fishItem = fish ? dynamic_cast<const ShopFishItem*>(&item) : nullptr;
    if (!fishItem || !fishItem->canBuy) return 0;
    return MainModel::totalCoin >= ShopFishItem::PRICE ? ShopFishItem::PRICE : INT_MAX;
}

ShopTab* PageOf(const Ref<GameObject>& page) {
    ShopTab* tab = page ? page->GetComponent<ShopTab>() : nullptr;
    return Finger::Shown(tab) ? tab : nullptr;
}
}  // namespace

void ShopPolicy::Update(MainCanvas& menu, Finger& finger, CareerPlay& career) {
    PopupShop* shop = menu.myShop.get();
    switch (stage) {
        case Stage::OpenFish:
            if (!shop || finger.Press(menu.fishShopButton.get())) stage = shop ? Stage::Fish : Stage::Done;
            return;
        case Stage::Fish:
            if (ShopTab* page = PageOf(shop->tabFish);
                page && finger.ready() && !ShopPage(*page, true, finger, career))
                if (finger.Press(shop->toggleSword.get())) stage = Stage::Swords;
            return;
        case Stage::Swords:
            if (ShopTab* page = PageOf(shop->tabSword);
                page && finger.ready() && !ShopPage(*page, false, finger, career))
                stage = Stage::Close;
            return;
        case Stage::Close:
            if (finger.Press(shop->closeButton.get())) stage = Stage::Done;
            return;
        case Stage::Done:
            return;
    }
}

bool ShopPolicy::ShopPage(ShopTab& page, bool fish, Finger& finger, CareerPlay& career) {
    ShopItem* cheapest = nullptr;
    int price = INT_MAX;
    ShopItem* best = nullptr;
    for (ShopItem* item : page.Items()) {
        if (const int asked = PriceOf(*item, fish); asked < price) {
            cheapest = item;
            price = asked;
        }
        if (item->myGot) best = item;
    }
    if (cheapest) {
        if (!finger.Press(GetButton(*cheapest))) return false;
        if (cheapest->myGot) career.Bought(fish ? "fish" : "sword", cheapest->myType, price);
        return true;
    }
    return best && !best->selected() && finger.Press(best->itemButton.get());
}

}  // namespace game
