#include "ui/menu/popup_matchmaking.h"

#include <cstdint>

#include "core/main_controller.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "ui/menu/player_infor.h"

namespace game {

using namespace engine;

void PopupMatchmaking::OnEnable() {
    subscriptions.Add(MainController::loadPlayerInforCompleteEvent, [this] { OnPlayerLoaded(); });
    AdsManager::ShowBanner();
    StartCoroutine(FakeProcessLoading());
    FitToScreen();
    loadedPlayerCount = 0;
    MainModel::fakePlayers.clear();
    MainModel::lineUpFromLobby = false;
    const int realPlayer = Random::Range(0, CARD_COUNT);
    for (int i = 0; i < static_cast<int>(players.size()) && i < CARD_COUNT; ++i)
        if (const Ref<PlayerInfor>& card = players[static_cast<size_t>(i)])
            card->InitPlayer(i == realPlayer, MainModel::fishLevelConfig, MainModel::swordConfig);
}

// Leaving the lobby ends its cards' searches with it (they are its children); a later opening starts over.
void PopupMatchmaking::OnDisable() { subscriptions.Clear(); }

void PopupMatchmaking::FitToScreen() {
    if (!playerContainer) return;
    const bool narrow = MainModel::aspectRatio >= 1.3f && MainModel::aspectRatio < 1.5f;
    Vector2 lower = playerContainer->offsetMin();
    Vector2 upper = playerContainer->offsetMax();
    playerContainer->SetOffsetMin({lower.x, narrow ? NARROW_BOTTOM_INSET : 0});
    playerContainer->SetOffsetMax({upper.x, 0});
}

void PopupMatchmaking::OnPlayerLoaded() {
    ++loadedPlayerCount;
    if (loadedPlayerCount != CARD_COUNT) return;
    MainModel::lineUpFromLobby = true;
    LoadNextScene();
}

void PopupMatchmaking::LoadNextScene() {
    if (static_cast<std::int64_t>(MainModel::playTime) < MainModel::minigameDuration) {
        SceneManager::LoadSceneAsync(ARENA_SCENE);
        return;
    }
    MainModel::playTime = 0;
    SceneManager::LoadSceneAsync(BONUS_RACE_SCENE);  // the race loads the arena itself
}

// "MATCHING", then one, two and three dots, a step every 0.3 s, for as long as the lobby is open.
Routine PopupMatchmaking::FakeProcessLoading() {
    loading = LOADING_TEXT;
    for (int dots = 0;; dots = (dots + 1) % 4) {
        if (titleText) titleText->text = loading + std::string(static_cast<size_t>(dots), '.');
        co_await WaitForSecondsRealtime(DOT_SECONDS);
    }
}

}  // namespace game
