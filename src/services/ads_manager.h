#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "sdk/ad_format.h"

namespace sdk {
class AdNetwork;
}

namespace game {

// The game's one gateway to the ad network: initialises it half a second after waking, keeps one
// interstitial and one rewarded ad loaded (a failed load is tried again after 2, 4, 8, 16, 32, then 64 s),
// shows the bottom banner, reports every paid impression to the revenue analytics, and turns a rewarded ad
// watched to the end into the reward its placement names. Kept across scene loads; `instance` is the first
// that woke, and a later one neither initialises nor listens.
class AdsManager : public engine::Component {
public:
    using RewardAction = std::function<void(std::optional<int> data)>;
    // What one showing of a rewarded ad does besides its placement's reward: `rewarded` when the reward
    // arrives, `closedWithoutReward` when the ad closes (or fails to show) without it. Either may be empty.
    struct RewardOutcome {
        std::function<void()> rewarded;
        std::function<void()> closedWithoutReward;
    };

    static inline engine::Ref<AdsManager> instance;

    std::string _currentAds;
    std::optional<int> _adsData;
    RewardOutcome _adsOutcome;
    std::string adInterId, adRewardId, adBannerId;
    int retryAttempt = 0;

    // What each rewarded placement grants, set by the game's start-up (the rewards live above this layer);
    // an unlisted placement grants nothing.
    std::map<std::string, RewardAction> rewardActions;
    // Called when an interstitial closes (or fails to show), and when the "REVIVE" ad closes without paying
    // its reward (set by the start-up: the match's events).
    std::function<void()> onInterstitialHidden;
    std::function<void()> onReviveClosedWithoutReward;
    // Called for every paid impression (set by the start-up: the revenue analytics).
    std::function<void(const sdk::AdInfo&, const std::string& countryCode)> onRevenuePaid;
    // Called when an interstitial is about to show, with its location (the start-up tracks it).
    std::function<void(const std::string& location)> onInterstitialShown;

    // Makes the manager in the kept scene, over `network`; a second call returns the first manager.
    static AdsManager& CreateIn(sdk::AdNetwork& network);

    // False and nothing else when no rewarded ad is ready. Otherwise runs `doAction` at once, records the
    // placement, data and outcome, raises the resume guard, starts the ad and returns true. Callers decide
    // what ads switched off (MainModel::hasAds false) mean for them: most grant at once, the boss claim
    // still asks.
    static bool ShowVideoReward(const std::string& placement, std::optional<int> data = std::nullopt,
                                const std::function<void()>& doAction = nullptr, RewardOutcome outcome = {});
    // Raises the resume guard; with a network and a ready interstitial, shows it at `location`, else runs
    // `doAction` in its place so the game's flow goes on. With ads switched off it runs `doAction`.
    static void ShowInterstitial(const std::string& location,
                                 const std::function<void()>& doAction = nullptr);
    static void ShowBanner();
    static void HideBanner();

    // Seconds before the next try after `attempt` failed loads in a row.
    static float RetryDelay(int attempt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeSoon();
    engine::Routine LoadAfter(sdk::AdFormat format, float seconds);
    engine::Routine ResumeGuard();
    void Subscribe();
    void OnInitialized();
    void LoadInterstitial();
    void LoadRewarded();
    void OnLoadFailed(sdk::AdFormat format);
    void OnRewardReceived();
    void OnRewardedClosed();
    void OnInterstitialClosed();
    void StartResumeGuard();
    void DispatchReward();

    engine::Ref<sdk::AdNetwork> network;
    engine::Subscriptions subscriptions;
    engine::Coroutine resumeGuard;
    bool rewardReceived = false;
};

}  // namespace game
