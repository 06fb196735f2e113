#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "model/booster_infor.h"
#include "model/fake_player.h"
#include "model/fish_level_config.h"
#include "model/game_types.h"
#include "model/match_state.h"
#include "model/name_manager.h"
#include "model/start_boost_config.h"
#include "model/sword_config.h"

namespace game {

// The game's one model, shared by every scene: the player's profile, the content tables, the remote
// tunables, the per-match counters and the progression picks. Static only; main thread only.
class MainModel {
public:
    MainModel() = delete;

    // Switches and tunables.
    static inline bool hasAds = true;
    static inline bool unlock_all = false;
    static inline int basePointPerKill = 50;
    static inline int sessionTime = 90;
    static inline int reviveTime = 5;
    static inline int girlBossAmount = 6;

    // Profile (saved).
    static inline int currentFish = 1;
    static inline int currentSword = 1;
    static inline int totalHead = 0;
    static inline int totalBossKilled = 0;
    static inline int totalLevelPlayed = 0;
    static inline std::vector<int> unlockedFishes{1};
    static inline std::vector<int> unlockedSwords{1};
    static inline std::vector<int> gotFishes{1};
    static inline std::vector<int> gotSwords{1};
    static inline std::vector<int> gotBosses{0};  // 0 is a placeholder, not a boss
    static inline bool tutorialDone = false;
    static inline bool swapController = false;
    static inline int keyTreasure = 0;
    static inline int winCounter = 0;
    static inline int difficultLevel = 0;
    static inline bool reviewed = false;
    static inline bool unlockedMap = false;
    static inline int totalCoin = 0;

    // Loaded content.
    static inline std::string fakeNameConfig = "{}";
    static inline FishLevelConfig fishLevelConfig;
    static inline SwordConfig swordConfig;
    static inline BoosterInfor boosterInforConfig;
    static inline NameManager nameManager;
    static inline StartBoostConfig startBoostConfig;
    static inline std::vector<engine::SpriteRef> regionFlags;
    static inline engine::SpriteRef defaulFlag;
    static inline std::string playerRegionName;
    static inline std::vector<std::string> multiKillSounds;
    static inline float aspectRatio = 1.0f;

    // Remote-configured.
    static inline std::int64_t reviveUnlimitTime = 0;
    static inline std::int64_t maxReviveTime = 1;
    static inline std::int64_t winShowRating = 2;
    static inline std::int64_t winToUnlockMap = 3;
    static inline std::int64_t loseTimeActiveStupid = 3;
    static inline std::vector<std::string> difficultLevels{"0", "1"};  // the remote default "0,1"
    static inline bool showNoInternet = true;
    static inline std::int64_t stupidFishAmount = 0;
    static inline std::int64_t stupidFishTut = 5;
    static inline std::int64_t interStartCondition = 50;
    static inline std::int64_t minigameDuration = 999;

    // Progression picks (memory only). At most one of nextFish and nextSword is set.
    static inline std::optional<FishConfig> nextFish;
    static inline std::optional<FishConfig> nextTwoFish;
    static inline std::optional<FishConfig> fishTreasure;
    static inline std::optional<FishConfig> nextBossFish;
    static inline std::optional<FishConfig> nextLevelFish;
    static inline std::optional<Sword> nextSword;
    static inline std::optional<Sword> nextTwoSword;
    static inline std::optional<Sword> swordTreasure;

    // The current match (memory only); the match manager resets it at the start of every match.
    static inline MatchState match;

    // App state (memory only).
    static inline bool firstMove = false;
    static inline bool firstSlide = false;
    static inline std::vector<FakePlayer> fakePlayers;
    // True from the moment the lobby has filled fakePlayers until the arena takes that line-up.
    static inline bool lineUpFromLobby = false;
    static inline PopupType targetPopup = PopupType::None;
    static inline bool claimedRewardAds = false;
    static inline std::vector<BoosterType> gotBoost;
    static inline bool justOpenApp = false;
    static inline int coinOffline = 0;
    static inline int loseCounter = 0;
    static inline bool lastGameWin = false;
    static inline float playerMBonusScale = 0;
    static inline int playTime = 0;

    // Start-up load: profile, announcer names, content tables, flags, region, tutorial bots.
    static void LoadConfig(const std::string& fakeName);
    // Reads the profile from the settings store; the progression picks start over for it. Skins the
    // loaded tables do not have are replaced by the starter ones, and dropped from the lists.
    static void LoadUserInfor();
    static void SaveAllInfor();

    static void LoadFakePlayer();
    // Replaces fakePlayers with a line-up of at least `amount` bots, drawn nine at a time as LoadFakePlayer
    // draws them (names differ within each nine).
    static void FillLineUp(int amount);
    // The line-up of the match about to start: the lobby's (lineUpFromLobby), kept as its cards showed it,
    // with just the missing identities drawn after it; for a load no lobby preceded (a restart, the
    // simulator, a scene opened directly), a whole new one from FillLineUp. Clears lineUpFromLobby.
    static void CompleteLineUp(int amount);
    // A random name from the bot-name list; a generated one when the list is empty.
    static std::string GetRandomFakeName();

    static void AddTotalHead(int value);
    static void AddTotalBossKilled(int value);
    static void AddTotalLevelPlayed(int value);
    static void UnlockFish(int fish);
    static void UnlockBossFish(int fish);
    static void UnlockLevelFish(int fish);
    static void UnlockSword(int sword);
    static void GetFish(int fish);
    static void GetSword(int sword);
    static void GetBoss(int bossType);

    static void FindNextReward();
    static void FindNextBossSkin();
    static void FindNextLevelSkin();
    // The next head-unlockable fish: 0 the first candidate, 1 the first differing from nextFish, 2 the
    // first differing from nextTwoFish and nextFish; the table's first row when none qualifies.
    static std::optional<FishConfig> FindNextFish(int nextValue);
    static std::optional<Sword> FindNextSword(int nextValue);

    // What the unlock rule unlocked after a match (0 = nothing of that kind).
    struct UnlockResult {
        int headReward = 0;  // a fish type when the head offer was a fish, else a sword type
        bool headRewardIsFish = false;
        int bossFish = 0;
        int levelFish = 0;
    };
    // Unlocks the head offer, the boss skin and the level skin whose counters reached their amounts,
    // restarting each such counter at 0; then saves.
    static UnlockResult ApplyUnlockRule();

    static engine::SpriteRef GetFlagByRegion(const std::string& regionName);
    // The name of a flag drawn uniformly; empty when no flag is loaded.
    static std::string GetRandomRegion();
    // A name of that region; falls back to the bot-name list (then a generated name) when it has none.
    static std::string GetNameByRegion(const std::string& region);
    static void GetDifficultLevelByWin();
    // A uniformly drawn arena point outside the main camera's view (see the .cpp for the bounded retry).
    static engine::Vector3 RandomPosOutOfView();

    // Forgets every progression pick (a newly loaded profile draws its own).
    static void ClearPicks();

private:
    static void KeepKnownSkins();
    static void KeepNameShort();
    static std::string GeneratedName();
    // A random name of the list that no bot of the lobby has yet (a lobby with two players of one name
    // looks fake); any name of the list once all are taken, a generated one for an empty list.
    static std::string UnusedFakeName(const FakeName& names);
};

}  // namespace game
