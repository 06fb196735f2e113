#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

class ShopFishTab;
class ShopSwordTab;

// The shop popup: a fish page, a sword page and a package page behind three tab switches of one group
// (one is always on). It opens on the fish or the sword page as the menu asked.
class PopupShop : public engine::Component {
public:
    // Which page opens first; the menu's fish and sword shop buttons set it.
    static inline bool openFishTab = true;
    // The content's top inset on a 4:3-like screen, clear of the menu's top bar.
    static constexpr float NARROW_TOP_INSET = 150;

    engine::Ref<engine::Toggle> toggleFish;            // set in the scene
    engine::Ref<engine::Toggle> toggleSword;           // set in the scene
    engine::Ref<engine::Toggle> togglePackage;         // set in the scene
    engine::Ref<engine::GameObject> tabFish;           // set in the scene; carries a ShopFishTab
    engine::Ref<engine::GameObject> tabSword;          // set in the scene; carries a ShopSwordTab
    engine::Ref<engine::GameObject> tabPackage;        // set in the scene
    engine::Ref<engine::GameObject> strokeImage;       // decoration
    engine::Ref<engine::RectTransform> contentObject;  // set in the scene
    engine::Ref<engine::Button> closeButton;           // set in the scene

    void TabFishOnClick(engine::Toggle& toggle);
    void TabSwordOnClick(engine::Toggle& toggle);
    void TabPackageOnClick(engine::Toggle& toggle);
    void HideAllTab();
    static void SetFirstTab(bool value) { openFishTab = value; }
    // Makes the items of both pages, so they exist before the shop first opens.
    void InitShopItem();
    void CloseOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FitToScreen();
    void OpenFirstTab(engine::Toggle& first, engine::Toggle& other, void (PopupShop::*open)(engine::Toggle&));
    ShopFishTab* FishTab() const;
    ShopSwordTab* SwordTab() const;

    engine::Subscriptions subscriptions;
};

}  // namespace game
