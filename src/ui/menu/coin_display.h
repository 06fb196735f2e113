#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Text;
}

namespace game {

// The coin total of the menu screens. Each coin change counts the shown number to the stored total over
// one second; a change during the count cuts it and counts on from the number shown at that moment. A
// counter that comes back into view (the shop's, when the shop opens) shows the stored total at once.
class CoinDisplay : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 1;

    engine::Ref<engine::Text> coinText;  // set in the scene
    int lastCoinValue = 0;
    engine::TweenHandle updateCoinTween;

    void OnUpdateCoin(int value);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int coins);

    engine::Subscriptions subscriptions;
};

}  // namespace game
