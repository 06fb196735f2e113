#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "sdk/ad_format.h"
#include "sdk/ad_settings.h"

namespace engine {
class GameObject;
}

namespace sdk {

class AdCard;

// The ad network, run locally: the shape of a mediation SDK (key, user id, initialisation, load and show
// by ad unit, notifications), with ads that take time to load and may not fill, fail without a network,
// and show as a full-screen card on the overlay canvas ("Sponsored", a countdown, a close button after a
// few seconds). A rewarded ad pays its reward only when watched to the end, before it closes. Everything
// runs on the main thread in real time, so ads play while the game stands still. One lives in the scene
// kept across loads.
class AdNetwork : public engine::Component {
public:
    // Every notification of one format. Load notifications carry the ad unit id; the others what was shown.
    struct Notifications {
        engine::Event<const std::string&> loaded;
        engine::Event<const std::string&> loadFailed;
        engine::Event<const AdInfo&> displayed;
        engine::Event<const AdInfo&> clicked;
        engine::Event<const AdInfo&> closed;
        engine::Event<const AdInfo&> displayFailed;
        engine::Event<const AdInfo&> revenuePaid;
        engine::Event<const AdInfo&> rewardReceived;  // rewarded ads only
        engine::Event<const AdInfo&> expanded;        // banners only
        engine::Event<const AdInfo&> collapsed;       // banners only
    };

    // Makes the network in the kept scene with these settings (once; later calls return the first).
    static AdNetwork& Create(AdSettings settings, std::uint64_t seed);
    // The network, or null before Create (or after its engine ended).
    static AdNetwork* instance();

    void SetSdkKey(std::string key) { sdkKey = std::move(key); }
    void SetUserId(std::string id) { userId = std::move(id); }
    // Initialises (a short while) and raises initializedEvent; without a key it never initialises.
    void Initialize();
    bool initialized() const { return ready; }
    engine::Event<> initializedEvent;

    const AdSettings& settings() const { return config; }
    Notifications& events(AdFormat format) { return notifications[format]; }

    // Interstitial, rewarded and app-open ads: load one, ask whether it is ready, show it.
    void Load(AdFormat format, const std::string& adUnit);
    bool IsReady(AdFormat format, const std::string& adUnit) const;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement);
    // Whether a full-screen ad is on screen now.
    bool showing() const;

    // The banner: a strip along the bottom of the screen.
    void CreateBanner(const std::string& adUnit);
    void ShowBanner();
    void HideBanner();
    void SetBannerWidth(float width);
    bool bannerShown() const;
    // Canvas units the banner strip covers at the bottom of the screen (0 while hidden).
    float BannerHeight() const;

private:
    friend class AdCard;
    engine::Routine LoadAfterDelay(AdFormat format, std::string adUnit);
    engine::Routine InitializeAfterDelay();
    double Draw();  // uniform in [0, 1)
    AdInfo InfoOf(AdFormat format, const std::string& adUnit, const std::string& placement);
    // The card's end: the reward (when watched to the end) was already paid.
    void OnCardClosed(AdFormat format, const AdInfo& info);

    AdSettings config;
    std::uint64_t state = 0;
    std::string sdkKey, userId;
    bool ready = false;
    std::map<AdFormat, Notifications> notifications;
    std::map<std::string, bool> loadedUnits;  // ad unit -> an ad is ready
    engine::Ref<AdCard> card;
    engine::Ref<engine::GameObject> banner;
    std::string bannerUnit;
    bool bannerWanted = false;
    float bannerWidth = 320;
};

}  // namespace sdk
