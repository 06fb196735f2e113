#pragma once

#include "engine/object/ref.h"
#include "sim/finger.h"

namespace game {

class IngameCanvas;
class PopupGetBoss;
class PopupLose;
class PopupTreasure;

// Takes the end of a match as a player who wants everything it offers does, through the popups' own
// buttons: the freed boss's offer is claimed (its ad is asked for) and closed once it can be; the treasure
// chest's boxes are opened one key each until the chest shows its way back, which is taken; the results
// are watched until their tracks have counted up, the double heads are taken when offered (given at once,
// ads being off), the unlock popup's take-all is pressed and the popup closed, and Home leads to the menu.
class EndChainTaker {
public:
    // Seconds the results are watched, after they open and after each press, before the next press: their
    // counters run 2.5 s and the unlock popup follows them.
    static constexpr float RESULTS_SETTLE_SECONDS = 3.5f;
    static constexpr float REACTION_SECONDS = 0.5f;

    // One press at most a frame, on the popups of the match's screen `hud`.
    void Update(const IngameCanvas& hud);

private:
    // Each takes its popup when it shows (null when it does not) and says whether it did.
    bool TakeBossOffer(PopupGetBoss* offer);
    bool OpenChest(PopupTreasure* chest);
    bool TakeUnlocks(PopupLose& results);
    void LeaveResults(PopupLose& results);

    Finger finger{REACTION_SECONDS};
    Finger watcher{RESULTS_SETTLE_SECONDS};
    engine::Ref<PopupLose> watched;  // the results being watched; they start the watch when they open
    bool bossClaimed = false;
};

}  // namespace game
