#include "ui/match/rank_display_manager.h"

#include <algorithm>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/player.h"
#include "engine/object/scene.h"
#include "model/main_model.h"
#include "ui/match/rank_display.h"

using namespace engine;

namespace game {

namespace {

// Ascending by points. A fish that no longer exists counts as less than any present one (the fish's own
// comparison) and equal to another missing one, so the order stays a strict weak ordering.
bool FewerPoints(const Ref<Fish>& a, const Ref<Fish>& b) {
    if (!a) return static_cast<bool>(b);
    if (!b) return false;
    return a->CompareTo(b.get()) < 0;
}

}  // namespace

void RankDisplayManager::Start() {
    playerHighestRank = LAST_PLACE;
    std::vector<Player*> players = gameObject().scene().FindObjectsOfType<Player>();
    player = players.empty() ? nullptr : players.front();
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int s) { OnTutorialStepComplete(s); });
    subscriptions.Add(GameController::updateHighestRankEvent, [this] { OnUpdateHighestRank(); });
    // During the tutorial the board keeps its designed look and is never reordered.
    if (!MainModel::tutorialDone) return;
    GoLive();
}

// The board shows the line-up, then ranks the fish live once they are all in the arena.
void RankDisplayManager::GoLive() {
    FillFromFakePlayers();
    subscriptions.Add(GameController::spawnEnemiesCompleteEvent, [this] { OnSpawnEnemiesComplete(); });
}

void RankDisplayManager::OnDestroy() {
    subscriptions.Clear();
    pointUpdates.Disconnect();
}

// The lobby's line-up, best points first so that the row numbers agree with the points shown (the lobby
// itself is in no order); equal points keep their lobby order.
void RankDisplayManager::FillFromFakePlayers() {
    std::vector<const FakePlayer*> lineUp;
    for (const FakePlayer& bot : MainModel::fakePlayers) lineUp.push_back(&bot);
    std::stable_sort(lineUp.begin(), lineUp.end(), [](const FakePlayer* a, const FakePlayer* b) {
        return a->fakePlayerPoint > b->fakePlayerPoint;
    });
    size_t rows = std::min(rankDisplays.size(), lineUp.size());
    for (size_t i = 0; i < rows; ++i)
        if (rankDisplays[i])
            rankDisplays[i]->UpdateContent(lineUp[i]->fakePlayerName, lineUp[i]->fakePlayerPoint);
}

// The match after the tutorial's last step is ranked like any other (and its best rank reaches the results).
void RankDisplayManager::OnTutorialStepComplete(int stepCompleted) {
    if (stepCompleted == 6) GoLive();
}

void RankDisplayManager::OnUpdateHighestRank() { MainModel::match.highestRank = playerHighestRank; }

void RankDisplayManager::OnSpawnEnemiesComplete() {
    myFishes.clear();
    for (Fish* fish : gameObject().scene().FindObjectsOfType<Fish>()) myFishes.emplace_back(fish);
    ShowPlayerRowUnsorted();
    pointUpdates = GameController::updatePointEvent.Add(
        [this](const std::string& fishName, int point) { OnPointUpdate(fishName, point); });
}

void RankDisplayManager::OnPointUpdate(const std::string& /*fishName*/, int /*point*/) { UpdateBoard(); }

void RankDisplayManager::UpdateBoard() {
    // Equal points end up in no defined order between themselves.
    std::sort(myFishes.begin(), myFishes.end(), FewerPoints);
    UpdateRows();
    UpdatePlayerRanks();
    UpdatePlayerHighestRank();
    CheckPlayerOnTop();
    UpdatePlayerRow();
}

void RankDisplayManager::UpdateRows() {
    size_t rows = std::min(rankDisplays.size(), myFishes.size());
    for (size_t i = 0; i < rows; ++i) {
        Fish* fish = myFishes[myFishes.size() - 1 - i].get();
        if (fish && rankDisplays[i]) rankDisplays[i]->UpdateContent(fish->myName, fish->myPoint);
    }
}

// The fish with most points gets rank 1, the one with fewest the count of fish (10 in a match).
void RankDisplayManager::UpdatePlayerRanks() {
    int count = static_cast<int>(myFishes.size());
    for (int p = 0; p < count; ++p)
        if (Fish* fish = myFishes[static_cast<size_t>(p)].get())
            GameController::UpdatePlayerRank(*fish, count - p);
}

// A player without points holds no rank yet, however the ties fall.
void RankDisplayManager::UpdatePlayerHighestRank() {
    int count = static_cast<int>(myFishes.size());
    for (int p = 0; p < count; ++p) {
        Fish* fish = myFishes[static_cast<size_t>(p)].get();
        if (!fish || !IsPlayerFish(*fish)) continue;
        if (fish->myPoint > 0) playerHighestRank = std::min(playerHighestRank, count - p);
        return;
    }
}

void RankDisplayManager::CheckPlayerOnTop() {
    if (myFishes.empty()) return;
    Fish* leader = myFishes.back().get();
    if (leader && IsPlayerFish(*leader) && leader->myPoint >= bossPointCondition)
        GameController::PlayerOnTop();
}

bool RankDisplayManager::IsPlayerFish(const Fish& fish) const {
    return player && &fish.gameObject() == &player->gameObject();
}

void RankDisplayManager::UpdatePlayerRow() {
    const int count = static_cast<int>(myFishes.size());
    for (int p = 0; p < count; ++p) {
        const Fish* fish = myFishes[static_cast<size_t>(p)].get();
        if (fish && IsPlayerFish(*fish)) {
            ShowPlayerRow(*fish, count - p);
            return;
        }
    }
}

void RankDisplayManager::ShowPlayerRowUnsorted() {
    const Fish* own = nullptr;
    for (const Ref<Fish>& fish : myFishes)
        if (fish && IsPlayerFish(*fish)) own = fish.get();
    if (!own) return;
    int ahead = 0;
    for (const Ref<Fish>& fish : myFishes)
        if (fish && fish->myPoint > own->myPoint) ++ahead;
    ShowPlayerRow(*own, ahead + 1);
}

void RankDisplayManager::ShowPlayerRow(const Fish& fish, int rank) {
    if (!playerRow) return;
    const bool onBoard = rank <= static_cast<int>(rankDisplays.size());
    playerRow->gameObject().SetActive(!onBoard);
    if (onBoard) return;
    playerRow->UpdateContent(fish.myName, fish.myPoint);
    playerRow->UpdateRank(rank);
}

}  // namespace game
