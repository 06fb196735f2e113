#pragma once

#include <string>

#include "engine/storage/prefs_store.h"

namespace game {

// The saved profile's accessors: one getter (with the key's default) and one setter per key. Setters
// write without flushing; MainModel::SaveAllInfor, the settings toggles and the sound switches flush.
struct PlayerPrefController {
    // Every key of the profile with the kind it holds, so the store can tell a profile from other JSON.
    static engine::PrefKinds KnownKeys();
    // Names longer than the name field takes are cut to this many characters when read.
    static constexpr std::size_t USER_NAME_MAX_CHARS = 16;

    static int GetPlayerFishType();
    static void SetPlayerFishType(int type);
    static int GetPlayerSwordType();
    static void SetPlayerSwordType(int type);
    static int GetTotalCoin();
    static void SetTotalCoin(int value);
    static std::string GetUserName();
    static void SetUserName(const std::string& value);
    // Heads toward the current head offer (stored under "player-total-coin").
    static int GetTotalHead();
    static void SetTotalHead(int value);
    static int GetTotalBossKilled();
    static void SetTotalBossKilled(int value);
    static int GetTotalLevelPlayed();
    static void SetTotalLevelPlayed(int value);
    static int GetTutorialDone();
    static void SetTutorialDone();
    static int GetSwapController();
    static void SetSwapController();
    static void DeleteSwapController();
    static int GetKeyTreasure();
    static void SetKeyTreasure(int value);
    static int GetWinTime();
    static void SetWinTime(int value);
    static int GetReviewComplete();
    static void SetReviewComplete();
    static int GetDifficultLevel();
    static void SetDifficultLevel(int value);
    static int GetUserRank();
    static void SetUserRank(int value);
    static int GetUserPoint();
    static void SetUserPoint(int value);
    static int GetUnlockMap();
    static void SetUnlockMap();
    static std::string GetLastOfflineTime();
    static void SetLastOfflineTime(const std::string& lastTimeString);
};

}  // namespace game
