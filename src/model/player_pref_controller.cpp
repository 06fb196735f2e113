/*
 * Reads and writes profile values in the settings store, one key per value, and declares which
 * kind each key holds. A getter supplies the default for a key that was never written, so a new
 * profile needs no set-up step. Setters replace the stored value without checking its range, and
 * flags are kept as the ints 0 and 1. A key's kind in KnownKeys has to agree with the GetInt or
 * GetString call that reads it.
 */
#include "model/player_pref_controller.h"

#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"
#include "model/user_name.h"

namespace game {

using engine::PlayerPrefs;
using engine::PrefKind;
using K = GameConstant;

// Also covers keys that have no accessor here, such as the music and sound settings and the
// unlocked lists. A new key belongs in exactly one of the two lists: the String loop runs second,
// so a key in both would end up as String.
engine::PrefKinds PlayerPrefController::KnownKeys() {
    engine::PrefKinds kinds;
    // The list holds pointers, so the key strings are not copied into it.
    for (const std::string* key : {&K::PLAYER_PREF_TOTAL_HEAD,
                                   &K::PLAYER_PREF_TOTAL_BOSS_KILLED,
                                   &K::PLAYER_PREF_TOTAL_LEVEL_PLAYED,
                                   &K::PLAYER_PREF_FISH_TYPE,
                                   &K::PLAYER_PREF_SWORD_TYPE,
                                   &K::PLAYER_PREF_TUTORIAL_DONE,
                                   &K::PLAYER_PREF_SWAP_CONTROLLER,
                                   &K::PLAYER_PREF_KEY_TREASURE,
                                   &K::PLAYER_PREF_WIN_TIME,
                                   &K::PLAYER_PREF_REVIEWED,
                                   &K::PLAYER_PREF_DIFFICULT_LEVEL,
                                   &K::PLAYER_PREF_USER_RANK,
                                   &K::PLAYER_PREF_USER_POINT,
                                   &K::PLAYER_PREF_UNLOCKED_MAP,
                                   &K::PLAYER_PREF_TOTAL_COIN,
                                   &K::PLAYER_PREF_MUSIC,
                                   &K::PLAYER_PREF_SOUND,
                                   &K::PLAYER_PREF_HAPTIC,
                                   &K::PLAYER_PREF_DYNAMIC_RUSH,
                                   &K::PLAYER_PREF_DYNAMIC_CONTROLLER})
        kinds[*key] = PrefKind::Int;
    for (const std::string* key :
         {&K::PLAYER_PREF_USER_NAME, &K::PLAYER_PREF_UNLOCKED_FISHES, &K::PLAYER_PREF_UNLOCKED_SWORDS,
          &K::PLAYER_PREF_GOT_FISHES, &K::PLAYER_PREF_GOT_SWORDS, &K::PLAYER_PREF_GOT_BOSS,
          &K::PLAYER_PREF_LAST_OFFLINE_TIME, &K::PLAYER_PREF_HEAD_PICKS})
        kinds[*key] = PrefKind::String;
    return kinds;
}

// The default 1 matches the starter fish that MainModel begins with in currentFish and
// unlockedFishes; 0 would name a fish outside that list.
int PlayerPrefController::GetPlayerFishType() { return PlayerPrefs::GetInt(K::PLAYER_PREF_FISH_TYPE, 1); }
void PlayerPrefController::SetPlayerFishType(int type) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_FISH_TYPE, type);
}
// Defaults to 1 for the same reason as the fish: it is the one sword in MainModel's initial
// unlockedSwords.
int PlayerPrefController::GetPlayerSwordType() { return PlayerPrefs::GetInt(K::PLAYER_PREF_SWORD_TYPE, 1); }
void PlayerPrefController::SetPlayerSwordType(int type) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_SWORD_TYPE, type);
}
int PlayerPrefController::GetTotalCoin() { return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_COIN, 0); }
void PlayerPrefController::SetTotalCoin(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_TOTAL_COIN, value); }
// The length limit is applied on each read, so a longer name already in the store comes back
// shortened while the stored text stays as it was.
std::string PlayerPrefController::GetUserName() {
    return UserName::FirstChars(PlayerPrefs::GetString(K::PLAYER_PREF_USER_NAME, "player"),
                                USER_NAME_MAX_CHARS);
}
// Stores the name whole; a caller that shows its own copy instead of reading it back can show more
// characters than GetUserName returns.
void PlayerPrefController::SetUserName(const std::string& value) {
    PlayerPrefs::SetString(K::PLAYER_PREF_USER_NAME, value);
}
int PlayerPrefController::GetTotalHead() { return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_HEAD, 0); }
// Takes the new total, not an increment: with 40 stored, SetTotalHead(5) leaves 5, so a caller
// adding heads has to pass 45. The other totals work the same way.
void PlayerPrefController::SetTotalHead(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_TOTAL_HEAD, value); }
int PlayerPrefController::GetTotalBossKilled() {
    return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_BOSS_KILLED, 0);
}
void PlayerPrefController::SetTotalBossKilled(int value) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_TOTAL_BOSS_KILLED, value);
}
int PlayerPrefController::GetTotalLevelPlayed() {
    return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_LEVEL_PLAYED, 0);
}
void PlayerPrefController::SetTotalLevelPlayed(int value) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_TOTAL_LEVEL_PLAYED, value);
}
int PlayerPrefController::GetTutorialDone() { return PlayerPrefs::GetInt(K::PLAYER_PREF_TUTORIAL_DONE, 0); }
// Takes no argument because the flag only goes from 0 to 1 here; no method of this file clears it.
// The review and map flags follow the same pattern.
void PlayerPrefController::SetTutorialDone() { PlayerPrefs::SetInt(K::PLAYER_PREF_TUTORIAL_DONE, 1); }
int PlayerPrefController::GetSwapController() {
    return PlayerPrefs::GetInt(K::PLAYER_PREF_SWAP_CONTROLLER, 0);
}
void PlayerPrefController::SetSwapController() { PlayerPrefs::SetInt(K::PLAYER_PREF_SWAP_CONTROLLER, 1); }
// Switches the option off by removing the key, after which GetSwapController falls back to its
// default of 0. That default must therefore stay 0, or deleting the key would no longer mean off.
void PlayerPrefController::DeleteSwapController() { PlayerPrefs::DeleteKey(K::PLAYER_PREF_SWAP_CONTROLLER); }
int PlayerPrefController::GetKeyTreasure() { return PlayerPrefs::GetInt(K::PLAYER_PREF_KEY_TREASURE, 0); }
void PlayerPrefController::SetKeyTreasure(int value) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_KEY_TREASURE, value);
}
int PlayerPrefController::GetWinTime() { return PlayerPrefs::GetInt(K::PLAYER_PREF_WIN_TIME, 0); }
void PlayerPrefController::SetWinTime(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_WIN_TIME, value); }
int PlayerPrefController::GetReviewComplete() { return PlayerPrefs::GetInt(K::PLAYER_PREF_REVIEWED, 0); }
void PlayerPrefController::SetReviewComplete() { PlayerPrefs::SetInt(K::PLAYER_PREF_REVIEWED, 1); }
int PlayerPrefController::GetDifficultLevel() {
    return PlayerPrefs::GetInt(K::PLAYER_PREF_DIFFICULT_LEVEL, 0);
}
void PlayerPrefController::SetDifficultLevel(int value) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_DIFFICULT_LEVEL, value);
}
// Unlike the counters, a missing rank reads as 10000, so a result of 0 means that 0 was stored and
// not that the rank is unset.
int PlayerPrefController::GetUserRank() { return PlayerPrefs::GetInt(K::PLAYER_PREF_USER_RANK, 10000); }
void PlayerPrefController::SetUserRank(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_USER_RANK, value); }
int PlayerPrefController::GetUserPoint() { return PlayerPrefs::GetInt(K::PLAYER_PREF_USER_POINT, 0); }
void PlayerPrefController::SetUserPoint(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_USER_POINT, value); }
int PlayerPrefController::GetUnlockMap() { return PlayerPrefs::GetInt(K::PLAYER_PREF_UNLOCKED_MAP, 0); }
void PlayerPrefController::SetUnlockMap() { PlayerPrefs::SetInt(K::PLAYER_PREF_UNLOCKED_MAP, 1); }
// Hands back the text as stored, with no parsing or check; OfflineTime::PassedSeconds is the step
// that rejects text that is not a whole number of seconds.
std::string PlayerPrefController::GetLastOfflineTime() {
    return PlayerPrefs::GetString(K::PLAYER_PREF_LAST_OFFLINE_TIME, "");
}
void PlayerPrefController::SetLastOfflineTime(const std::string& lastTimeString) {
    PlayerPrefs::SetString(K::PLAYER_PREF_LAST_OFFLINE_TIME, lastTimeString);
}

}  // namespace game
