#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Fish;
class ObjectJail;
class Player;
class PointerManager;

// Runs one arena match: the clock, the bots and mana points, the three treasure-key attempts, the boss and
// the caged boss, and the win when the clock runs out with the player alive. One per arena scene; it
// talks to the rest of the game through GameController and MainModel only.
class GameplayManager final : public engine::Component {
public:
    // Number of mana points kept in the arena for the whole match.
    static constexpr int MANA_POINT_AMOUNT = 50;
    // Seconds between the start and each of the three key attempts.
    static constexpr float TREASURE_KEY_INTERVAL = 25;
    static constexpr int TREASURE_KEY_ATTEMPTS = 3;
    // A key rises from x in [-TREASURE_KEY_X_RANGE, TREASURE_KEY_X_RANGE).
    static constexpr int TREASURE_KEY_X_RANGE = 6300;
    // Seconds from the first lead of the player to the cage's appearance.
    static constexpr float GIRL_DELAY = 10;
    // The cage stands at y = GIRL_Y with x in [-GIRL_X_RANGE, GIRL_X_RANGE).
    static constexpr float GIRL_Y = -3300;
    static constexpr int GIRL_X_RANGE = 5500;

    // Scene values and objects, set by the arena builder; a missing object is skipped where it is used.
    engine::Prefab enemyPrefab;
    engine::Prefab treasureKeyPrefab;
    engine::Ref<engine::Transform> treasureKeyStartPos;  // its y is where keys start
    engine::Ref<engine::GameObject> fishContainer;       // parent of every actor of the match
    engine::Ref<engine::Transform> objectFishLayer;      // parent of bots and bosses
    int fakePlayerAmount = 9;
    engine::Ref<Player> player;
    int bossSessionTimeCondition = 15;  // seconds of play before a boss may come
    std::vector<engine::Prefab> bossPrefabs;
    float spawnBossDuration = 15;  // seconds after a boss kill before the next may come
    int sessionTime = 90;          // the match length, then the remaining seconds
    engine::Ref<ObjectJail> objectJail;
    engine::Ref<PointerManager> pointerManager;  // may be absent
    engine::Prefab pointPrefabs;                 // the mana point

    // Match state.
    bool hasBoss = false;  // a boss is announced or alive, or the cool-down after a kill runs
    bool treasureKeyGot = false;
    int stupidFishCounter = 0;  // bots made passive so far
    bool hasGirl = false;       // the caged-boss routine has started
    bool isTut = false;

    // Creates one mana point under this object at a random arena point.
    void SpawnManaPoint();
    // Moves an eaten (hidden) mana point to a new random arena point and shows it again.
    void RespawnManaPoint(engine::GameObject& eatenObject);
    // Creates a treasure key at a random x on the start point's line; nothing once a key was collected.
    void SpawnTreasureKey();
    // Places the cage with a boss skin the player does not own; nothing when every skin is owned.
    void SpawnGirl();
    // The clock ran out: the player wins when alive (the loss runs through the player's death instead).
    void EndGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CountDown();
    engine::Routine SpawnEnemies(bool isTutorial);
    engine::Routine ScheduleSpawnTreasureKey();
    engine::Routine SpawnBossCountdown();
    engine::Routine SpawnGirlRoutine();

    void OnManaPointEaten(engine::GameObject& eatenObject) { RespawnManaPoint(eatenObject); }
    void OnTutorialStepComplete(int stepCompleted);
    void OnPlayerTop();
    void OnSpawnBoss();
    void OnBossKilled();
    void OnGameStop();
    void OnTreasureKeyGot(int value);

    // Starts the clock, the spawning and the keys, and the match music.
    void StartMatch(bool isTutorial);
    void SpawnEnemy(std::int64_t passiveQuota);
    // How many bots of this match are made passive.
    std::int64_t PassiveQuota(bool isTutorial) const;
    // The player's fish when the player and its fish still exist, else null.
    Fish* PlayerFish() const;
    bool PlayerAlive() const;

    engine::Subscriptions subscriptions;
};

}  // namespace game
