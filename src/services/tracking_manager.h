#pragma once

#include <string>

namespace game {

// The game's named events, each logged to analytics (no parameters unless said) and then sent to
// attribution under the same name with an empty map.
class TrackingManager {
public:
    TrackingManager() = delete;

    static constexpr const char* EVENT_PARAM_SKIN_ID = "skinID";

    static void InterstialLose();
    static void InterstialWin();
    static void InterstialStart();
    static void InterstialLoseNoThanks();
    // "REWARD_GET_SKIN_" followed by the skin id.
    static void RewardLGetSkin(int skinID);
    // "REWARD_GET_SWORD_" followed by the sword id.
    static void RewardGetSword(int swordID);
    static void RewardRevive();
    static void RewardX2FishHead();
    static void RewardGetKeyTreasure();
    // "WATCH_AD_" followed by the placement; a positive skin id rides along as the analytics event's one
    // integer parameter "skinID" (never to attribution).
    static void RewardedvideoShow(const std::string& placement, int skinID);
    static void UnlockMap();
    static void WinTutorial();
    static void GirlOnClick();

private:
    static void Send(const std::string& eventName);
};

}  // namespace game
