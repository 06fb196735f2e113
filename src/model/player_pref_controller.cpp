#include "model/player_pref_controller.h"

#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"

namespace game {

using engine::PlayerPrefs;
using K = GameConstant;

int PlayerPrefController::GetPlayerFishType() { return PlayerPrefs::GetInt(K::PLAYER_PREF_FISH_TYPE, 1); }
void PlayerPrefController::SetPlayerFishType(int type) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_FISH_TYPE, type);
}
int PlayerPrefController::GetPlayerSwordType() { return PlayerPrefs::GetInt(K::PLAYER_PREF_SWORD_TYPE, 1); }
void PlayerPrefController::SetPlayerSwordType(int type) {
    PlayerPrefs::SetInt(K::PLAYER_PREF_SWORD_TYPE, type);
}
int PlayerPrefController::GetTotalCoin() { return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_COIN, 0); }
void PlayerPrefController::SetTotalCoin(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_TOTAL_COIN, value); }
std::string PlayerPrefController::GetUserName() {
    return PlayerPrefs::GetString(K::PLAYER_PREF_USER_NAME, "player");
}
void PlayerPrefController::SetUserName(const std::string& value) {
    PlayerPrefs::SetString(K::PLAYER_PREF_USER_NAME, value);
}
int PlayerPrefController::GetTotalHead() { return PlayerPrefs::GetInt(K::PLAYER_PREF_TOTAL_HEAD, 0); }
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
void PlayerPrefController::SetTutorialDone() { PlayerPrefs::SetInt(K::PLAYER_PREF_TUTORIAL_DONE, 1); }
int PlayerPrefController::GetSwapController() {
    return PlayerPrefs::GetInt(K::PLAYER_PREF_SWAP_CONTROLLER, 0);
}
void PlayerPrefController::SetSwapController() { PlayerPrefs::SetInt(K::PLAYER_PREF_SWAP_CONTROLLER, 1); }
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
int PlayerPrefController::GetUserRank() { return PlayerPrefs::GetInt(K::PLAYER_PREF_USER_RANK, 10000); }
void PlayerPrefController::SetUserRank(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_USER_RANK, value); }
int PlayerPrefController::GetUserPoint() { return PlayerPrefs::GetInt(K::PLAYER_PREF_USER_POINT, 0); }
void PlayerPrefController::SetUserPoint(int value) { PlayerPrefs::SetInt(K::PLAYER_PREF_USER_POINT, value); }
int PlayerPrefController::GetUnlockMap() { return PlayerPrefs::GetInt(K::PLAYER_PREF_UNLOCKED_MAP, 0); }
void PlayerPrefController::SetUnlockMap() { PlayerPrefs::SetInt(K::PLAYER_PREF_UNLOCKED_MAP, 1); }
std::string PlayerPrefController::GetLastOfflineTime() {
    return PlayerPrefs::GetString(K::PLAYER_PREF_LAST_OFFLINE_TIME, "");
}
void PlayerPrefController::SetLastOfflineTime(const std::string& lastTimeString) {
    PlayerPrefs::SetString(K::PLAYER_PREF_LAST_OFFLINE_TIME, lastTimeString);
}

}  // namespace game
