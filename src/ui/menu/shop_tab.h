#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ShopItem;

// A page of the shop: one item per row of its content table, made once from the item template and
// refreshed from the model each time the page opens; the current choice is the one item shown selected.
class ShopTab : public engine::Component {
public:
    engine::Prefab myItem;                       // set in the scene: one item, with a ShopItem
    engine::Ref<engine::RectTransform> content;  // set in the scene: the items' parent, in table order
    float itemSpacing = 380;                     // from one item's left edge to the next one's

    void Init() { CreateItem(); }
    // Makes the items on the first call, then re-reads the unlocked and owned lists into them.
    void CreateItem();
    std::vector<ShopItem*> Items() const;

protected:
    // The table's types in order, the model's lists, and the current choice.
    virtual std::vector<int> Types() const = 0;
    virtual const std::vector<int>& UnlockedList() const = 0;
    virtual const std::vector<int>& GotList() const = 0;
    virtual int Current() const = 0;
    // Every item but `item` loses its selected look.
    void UnselectAllBut(const engine::Transform& item);

    engine::Subscriptions subscriptions;

private:
    void MakeItems();
    void Refresh(ShopItem& item, int type);
};

}  // namespace game
