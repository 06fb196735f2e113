#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace sdk {
class AdNetwork;
}

namespace game {

// Shows an app-open ad when the player comes back to the game, unless an ad or a scene transition has just
// happened: while `ResumeFromAds` is true nothing is loaded on resume or shown on load. Made on first use,
// kept across scene loads.
class AppOpenAdManager : public engine::Component {
public:
    static inline bool ResumeFromAds = true;

    // The manager, made in the kept scene over the ad network the first time it is asked for.
    static AppOpenAdManager& Get();

    void LoadAOA();
    // With an app-open ad ready: raises the guard and shows it.
    void ShowAdIfReady();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnLoaded();

    engine::Subscriptions subscriptions;
};

}  // namespace game
