/*
 * Writes the outcome from MainModel::match and notes the time when enabled, then polls each frame
 * for the press that loads restartScene.
 */
#include "ui/match/match_over_notice.h"

#include <string>

#include "engine/input/input.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

void MatchOverNotice::OnEnable() {
    shownAt = static_cast<float>(Time::realtimeSinceStartup());
    if (!resultText) return;
    const std::string outcome =
        MainModel::match.isWin ? "You won!" : "Best rank: #" + std::to_string(MainModel::match.highestRank);
    resultText->text = outcome + "\nPress any key to continue";
}

void MatchOverNotice::OnDisable() { shownAt = -1; }

bool MatchOverNotice::AnyPress() {
    return Input::anyKeyDown() || Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
}

void MatchOverNotice::Update() {
    // Shown at 20.0 with a delay of 1, a press at 20.6 is ignored and one at 21.2 counts.
    if (!shown() || Time::realtimeSinceStartup() - shownAt < restartDelay || !AnyPress()) return;
    // Cleared before the load, so shown() is false for later updates.
    shownAt = -1;
    SceneManager::LoadScene(restartScene);
}

}  // namespace game
