/*
 * Shows one of three shop pages at a time, driven by the tab switches. A switch turning on hides
 * the pages and shows its own, and the fish and sword pages then make or refresh their items.
 * Awake wires the switches and the close button; OnEnable relies on that wiring to open the first
 * page.
 */
#include "ui/menu/popup_shop.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "model/main_model.h"
#include "ui/menu/shop_fish_tab.h"
#include "ui/menu/shop_sword_tab.h"

namespace game {

using namespace engine;

void PopupShop::Awake() {
    FitToScreen();
    // The event's bool is ignored: the handlers read isOn themselves and return when their switch
    // is off.
    auto wire = [this](const Ref<Toggle>& toggle, void (PopupShop::*open)(Toggle&)) {
        if (!toggle) return;
        subscriptions.Add(toggle->onValueChanged, [this, toggle, open](bool) {
            if (toggle) (this->*open)(*toggle);
        });
    };
    wire(toggleFish, &PopupShop::TabFishOnClick);
    wire(toggleSword, &PopupShop::TabSwordOnClick);
    wire(togglePackage, &PopupShop::TabPackageOnClick);
    if (closeButton) subscriptions.Add(closeButton->onClick, [this] { CloseOnClick(); });
}

void PopupShop::FitToScreen() {
    if (!contentObject) return;
    // A ratio of 1.33 falls in the range and lowers the top edge by 150; 1.5 or 1.78 falls outside
    // it and leaves the edge at 0. The horizontal offsets are kept.
    const bool narrow = MainModel::aspectRatio >= 1.3f && MainModel::aspectRatio < 1.5f;
    const Vector2 upper = contentObject->offsetMax();
    const Vector2 lower = contentObject->offsetMin();
    contentObject->SetOffsetMax({upper.x, narrow ? -NARROW_TOP_INSET : 0});
    contentObject->SetOffsetMin({lower.x, 0});
}

void PopupShop::OnEnable() {
    HideAllTab();
    if (!toggleFish || !toggleSword) return;
    if (openFishTab)
        OpenFirstTab(*toggleFish, *toggleSword, &PopupShop::TabFishOnClick);
    else
        OpenFirstTab(*toggleSword, *toggleFish, &PopupShop::TabSwordOnClick);
}

// A switch already on raises nothing when set on again, so its page is opened directly.
void PopupShop::OpenFirstTab(Toggle& first, Toggle& other, void (PopupShop::*open)(Toggle&)) {
    if (first.isOn) {
        (this->*open)(first);
        return;
    }
    // Turning the switch on raises its event, and the handler wired in Awake opens the page, so
    // open is not called here as well.
    first.SetIsOn(true);
    other.SetIsOn(false);
}

ShopFishTab* PopupShop::FishTab() const { return tabFish ? tabFish->GetComponent<ShopFishTab>() : nullptr; }
ShopSwordTab* PopupShop::SwordTab() const {
    return tabSword ? tabSword->GetComponent<ShopSwordTab>() : nullptr;
}

void PopupShop::TabFishOnClick(Toggle& toggle) {
    // Opening the sword page turns the fish switch off, which can bring control here. Without this
    // check the fish page would then open over the choice just made.
    if (!toggle.isOn) return;
    if (toggleSword) toggleSword->SetIsOn(false);
    HideAllTab();
    if (!tabFish) return;
    tabFish->SetActive(true);
    if (ShopFishTab* tab = FishTab()) tab->CreateItem();
}

void PopupShop::TabSwordOnClick(Toggle& toggle) {
    if (!toggle.isOn) return;
    if (toggleFish) toggleFish->SetIsOn(false);
    HideAllTab();
    if (!tabSword) return;
    tabSword->SetActive(true);
    if (ShopSwordTab* tab = SwordTab()) tab->CreateItem();
}

void PopupShop::TabPackageOnClick(Toggle& toggle) {
    if (!toggle.isOn) return;
    HideAllTab();
    if (tabPackage) tabPackage->SetActive(true);
}

// Every page is hidden, the package page too: a page left showing would lie under the next one.
void PopupShop::HideAllTab() {
    for (const Ref<GameObject>& tab : {tabFish, tabSword, tabPackage})
        if (tab) tab->SetActive(false);
}

// Works on pages that are still hidden; nothing is shown here.
void PopupShop::InitShopItem() {
    if (ShopFishTab* tab = FishTab()) tab->CreateItem();
    if (ShopSwordTab* tab = SwordTab()) tab->CreateItem();
}

void PopupShop::CloseOnClick() {
    HideAllTab();
    MainController::ClosePopup(PopupType::Shop);
}

}  // namespace game
