/*
 * Builds a shop page's row of items and keeps the current one marked. The first CreateItem makes
 * the items, and later calls only refresh them; the derived tab supplies the types, the two
 * ownership lists and the current type.
 */
#include "ui/menu/shop_tab.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "model/main_model.h"
#include "ui/menu/shop_item.h"

namespace game {

using namespace engine;

namespace {
bool Contains(const std::vector<int>& list, int type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}
}  // namespace

std::vector<ShopItem*> ShopTab::Items() const {
    std::vector<ShopItem*> items;
    if (!content) return items;
    // Children without a ShopItem are skipped.
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* item = content->GetChild(i).GetComponent<ShopItem>()) items.push_back(item);
    return items;
}

void ShopTab::CreateItem() {
    if (!content) return;
    if (content->childCount() == 0) {
        MakeItems();
        return;
    }
    // Each item keeps the type it was made with, so rows added to the table later get no item
    // here.
    for (ShopItem* item : Items()) Refresh(*item, item->myType);
}

// The items stand side by side in table order; the content is as wide as they are, for its scroll view.
void ShopTab::MakeItems() {
    // Without a template the content stays empty, so the next CreateItem tries again.
    if (!myItem) return;
    const std::vector<int> types = Types();
    for (size_t i = 0; i < types.size(); ++i) {
        GameObject& made = Instantiate(myItem, *content);
        // A template kept inactive still gives visible items.
        made.SetActive(true);
        if (auto* rect = dynamic_cast<RectTransform*>(&made.transform()))
            rect->SetAnchoredPosition({static_cast<float>(i) * itemSpacing, rect->anchoredPosition().y});
        if (auto* item = made.GetComponent<ShopItem>()) Refresh(*item, types[i]);
    }
    const Vector2 size = content->sizeDelta();
    // With a spacing of 200, three items stand at x 0, 200 and 400, and the content is 600 wide.
    content->SetSizeDelta({static_cast<float>(types.size()) * itemSpacing, size.y});
}

void ShopTab::Refresh(ShopItem& item, int type) {
    // unlock_all overrides both lists, but the current item is still decided by Current.
    const bool all = MainModel::unlock_all;
    item.Init(type, all || Contains(UnlockedList(), type), all || Contains(GotList(), type));
    if (type != Current()) return;
    item.MarkSelected();
    UnselectAllBut(item.transform());
}

void ShopTab::UnselectAllBut(const Transform& item) {
    // Compares addresses, so two items of the same type would still be told apart.
    for (ShopItem* other : Items())
        if (&other->transform() != &item) other->Unselect();
}

}  // namespace game
