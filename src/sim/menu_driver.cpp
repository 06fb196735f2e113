/*
 * Plays one visit to the main menu in order: find the canvas, clear popups, let the shop policy
 * finish, then press Play. The canvas reference marks the visit, so once it is lost the next
 * Update looks for the menu again and starts the whole sequence over.
 */
#include "sim/menu_driver.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "scenes/menu_scene.h"
#include "ui/menu/main_canvas.h"
#include "ui/menu/popup_manager.h"
#include "ui/menu/popup_offline_reward.h"
#include "ui/menu/popup_rating.h"

namespace game {

using namespace engine;

namespace {
// The popup of type T on `popup` when it shows.
template <class T>
T* ShownOn(const Ref<GameObject>& popup) {
    T* found = popup ? popup->GetComponent<T>() : nullptr;
    return Finger::Shown(found) ? found : nullptr;
}
}  // namespace

bool MenuDriver::Drives(Scene& scene) const { return scene.buildIndex() == MenuScene::BUILD_INDEX; }

void MenuDriver::Update(Scene& scene, CareerPlay& career) {
    finger.Tick();
    if (!menu) {
        for (MainCanvas* canvas : scene.FindObjectsOfType<MainCanvas>())
            if (canvas->popupManager) menu = *canvas;
        if (!menu) return;
        shop.Reset();
        playPressed = false;
        finger.Wait();
    }
    // Once Play is pressed nothing more is touched until the menu reference empties, so a popup
    // that opens after that is left alone.
    if (playPressed || DealWithPopups(*menu->popupManager)) return;
    if (!shop.done()) {
        shop.Update(*menu, finger, career);
        return;
    }
    Button* play = menu->playButton.get();
    if (!finger.ready() || !play || !play->CanClick()) return;
    // Told before the press, so the career has seeded the match by the time Play's handlers run.
    career.MatchStarting();
    playPressed = finger.Press(play);
}

bool MenuDriver::DealWithPopups(const PopupManager& popups) {
    if (PopupRating* rating = ShownOn<PopupRating>(popups.myRateGame)) {
        finger.Press(rating->closeButton.get());
        return true;
    }
    if (PopupOfflineReward* reward = ShownOn<PopupOfflineReward>(popups.myOfflineReward)) {
        finger.Press(reward->claimBtt.get());
        return true;
    }
    return false;
}

}  // namespace game
