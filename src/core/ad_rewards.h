#pragma once

namespace game {

class AdsManager;

// What each rewarded placement grants the player, and the match events an ad's close raises: wired into
// the advertising manager, which sits below the game's hubs and cannot call them itself.
class AdRewards {
public:
    AdRewards() = delete;

    static void Wire(AdsManager& ads);
};

}  // namespace game
