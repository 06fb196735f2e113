#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The second chance after the player's fish dies: a countdown of `MainModel::reviveTime` seconds (the ring
// drains, "revive_count_down" sounds each second) during which a rewarded ad brings the fish back. When it
// runs out, or no ad can be shown, the death is final. Runs in game time: the match goes on behind it.
class PopupRevive : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;        // seconds left; set in the scene
    engine::Ref<engine::Image> countdownImage;  // a filled image; set in the scene
    engine::Ref<engine::Button> reviveButton;   // set in the scene
    int remainingTime = 0;
    engine::Coroutine countdownRoutine;

    void ReviveOnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine CountDown();
    void Expire();

    engine::TweenHandle drain;
    engine::Subscriptions subscriptions;
};

}  // namespace game
