#include "core/gameplay_manager.h"

#include <algorithm>
#include <vector>

#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "core/object_jail.h"
#include "core/player.h"
#include "core/pointer_manager.h"
#include "engine/object/scene.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"

using namespace engine;

namespace game {

namespace {

using K = GameConstant;

// A point drawn uniformly over the whole arena.
Vector3 RandomArenaPoint() {
    float x = Random::Range(-K::X_BORDER, K::X_BORDER);
    float y = Random::Range(-K::Y_BORDER, K::Y_BORDER);
    return {x, y, 0};
}

// One element drawn uniformly; `items` must not be empty.
template <class T>
const T& PickUniform(const std::vector<T>& items) {
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// Every match starts from a fresh match state at the normal game speed, whatever the last scene left
// (a finished match stands still behind its notice; a fish may have died in slow motion).
void GameplayManager::Awake() {
    MainModel::match = {};
    Time::SetTimeScale(MainModel::match.currentTimeScale);
}

void GameplayManager::Start() {
    MainModel::sessionTime = sessionTime;
    hasBoss = treasureKeyGot = hasGirl = isTut = false;
    GameController::UpdateSessionTime(sessionTime);

    MainModel::FindNextReward();
    MainModel::FindNextBossSkin();
    MainModel::FindNextLevelSkin();
    stupidFishCounter = 0;
    MainModel::GetDifficultLevelByWin();

    if (pointerManager) pointerManager->gameObject().SetActive(false);
    // The tutorial starts the match itself once its last step is done.
    if (MainModel::tutorialDone) StartMatch(false);

    subscriptions.Add(GameController::manaPointEatenEvent, [this](GameObject& o) { OnManaPointEaten(o); });
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int s) { OnTutorialStepComplete(s); });
    subscriptions.Add(GameController::playerOnTopEvent, [this] { OnPlayerTop(); });
    subscriptions.Add(GameController::spawnBossEvent, [this] { OnSpawnBoss(); });
    subscriptions.Add(GameController::bossKilledEvent, [this] { OnBossKilled(); });
    subscriptions.Add(GameController::stopGameEvent, [this] { OnGameStop(); });
    subscriptions.Add(GameController::updateKeyTreasureEvent, [this](int v) { OnTreasureKeyGot(v); });
}

void GameplayManager::OnDestroy() { subscriptions.Clear(); }

void GameplayManager::StartMatch(bool isTutorial) {
    StartCoroutine(CountDown());
    StartCoroutine(SpawnEnemies(isTutorial));
    StartCoroutine(ScheduleSpawnTreasureKey());
    SoundManager::PlaySound(K::AUDIO_MUSIC_INGAME, true, true);
    SoundManager::PlaySound(K::AUDIO_MUSIC_BACKGROUND, true, true);
}

// The first tick comes in the start frame, so the clock shows length - 1 at once and the match ends
// `sessionTime` seconds after the start.
Routine GameplayManager::CountDown() {
    while (sessionTime > 0) {
        --sessionTime;
        GameController::UpdateSessionTime(sessionTime);
        co_await WaitForSeconds(1);
    }
    // A player dead when the clock runs out may still be revived: the match then ends as the fish is back
    // (it must not swim on at 00:00). A death that stays final ends the match through the HUD instead.
    auto playerDown = [this] { return PlayerFish() && PlayerFish()->IsDead(); };
    if (playerDown()) co_await WaitWhile(playerDown);
    EndGame();
}

Routine GameplayManager::SpawnEnemies(bool isTutorial) {
    isTut = isTutorial;
    std::int64_t quota = PassiveQuota(isTutorial);
    for (int i = 0; i < fakePlayerAmount; ++i) {
        SpawnEnemy(quota);
        co_await NextFrame();
    }
    co_await NextFrame();
    for (int i = 0; i < MANA_POINT_AMOUNT; ++i) {
        SpawnManaPoint();
        co_await NextFrame();
    }
    GameController::SpawnEnemiesComplete();
}

// Players who keep losing meet a few passive bots; the tutorial always has its own share of them.
std::int64_t GameplayManager::PassiveQuota(bool isTutorial) const {
    if (isTutorial) return MainModel::stupidFishTut;
    bool losingStreak = !MainModel::lastGameWin && MainModel::loseCounter >= MainModel::loseTimeActiveStupid;
    return losingStreak ? MainModel::stupidFishAmount : 0;
}

void GameplayManager::SpawnEnemy(std::int64_t passiveQuota) {
    GameObject& bot = Instantiate(enemyPrefab, MainModel::RandomPosOutOfView(), 0, objectFishLayer.get());
    if (passiveQuota <= 0 || stupidFishCounter >= passiveQuota) return;
    if (auto* ai = bot.GetComponent<EnemyAI>()) ai->canChangeActionRatio = 0;
    ++stupidFishCounter;
}

void GameplayManager::SpawnManaPoint() {
    GameObject& point = Instantiate(pointPrefabs, transform());
    point.transform().SetPosition(RandomArenaPoint());
}

void GameplayManager::RespawnManaPoint(GameObject& eatenObject) {
    eatenObject.transform().SetPosition(RandomArenaPoint());
    eatenObject.SetActive(true);
}

Routine GameplayManager::ScheduleSpawnTreasureKey() {
    for (int i = 0; i < TREASURE_KEY_ATTEMPTS; ++i) {
        co_await WaitForSeconds(TREASURE_KEY_INTERVAL);
        SpawnTreasureKey();
    }
}

void GameplayManager::SpawnTreasureKey() {
    if (treasureKeyGot || !treasureKeyStartPos) return;
    auto x = static_cast<float>(Random::Range(-TREASURE_KEY_X_RANGE, TREASURE_KEY_X_RANGE));
    treasureKeyStartPos->SetPosition({x, treasureKeyStartPos->position().y, 0});
    Instantiate(treasureKeyPrefab, treasureKeyStartPos->position(), 0, nullptr);
}

void GameplayManager::OnTreasureKeyGot(int value) {
    if (value > 0) treasureKeyGot = true;
}

void GameplayManager::OnPlayerTop() {
    if (!hasGirl) StartCoroutine(SpawnGirlRoutine());
    bool bossTime = sessionTime < MainModel::sessionTime - bossSessionTimeCondition;
    if (!bossTime || hasBoss || !PlayerAlive()) return;
    hasBoss = true;
    SoundManager::PlaySound(K::AUDIO_BOSS_APPEAR, true, false);
    GameController::BossComing();
}

void GameplayManager::OnSpawnBoss() {
    SoundManager::StopSound(K::AUDIO_BOSS_APPEAR);
    if (bossPrefabs.empty()) return;
    Instantiate(PickUniform(bossPrefabs), MainModel::RandomPosOutOfView(), 0, objectFishLayer.get());
}

void GameplayManager::OnBossKilled() { StartCoroutine(SpawnBossCountdown()); }

Routine GameplayManager::SpawnBossCountdown() {
    co_await WaitForSeconds(spawnBossDuration);
    hasBoss = false;
}

Routine GameplayManager::SpawnGirlRoutine() {
    hasGirl = true;
    co_await WaitForSeconds(GIRL_DELAY);
    SpawnGirl();
}

// Drawing among the skins not yet owned is the same as redrawing while the skin is owned.
void GameplayManager::SpawnGirl() {
    std::vector<int> missing;
    for (int skin = 1; skin <= MainModel::girlBossAmount; ++skin)
        if (std::find(MainModel::gotBosses.begin(), MainModel::gotBosses.end(), skin) ==
            MainModel::gotBosses.end())
            missing.push_back(skin);
    if (missing.empty() || !objectJail) return;
    int bossSkin = PickUniform(missing);

    auto x = static_cast<float>(Random::Range(-GIRL_X_RANGE, GIRL_X_RANGE));
    objectJail->transform().SetLocalPosition({x, GIRL_Y, 0});
    objectJail->gameObject().SetActive(true);
    objectJail->Init(bossSkin);
    if (!pointerManager) return;
    pointerManager->gameObject().SetActive(true);
    pointerManager->Show(objectJail->transform().position());
}

// The tutorial shows the player's fish after its first step and hands over to a real match after its last.
void GameplayManager::OnTutorialStepComplete(int stepCompleted) {
    if (stepCompleted == 0) {
        if (player) player->gameObject().SetActive(true);
    } else if (stepCompleted == 6) {
        StartMatch(true);
        // The model follows the stored flag at once: the next arena reads it as it builds, and must not start
        // with a hidden player's fish waiting for a tutorial that removes itself. The profile is written at
        // once too, so a player who closes the game during the match after it is not taught again.
        PlayerPrefController::SetTutorialDone();
        PlayerPrefs::Save();
        MainModel::tutorialDone = MainModel::firstMove = MainModel::firstSlide = true;
    }
}

void GameplayManager::EndGame() {
    if (!PlayerAlive()) return;
    if (fishContainer) fishContainer->SetActive(false);
    // The boosters bought for this match are spent.
    MainModel::gotBoost.clear();
    GameController::Win();
    if (isTut) TrackingManager::WinTutorial();
}

void GameplayManager::OnGameStop() {
    if (fishContainer) Destroy(*fishContainer);
}

Fish* GameplayManager::PlayerFish() const { return player ? player->GetComponent<Fish>() : nullptr; }

bool GameplayManager::PlayerAlive() const {
    Fish* fish = PlayerFish();
    return fish && !fish->IsDead();
}

}  // namespace game
