#include "ui/match/match_over_notice.h"

#include <string>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

void MatchOverNotice::Awake() {
    subscriptions.Add(GameController::winEvent, [this] { Show(true); });
    subscriptions.Add(GameController::playerDeadEvent, [this] { Show(false); });
}

void MatchOverNotice::Start() {
    if (panel && !shown()) panel->SetActive(false);
}

void MatchOverNotice::OnDestroy() { subscriptions.Clear(); }

// Only first place counts as a win, and only for a fish that lived to the end of the clock.
void MatchOverNotice::Show(bool survived) {
    if (shown()) return;
    shownAt = Time::realtimeSinceStartup();
    Time::SetTimeScale(0);  // the match stands still behind the notice: its last frame, not a running clock
    GameController::UpdateHighestRank();
    MainModel::match.isWin = survived && MainModel::match.highestRank == 1;
    SoundManager::StopMusic();
    SoundManager::PlaySound(MainModel::match.isWin ? GameConstant::AUDIO_MUSIC_WIN
                                                   : GameConstant::AUDIO_MUSIC_LOSE);
    if (resultText) {
        std::string rank = "Best rank: #" + std::to_string(MainModel::match.highestRank);
        std::string outcome = MainModel::match.isWin
                                  ? "You won!"
                                  : (survived ? "Time's up! " : "Your fish was caught! ") + rank;
        resultText->text = outcome + "\nPress any key to play again";
    }
    if (panel) panel->SetActive(true);
}

bool MatchOverNotice::AnyPress() {
    return Input::anyKeyDown() || Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
}

void MatchOverNotice::Update() {
    if (!shown() || Time::realtimeSinceStartup() - shownAt < restartDelay || !AnyPress()) return;
    shownAt = -1;
    Time::SetTimeScale(1);
    SceneManager::LoadScene(restartScene);
}

}  // namespace game
