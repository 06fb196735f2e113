#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// Builds the shop on a menu canvas: the fish, sword and package pages behind their tab switches, with
// every item of the fish and sword tables made at once (PopupShop::InitShopItem).
class ShopPopupBuilder {
public:
    ShopPopupBuilder() = delete;

    // The popup's root, built inactive; the PopupShop on it opens the page PopupShop::openFishTab names.
    static engine::GameObject& Build(engine::Scene& scene, engine::RectTransform& canvas);
};

}  // namespace game
