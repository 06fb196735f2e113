/*
 * Builds an event name for each game moment and reports it to two services, analytics first and
 * attribution second. Events that are only a name go through Send, which passes the same string to
 * both. RewardedvideoShow makes its own pair of calls, because its analytics event can carry a
 * parameter list that Send has no room for.
 */
#include "services/tracking_manager.h"

#include "sdk/analytics.h"
#include "sdk/attribution.h"

namespace game {

void TrackingManager::Send(const std::string& eventName) {
    sdk::Analytics::LogEvent(eventName);
    sdk::Attribution::TrackEvent(eventName);
}

void TrackingManager::InterstialLose() { Send("INTERSTIAL_LOSE"); }
void TrackingManager::InterstialWin() { Send("INTERSTIAL_WIN"); }
void TrackingManager::InterstialStart() { Send("INTERSTIAL_START"); }
void TrackingManager::InterstialLoseNoThanks() { Send("INTERSTIAL_LOSE_NO_THANKS"); }
// The id becomes part of the name, so skin 7 is reported as REWARD_GET_SKIN_7, a separate event
// from skin 8.
void TrackingManager::RewardLGetSkin(int skinID) { Send("REWARD_GET_SKIN_" + std::to_string(skinID)); }
void TrackingManager::RewardGetSword(int swordID) { Send("REWARD_GET_SWORD_" + std::to_string(swordID)); }
void TrackingManager::RewardRevive() { Send("WATCH_AD_REVIVE"); }
void TrackingManager::RewardX2FishHead() { Send("WATCH_AD_X2_HEAD"); }
void TrackingManager::RewardGetKeyTreasure() { Send("WATCH_AD_GET_KEY_TREASURE"); }
void TrackingManager::UnlockMap() { Send("UNLOCK_MAP"); }
void TrackingManager::WinTutorial() { Send("WIN_TUTORIAL"); }
void TrackingManager::GirlOnClick() { Send("GIRL_ON_CLICK"); }

void TrackingManager::RewardedvideoShow(const std::string& placement, int skinID) {
    std::string eventName = "WATCH_AD_" + placement;
    sdk::EventParameters parameters;
    // With an id of zero or below the list stays empty and the event is still logged.
    if (skinID > 0) parameters.push_back({EVENT_PARAM_SKIN_ID, std::int64_t{skinID}});
    sdk::Analytics::LogEvent(eventName, parameters);
    sdk::Attribution::TrackEvent(eventName);
}

}  // namespace game
