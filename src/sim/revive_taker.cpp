/*
 * Times how long the revive offer has been active in the hierarchy, and presses its button once
 * the wait is over and the button can be clicked.
 */
#include "sim/revive_taker.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "ui/match/popup_revive.h"

namespace game {

using namespace engine;

ReviveTaker* ReviveTaker::AttachTo(GameObject& holder, Scene& scene) {
    auto offers = scene.FindObjectsOfType<PopupRevive>();
    if (offers.empty()) return nullptr;
    ReviveTaker& taker = holder.AddComponent<ReviveTaker>();
    taker.offer = *offers.front();
    return &taker;
}

// The press goes down and comes up over the button, as a finger's does.
void ReviveTaker::Update() {
    if (!offer || !offer->gameObject().activeInHierarchy()) {
        shownFor = 0;
        return;
    }
    shownFor += Time::deltaTime();
    Button* button = offer->reviveButton.get();
    if (shownFor < reactionSeconds || !button || !button->CanClick()) return;
    // Restarting the count spaces out repeated presses: if the offer stays open, the next one
    // comes a full reaction time later.
    shownFor = 0;
    button->PointerDown();
    button->PointerUp(true);
}

}  // namespace game
