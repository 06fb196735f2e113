#pragma once

#include "ui/menu/shop_tab.h"

namespace game {

// The shop's fish page: every fish of the table; choosing one moves the selection to it.
class ShopFishTab : public ShopTab {
protected:
    void Awake() override;
    std::vector<int> Types() const override;
    const std::vector<int>& UnlockedList() const override;
    const std::vector<int>& GotList() const override;
    int Current() const override;

private:
    void OnChooseFish(int fishChoosen, engine::Transform& item);
};

}  // namespace game
