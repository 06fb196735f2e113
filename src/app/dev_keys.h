#pragma once

#include "engine/object/component.h"

namespace game {

// Keys for the developers of the windowed game, kept across scenes: F9 shows an interstitial ad now (to
// look at the ad card and close it with the mouse, a finger, Escape or a pad).
class DevKeys : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
