/*
 * Looks at the popups each frame in a fixed order: boss offer, chest, then results with their
 * unlock popup. The first one showing takes the frame. Two timers pace it: `finger` spaces the
 * presses, while `watcher` holds back only the presses that leave the results.
 */
#include "sim/end_chain_taker.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/popup_get_boss.h"
#include "ui/match/popup_lose.h"
#include "ui/match/popup_unlock_skin.h"
#include "ui/menu/popup_treasure.h"
#include "ui/menu/treasure_item.h"

namespace game {

using namespace engine;

namespace {
// The popup of type T in `popup` (on it or on a child) when it shows.
template <class T>
T* ShownIn(const Ref<GameObject>& popup) {
    T* found = popup ? popup->GetComponentInChildren<T>() : nullptr;
    return Finger::Shown(found) ? found : nullptr;
}

// The unlock popup stands in front at full size while it presents; it shrinks away when closed.
bool Presenting(const PopupUnlockSkin* unlock) {
    // An active popup below full size is still growing or shrinking, so it does not count as
    // presenting.
    return Finger::Shown(unlock) && unlock->transform().localScale().x >= 1;
}
}  // namespace

void EndChainTaker::Update(const IngameCanvas& hud) {
    finger.Tick();
    watcher.Tick();
    if (TakeBossOffer(ShownIn<PopupGetBoss>(hud.popupGetBoss)) ||
        OpenChest(ShownIn<PopupTreasure>(hud.popupTreasure)))
        return;
    PopupLose* results = ShownIn<PopupLose>(hud.popupLose);
    if (!results) return;
    // Only a different results popup restarts the watch; doing it every frame would keep the
    // watcher from ever being ready.
    if (watched.get() != results) {
        watched = *results;
        watcher.Wait();
    }
    if (TakeUnlocks(*results)) return;
    LeaveResults(*results);
}

bool EndChainTaker::TakeBossOffer(PopupGetBoss* offer) {
    if (!offer) {
        bossClaimed = false;
        return false;
    }
    if (!bossClaimed) {
        // Stays false until a press lands, so the claim is retried each frame and closing is tried
        // only afterwards.
        bossClaimed = finger.Press(offer->getButton.get());
        return true;
    }
    if (offer->closeButton) finger.Press(offer->closeButton->GetComponent<Button>());
    return true;
}

bool EndChainTaker::OpenChest(PopupTreasure* chest) {
    if (!chest) return false;
    if (finger.Press(chest->backButton.get())) return true;
    // Without a key no box is tried, but the chest still holds the frame until its back button can
    // be clicked.
    if (MainModel::keyTreasure <= 0) return true;
    for (const Ref<TreasureItem>& box : chest->items)
        if (box && box->button && box->button->CanClick()) {
            finger.Press(box->button.get());
            break;
        }
    return true;
}

bool EndChainTaker::TakeUnlocks(PopupLose& results) {
    PopupUnlockSkin* unlock = results.popupGetSkinContainer.get();
    if (!Presenting(unlock)) return false;
    // Close is pressed only when the take-all button refuses. During the reaction time both
    // refuse, and the next frame tries again.
    if (!finger.Press(unlock->getSkinButton.get()) && finger.Press(unlock->closeButton.get())) watcher.Wait();
    return true;
}

void EndChainTaker::LeaveResults(PopupLose& results) {
    if (!watcher.ready()) return;
    if (finger.Press(results.x2Button.get())) {
        watcher.Wait();
        return;
    }
    // Reached when the double cannot be pressed, either because it is not on offer or because it
    // was already taken and the new watch is over.
    finger.Press(results.homeButton.get());
}

}  // namespace game
