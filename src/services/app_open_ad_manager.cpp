/*
 * Runs a loop of resume, load and show: returning to the foreground requests an ad, and its loaded
 * event shows it. ResumeFromAds is shared with the ads manager and is tested at both steps.
 */
#include "services/app_open_ad_manager.h"

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "sdk/ad_network.h"

namespace game {

using namespace engine;
using sdk::AdFormat;

namespace {
Ref<AppOpenAdManager>& Instance() {
    static Ref<AppOpenAdManager> manager;
    return manager;
}

sdk::AdNetwork* Network() { return sdk::AdNetwork::instance(); }
}  // namespace

AppOpenAdManager& AppOpenAdManager::Get() {
    if (!Instance())
        Instance() = SceneManager::persistentScene()
                         .CreateGameObject("AppOpenAdManager")
                         .AddComponent<AppOpenAdManager>();
    return *Instance();
}

void AppOpenAdManager::Awake() {
    // The loaded event is subscribed to only here, so the network must exist when the manager is
    // first created; otherwise LoadAOA could load an ad later, but nothing would show it.
    if (sdk::AdNetwork* network = Network())
        subscriptions.Add(network->events(AdFormat::AppOpen).loaded,
                          [this](const std::string&) { OnLoaded(); });
}

void AppOpenAdManager::LoadAOA() {
    if (sdk::AdNetwork* network = Network())
        network->Load(AdFormat::AppOpen, network->settings().appOpenUnit);
}

void AppOpenAdManager::ShowAdIfReady() {
    sdk::AdNetwork* network = Network();
    if (!network || !network->IsReady(AdFormat::AppOpen, network->settings().appOpenUnit)) return;
    // Raised before showing, so that coming back from this very ad does not request another.
    ResumeFromAds = true;
    network->Show(AdFormat::AppOpen, network->settings().appOpenUnit, "");
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (!paused && !ResumeFromAds) LoadAOA();
}

void AppOpenAdManager::OnLoaded() {
    // Tested again because the flag may have gone up between the request and the ad's arrival, for
    // instance when a rewarded ad started meanwhile.
    if (!ResumeFromAds) ShowAdIfReady();
}

}  // namespace game
