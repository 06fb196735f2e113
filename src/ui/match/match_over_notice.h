#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The end popup while the game has no results screen: the HUD's end-of-match chain opens it after the mask
// and the interstitial. It says "Match over" with the outcome and the best rank; from `restartDelay` real
// seconds later any key, click or touch goes on to `restartScene` (the menu).
class MatchOverNotice : public engine::Component {
public:
    engine::Ref<engine::Text> resultText;
    int restartScene = 1;
    // Keeps a key held during play from leaving the notice at once.
    float restartDelay = 1;

    bool shown() const { return shownAt >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool AnyPress();

    float shownAt = -1;
};

}  // namespace game
