#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class RectTransform;
}

namespace game {

// The full-screen transition: two jaws that close over the screen from the top and the bottom, and open
// again. Closing reports after 1 s, opening after 1.1 s (game time), through the match hub. A mask that
// `opensAtStart` starts closed and opens over its scene as it begins (a match arriving from the lobby or the
// bonus race, whose own jaws closed over its end).
class MaskShark : public engine::Component {
public:
    engine::Ref<engine::RectTransform> topImgae;     // set in the scene
    engine::Ref<engine::RectTransform> bottomImage;  // set in the scene
    float topShowPos = 0;                            // anchored y of each jaw with the mask closed
    float bottomShowPos = 0;
    float deltaPos = 0;  // how far each jaw travels
    float topHidePos = 0;
    float bottomHidePos = 0;
    bool opensAtStart = false;  // set in the scene

    void OnShowHide(bool toShow, const std::string& adsName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Report(bool toShow, std::string adsName, float settle);

    engine::Subscriptions subscriptions;
};

}  // namespace game
