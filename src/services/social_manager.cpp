/*
 * Reports an app activation on waking and on each return to the foreground, initialising the SDK
 * first when needed.
 */
#include "services/social_manager.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "sdk/social_sdk.h"

namespace game {

using namespace engine;

SocialManager& SocialManager::CreateIn(Scene& scene) {
    if (s_api) return *s_api;
    return scene.CreateGameObject("SocialManager").AddComponent<SocialManager>();
}

void SocialManager::Awake() {
    if (s_api) return;
    s_api = this;
    DontDestroyOnLoad(gameObject());
    ReportActivation();
}

void SocialManager::OnApplicationPause(bool paused) {
    if (!paused && IsShared()) ReportActivation();
}

void SocialManager::ReportActivation() {
    // The SDK ignores activations before it is initialised, so the report is passed as the
    // completion callback. A resume during initialisation queues its own callback, and neither
    // activation is lost.
    if (sdk::SocialSdk::IsInitialized())
        sdk::SocialSdk::ActivateApp();
    else
        sdk::SocialSdk::Init(sdk::SocialSdk::ActivateApp);
}

}  // namespace game
