#pragma once

#include "engine/object/ref.h"
#include "sim/finger.h"
#include "sim/scene_driver.h"
#include "sim/shop_policy.h"

namespace game {

class MainCanvas;
class PopupManager;

// The main menu (scene 1) as a player meets it between matches: whatever the menu opens by itself is dealt
// with first (the rating prompt is closed, the offline reward claimed), then the shop is visited, then Play
// opens the lobby, which fills and loads the next match by itself.
class MenuDriver : public SceneDriver {
public:
    bool Drives(engine::Scene& scene) const override;
    void Update(engine::Scene& scene, CareerPlay& career) override;

    static constexpr float REACTION_SECONDS = 0.5f;

private:
    // Closes what the menu opened by itself; true while something was there.
    bool DealWithPopups(const PopupManager& popups);

    Finger finger{REACTION_SECONDS};
    ShopPolicy shop;
    engine::Ref<MainCanvas> menu;  // the menu of this visit; gone when the scene changes
    bool playPressed = false;
};

}  // namespace game
