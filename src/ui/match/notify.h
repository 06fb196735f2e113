#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/tween/tween_handle.h"

namespace game {

// A notice banner that drops in from above the screen and leaves again whenever the game asks for it
// (GameController::ShowNotice); a second notice during the first cuts it and starts again from the top.
class Notify : public engine::Component {
public:
    static constexpr float HIDDEN_Y = 900;
    static constexpr float SHOWN_Y = 250;

    engine::TweenHandle showTween;

    void OnShowNotify();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
