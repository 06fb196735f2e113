#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CoinParticle;

// Pays the coins earned while the app was away: Claim pays them, x2 pays double once a rewarded ad has been
// watched to the end (an ad closed early pays the single amount, no ad ready pays it at once). Either claim
// locks both buttons, rains the coins, and the popup closes when the rain ends.
class PopupOfflineReward : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;    // set in the scene
    engine::Ref<engine::Button> claimBtt;  // set in the scene
    engine::Ref<engine::Button> x2Btt;     // set in the scene
    engine::Ref<CoinParticle> coinEffect;  // the rain of coins; set in the scene

    void ClaimOnClick();
    void ClaimX2OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnEffComplete();
    void Pay(int coins);
    void Lock();

    bool claimed = false;
    engine::Subscriptions subscriptions;
};

}  // namespace game
