/*
 * Drives ad loading and showing from the network's events. Waking starts a short delay, after
 * which the handlers are subscribed and the network initialised; its completion event then
 * requests the banner, interstitial, rewarded and app-open ads. The static show calls go through
 * `instance` and raise AppOpenAdManager::ResumeFromAds, and the close or display-failure handlers
 * load the next ad and lower that flag after a pause. A rewarded showing keeps its placement, data
 * and outcome in members between Show and close, with `rewardReceived` deciding whether a reward
 * may still be paid.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "sdk/ad_network.h"
#include "services/app_open_ad_manager.h"

namespace game {

using namespace engine;
using sdk::AdFormat;

namespace {

constexpr float START_DELAY = 0.5f;
constexpr float RESUME_GUARD_SECONDS = 5;
// Caps the wait between load attempts at 2^6 = 64 seconds.
constexpr int MAX_RETRY_EXPONENT = 6;
constexpr float BANNER_WIDTH = 320;
const char* USER_ID = "USER_ID";

}  // namespace

// While a manager is registered, the `network` argument is ignored and that manager keeps its own.
AdsManager& AdsManager::CreateIn(sdk::AdNetwork& network) {
    if (instance) return *instance;
    GameObject& go = SceneManager::persistentScene().CreateGameObject("AdsManager");
    // Awake gives up when `network` is null, so the object stays inactive until the field is
    // assigned; activating it then runs Awake with everything in place.
    go.SetActive(false);  // wakes with its network set
    AdsManager& manager = go.AddComponent<AdsManager>();
    manager.network = network;
    go.SetActive(true);
    return manager;
}

// The attempt is clamped to 0..6 before the power is taken: 1 gives 2 s, 3 gives 8 s, 6 and 9 both
// give 64 s, and 0 or a negative value gives 1 s.
float AdsManager::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(MAX_RETRY_EXPONENT, std::max(attempt, 0))));
}

void AdsManager::Awake() {
    if (instance || !network) return;  // a second manager stays idle
    instance = this;
    adInterId = network->settings().interstitialUnit;
    adRewardId = network->settings().rewardedUnit;
    adBannerId = network->settings().bannerUnit;
    StartCoroutine(InitializeSoon());
}

void AdsManager::OnDestroy() {
    subscriptions.Clear();
    // Only the registered manager clears the reference, so destroying an idle second one leaves
    // the working one reachable.
    if (instance.get() == this) instance = nullptr;
}

Routine AdsManager::InitializeSoon() {
    co_await WaitForSecondsRealtime(START_DELAY);
    // The handlers must be attached before Initialize, because the loads begin in the handler of
    // the initialised event.
    Subscribe();
    network->SetSdkKey(network->settings().sdkKey);
    network->SetUserId(USER_ID);
    network->Initialize();
}

void AdsManager::Subscribe() {
    subscriptions.Add(network->initializedEvent, [this] { OnInitialized(); });
    auto& inter = network->events(AdFormat::Interstitial);
    subscriptions.Add(inter.loaded, [this](const std::string&) {
        retryAttempt = 0;
        std::fprintf(stderr, "inter loaded ======\n");
    });
    subscriptions.Add(inter.loadFailed, [this](const std::string&) { OnLoadFailed(AdFormat::Interstitial); });
    // A show that fails ends like a close (the next ad loads at once), so the flow waiting on it goes on.
    subscriptions.Add(inter.displayFailed, [this](const sdk::AdInfo&) { OnInterstitialClosed(); });
    subscriptions.Add(inter.closed, [this](const sdk::AdInfo&) { OnInterstitialClosed(); });
    auto& rewarded = network->events(AdFormat::Rewarded);
    subscriptions.Add(rewarded.loaded, [this](const std::string&) { retryAttempt = 0; });
    subscriptions.Add(rewarded.loadFailed, [this](const std::string&) { OnLoadFailed(AdFormat::Rewarded); });
    subscriptions.Add(rewarded.rewardReceived, [this](const sdk::AdInfo&) { OnRewardReceived(); });
    subscriptions.Add(rewarded.displayFailed, [this](const sdk::AdInfo&) { OnRewardedClosed(); });
    subscriptions.Add(rewarded.closed, [this](const sdk::AdInfo&) { OnRewardedClosed(); });
    // Revenue is reported for all four formats here, while the banner and app-open ads have no
    // other handler in this class.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen})
        subscriptions.Add(network->events(format).revenuePaid, [this](const sdk::AdInfo& info) {
            std::fprintf(stderr, " revenue paid\n");
            if (onRevenuePaid) onRevenuePaid(info, network->settings().countryCode);
        });
}

void AdsManager::OnInitialized() {
    // The flag starts out true, which keeps app-open ads from showing. It is lowered before
    // LoadAOA because the app-open manager tests it when the ad arrives; left up, the first ad
    // would load but not show.
    AppOpenAdManager::ResumeFromAds = false;
    AppOpenAdManager::Get().LoadAOA();
    network->CreateBanner(adBannerId);
    LoadInterstitial();
    LoadRewarded();
}

void AdsManager::LoadInterstitial() { network->Load(AdFormat::Interstitial, adInterId); }
void AdsManager::LoadRewarded() { network->Load(AdFormat::Rewarded, adRewardId); }

void AdsManager::OnLoadFailed(AdFormat format) {
    // Counting before computing the delay makes the first failure wait RetryDelay(1) = 2 s rather
    // than 1 s.
    retryAttempt += 1;
    StartCoroutine(LoadAfter(format, RetryDelay(retryAttempt)));
}

// Formats other than Interstitial fall to the rewarded load, so a further format using this retry
// needs its own branch.
Routine AdsManager::LoadAfter(AdFormat format, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    if (format == AdFormat::Interstitial)
        LoadInterstitial();
    else
        LoadRewarded();
}

bool AdsManager::ShowVideoReward(const std::string& placement, std::optional<int> data,
                                 const std::function<void()>& doAction, RewardOutcome outcome) {
    AdsManager* self = instance.get();
    // This test precedes every side effect: on false, `doAction` has not run and the previous
    // showing's placement and outcome are untouched.
    if (!self || !self->network || !self->network->IsReady(AdFormat::Rewarded, self->adRewardId))
        return false;
    if (doAction) doAction();
    // The showing's state is written before Show because the event handlers read it. Clearing
    // `rewardReceived` opens the gate for one reward; it stays closed from the reward or the close
    // until the next showing.
    self->_currentAds = placement;
    self->_adsData = data;
    self->_adsOutcome = std::move(outcome);
    self->rewardReceived = false;
    AppOpenAdManager::ResumeFromAds = true;
    self->network->Show(AdFormat::Rewarded, self->adRewardId, placement);
    return true;
}

void AdsManager::ShowInterstitial(const std::string& location, const std::function<void()>& doAction) {
    AppOpenAdManager::ResumeFromAds = true;
    AdsManager* self = instance.get();
    // All the conditions must hold for an ad to show. With ads switched off, no manager, no
    // connection or no loaded ad, the caller's flow continues through `doAction` at once.
    const bool ready = MainModel::hasAds && self && self->network && Platform::online() &&
                       self->network->IsReady(AdFormat::Interstitial, self->adInterId);
    if (!ready) {
        if (doAction) doAction();
        return;
    }
    // On this path `doAction` is not run; whatever must follow the ad hangs on
    // `onInterstitialHidden`, called on close or display failure.
    if (self->onInterstitialShown) self->onInterstitialShown(location);
    self->network->Show(AdFormat::Interstitial, self->adInterId, location);
}

void AdsManager::ShowBanner() {
    AdsManager* self = instance.get();
    if (!MainModel::hasAds || !self || !self->network) return;
    self->network->ShowBanner();
    self->network->SetBannerWidth(BANNER_WIDTH);
}

void AdsManager::HideBanner() {
    // Unlike ShowBanner this does not test `hasAds`, so a banner already on screen can still be
    // taken down after ads are switched off.
    if (AdsManager* self = instance.get(); self && self->network) self->network->HideBanner();
}

// The reward comes before the close; the guard of an earlier close must not lower the flag meanwhile.
void AdsManager::OnRewardReceived() {
    if (resumeGuard.running()) StopCoroutine(resumeGuard);
    resumeGuard = {};
    if (rewardReceived) return;  // one reward a watched ad
    // Set before dispatching, so a second reward event raised while the callbacks run is already
    // refused.
    rewardReceived = true;
    MainModel::claimedRewardAds = true;
    DispatchReward();
}

void AdsManager::DispatchReward() {
    // The placement's general action runs first with the recorded data, then the callback of this
    // one showing. A placement missing from the map, or one with an empty action, skips only the
    // first step.
    auto action = rewardActions.find(_currentAds);
    if (action != rewardActions.end() && action->second) action->second(_adsData);
    // Exchanging with null empties the slot before the call, so the callback cannot run twice;
    // `closedWithoutReward` stays stored until the close.
    if (auto rewarded = std::exchange(_adsOutcome.rewarded, nullptr)) rewarded();
}

// Handles both a close and a failed display. For a "revive" placement without a reward, the
// general revive hook runs before the showing's own `closedWithoutReward`; after a paid reward
// neither runs.
void AdsManager::OnRewardedClosed() {
    LoadRewarded();
    if (!rewardReceived && _currentAds == GameConstant::REWARD_REVIVE && onReviveClosedWithoutReward)
        onReviveClosedWithoutReward();
    // Taking the whole outcome out leaves no callback behind for a later showing, and an unused
    // `rewarded` is dropped with it.
    RewardOutcome outcome = std::exchange(_adsOutcome, {});
    if (!rewardReceived && outcome.closedWithoutReward) outcome.closedWithoutReward();
    MainModel::claimedRewardAds = false;
    rewardReceived = true;  // a reward after the close is dropped
    StartResumeGuard();
}

void AdsManager::OnInterstitialClosed() {
    LoadInterstitial();
    if (onInterstitialHidden) onInterstitialHidden();
    StartResumeGuard();
}

void AdsManager::StartResumeGuard() {
    // A new close restarts the full wait. With closes at 0 s and 3 s, the flag is lowered at 8 s,
    // not at 5 s, because the first routine is stopped.
    if (resumeGuard.running()) StopCoroutine(resumeGuard);
    resumeGuard = StartCoroutine(ResumeGuard());
}

Routine AdsManager::ResumeGuard() {
    co_await WaitForSecondsRealtime(RESUME_GUARD_SECONDS);
    AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace game
