#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "sdk/ad_format.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class AdNetwork;

// One full-screen ad on the overlay canvas: a dark cover that takes every press, a "Sponsored" card with
// a countdown, and a close button that appears after a few seconds (mouse, touch, Enter, Escape, the pad's
// A or B close it then). A rewarded ad pays its reward when the countdown ends; closed earlier it pays
// nothing. Runs in real time.
class AdCard : public engine::Component {
public:
    static AdCard& Open(AdNetwork& network, AdFormat format, AdInfo info);

    // The player closes the ad (ignored until the close button shows).
    void Close();
    bool closable() const { return shown >= closableAfter; }
    AdFormat format() const { return adFormat; }
    bool rewardPaid() const { return paid; }

protected:
    void Update() override;

private:
    void Build();

    engine::Ref<AdNetwork> network;
    AdFormat adFormat = AdFormat::Interstitial;
    AdInfo info;
    float length = 5;
    float closableAfter = 3;
    float shown = 0;

    bool paid = false;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;
    engine::Subscriptions subscriptions;
};

}  // namespace sdk
