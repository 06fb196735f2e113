#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

// The row of start boosters above Play: item i stands for booster i (magnet, shield, infinite mana). Each is
// taken for a "GET_BOOSTER" rewarded ad and then shows as taken. An item counts as taken while the next
// match holds its booster (MainModel::gotBoost), so coming back to the menu cannot take it twice.
class BoostContainerUI : public engine::Component {
public:
    // Child 1 of an item is its look while available, child 2 its look once taken; it carries a button.
    std::vector<engine::Ref<engine::Transform>> boostItems;
    std::vector<int> gotItem;  // taken since this screen started

    void GetItemOnClick(int itemIndex);
    void OnGetBooster(int booster);
    bool Taken(int itemIndex) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::Subscriptions subscriptions;
};

}  // namespace game
