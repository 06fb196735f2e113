/*
 * Polls the race's count and the held boosters each frame and redraws the text and icons only when
 * either differs from what was last shown.
 */
#include "modes/race_score_display.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "modes/m_start_manager.h"

namespace game {

using namespace engine;

void RaceScoreDisplay::LateUpdate() {
    const int eaten = race ? race->gotRewardAmount : 0;
    // shownEaten starts at -1, so the first frame refreshes even with nothing eaten, which hides
    // the empty slots.
    if (eaten != shownEaten || MainModel::gotBoost.size() != shownBoosters) Refresh();
}

void RaceScoreDisplay::Refresh() {
    shownEaten = race ? race->gotRewardAmount : 0;
    shownBoosters = MainModel::gotBoost.size();
    if (eatenText) eatenText->text = std::to_string(shownEaten);
    const auto& held = MainModel::gotBoost;
    for (size_t i = 0; i < boosterSlots.size(); ++i) {
        Image* slot = boosterSlots[i].get();
        if (!slot) continue;
        // A booster value with no sprite hides its slot instead of reading past the array; a
        // negative one becomes a huge size_t and fails too.
        const bool filled = i < held.size() && static_cast<size_t>(held[i]) < boosterSprites.size();
        slot->gameObject().SetActive(filled);
        if (filled) slot->sprite = boosterSprites[static_cast<size_t>(held[i])];
    }
}

}  // namespace game
