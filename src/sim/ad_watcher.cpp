#include "sim/ad_watcher.h"

#include <vector>

#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "sdk/ad_card.h"

namespace game {

using namespace engine;

namespace {

// A rewarded ad is done once it has paid; any other once it may be closed.
bool Done(const sdk::AdCard& card) {
    return card.format() == sdk::AdFormat::Rewarded ? card.rewardPaid() : card.closable();
}

}  // namespace

void AdWatcher::Update() {
    // Ad cards live on the overlay canvas, in the scene kept across loads.
    const std::vector<sdk::AdCard*> cards = SceneManager::persistentScene().FindObjectsOfType<sdk::AdCard>();
    sdk::AdCard* card = cards.empty() ? nullptr : cards.front();
    if (!card || !Done(*card)) {
        doneFor = 0;
        return;
    }
    doneFor += Time::unscaledDeltaTime();
    if (doneFor < reactionSeconds) return;
    doneFor = 0;
    card->Close();
}

}  // namespace game
