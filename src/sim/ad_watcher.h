#pragma once

#include "engine/object/component.h"

namespace game {

// Watches the full-screen ads that come up while the autopilot plays, as a person who wants the reward does:
// a rewarded ad to its end (so its reward is paid), any other until its close button shows; then, a moment
// later, closes it. The window's demo (`reefblade --autopilot`) thus takes the revive offer through its ad
// and plays on past the interstitials instead of waiting at the first ad card. Runs on real time, as the
// ads do.
class AdWatcher : public engine::Component {
public:
    // Real seconds from the ad being done to the press on its close button.
    float reactionSeconds = 0.5f;

protected:
    void Update() override;

private:
    float doneFor = 0;  // real seconds the ad on screen has been done; 0 while none is
};

}  // namespace game
