/*
 * Takes one shopping step per call of Update, driven by a stage that moves on only after a press
 * lands or a page has nothing left. OnPage holds a stage back until its page shows and the finger
 * is ready, then ShopPage chooses what to press. The stage is the only state kept between calls:
 * the item to get is worked out afresh from the page, so coins and ownership changed by the last
 * press count at once.
 */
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
// Null covers both a missing button and one that is not shown, so callers need a single test.
Button* GetButton(const ShopItem& item) {
    return Finger::Shown(item.buttonGet ? item.buttonGet->GetComponent<Button>() : nullptr)
               ? item.buttonGet->GetComponent<Button>()
               : nullptr;
}

// Coins the item's get button asks for: 0 when it gives the item, INT_MAX when it cannot be had now.
int PriceOf(const ShopItem& item, bool fish) {
    // ShopPage starts its search at INT_MAX and needs a lower price, so an item priced INT_MAX is
    // never picked.
    if (!GetButton(item)) return INT_MAX;
    const auto* fishItem = fish ? dynamic_cast<const ShopFishItem*>(&item) : nullptr;
    if (!fishItem || !fishItem->canBuy) return 0;
    return MainModel::totalCoin >= ShopFishItem::PRICE ? ShopFishItem::PRICE : INT_MAX;
}

}  // namespace

// A menu without a shop has nothing to buy from: the visit is over at once.
void ShopPolicy::Update(MainCanvas& menu, Finger& finger, CareerPlay& career) {
    PopupShop* shop = menu.myShop.get();
    if (!shop) stage = Stage::Done;
    switch (stage) {
        case Stage::OpenFish:
            if (finger.Press(menu.fishShopButton.get())) stage = Stage::Fish;
            return;
        case Stage::Fish:
            // The toggle is pressed only after the page is finished; if that press fails, the
            // stage stays and the page is looked at again on the next call.
            if (OnPage(shop->tabFish, true, finger, career) && finger.Press(shop->toggleSword.get()))
                stage = Stage::Swords;
            return;
        case Stage::Swords:
            if (OnPage(shop->tabSword, false, finger, career)) stage = Stage::Close;
            return;
        case Stage::Close:
            if (finger.Press(shop->closeButton.get())) stage = Stage::Done;
            return;
        case Stage::Done:
            return;
    }
}

bool ShopPolicy::OnPage(const Ref<GameObject>& page, bool fish, Finger& finger, CareerPlay& career) {
    ShopTab* tab = page ? page->GetComponent<ShopTab>() : nullptr;
    // False here means "not finished yet", so a page still hidden or a busy finger makes the stage
    // wait instead of skipping the page.
    if (!Finger::Shown(tab) || !finger.ready()) return false;
    return !ShopPage(*tab, fish, finger, career);
}

bool ShopPolicy::ShopPage(ShopTab& page, bool fish, Finger& finger, CareerPlay& career) {
    ShopItem* cheapest = nullptr;
    int price = INT_MAX;
    ShopItem* best = nullptr;
    for (ShopItem* item : page.Items()) {
        // Strictly less keeps the first of equal prices, and a free item (0) goes before a priced
        // one, so coins are spent only when nothing free is left.
        if (const int asked = PriceOf(*item, fish); asked < price) {
            cheapest = item;
            price = asked;
        }
        // Each owned item replaces the one before, which leaves the last owned in page order.
        if (item->myGot) best = item;
    }
    if (cheapest) {
        // A refused press reports nothing left to do, so the visit moves on.
        if (!finger.Press(GetButton(*cheapest))) return false;
        // Ownership is read again after the press, so the career hears only of items really handed
        // over.
        if (cheapest->myGot) career.Bought(fish ? "fish" : "sword", cheapest->myType, price);
        return true;
    }
    return best && !best->selected() && finger.Press(best->itemButton.get());
}

}  // namespace game
