#pragma once

#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "model/fish_level_config.h"
#include "model/sword_config.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class TreasureItem;

// The treasure chest at the end of a match with three keys: a grid of closed boxes, each opened by one key.
// One box holds the prize fish, one the prize sword, every other a handful of heads. Out of keys, three
// more come for a rewarded ad ("GET_KEY_TREASURE") while boxes are left; leaving shows the results.
class PopupTreasure : public engine::Component {
public:
    // Gift codes: what a box holds.
    static constexpr int GIFT_FISH = 1;
    static constexpr int GIFT_SWORD = 2;
    static constexpr int GIFT_HEADS = 3;
    static constexpr int GIFT_COINS = 4;  // never drawn by the chest

    std::vector<engine::Ref<TreasureItem>> items;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> getKeyButton;
    // One icon per key held, all in one row.
    std::vector<engine::Ref<engine::Image>> keys;
    engine::Ref<engine::SkeletonGraphic> fishSkeleton;
    engine::Ref<engine::SkeletonGraphic> swordSkeleton;
    engine::Ref<engine::SkeletonGraphic> fishRewardSkeleton;
    engine::Ref<engine::SkeletonGraphic> swordRewardSkeleton;
    engine::Ref<engine::GameObject> fishClaimedAnim;
    engine::Ref<engine::GameObject> swordClaimedAnim;

    std::vector<int> gifts;  // the codes not drawn yet, one per closed box
    bool canGetAds = true;
    int openTime = 0;
    std::optional<FishConfig> prizeFish;
    std::optional<Sword> prizeSword;

    // The codes of a chest of `boxes` boxes: the fish, the sword, then heads for the rest.
    static std::vector<int> GiftsFor(int boxes);
    void ResetUI();
    void OnUpdateKey();
    void ItemOnClick(TreasureItem* box);
    void OpenHead(TreasureItem& box);
    void OpenCoin(TreasureItem& box);
    void GetKeyOnclick();
    void OnBackButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetSkins();
    void OnOpenChestSkin(bool isFish, TreasureItem& box);
    void Claimed(engine::GameObject* flourish);

    engine::Subscriptions subscriptions;
};

}  // namespace game
