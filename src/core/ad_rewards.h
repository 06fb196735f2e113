#pragma once

namespace game {

class AdsManager;

// What each rewarded placement grants the player (and tracks), the match events an ad's close raises, and
// where impressions and shown interstitials are reported: wired into the advertising manager, which sits
// below the game's hubs and cannot call them itself.
class AdRewards {
public:
    AdRewards() = delete;

    static void Wire(AdsManager& ads);
};

}  // namespace game
