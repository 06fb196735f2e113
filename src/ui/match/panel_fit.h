#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// Keeps a popup's panel inside its parent on any screen shape: the panel shrinks (never grows) so that it
// fits with `margin` canvas units to spare at its sides and the banner's strip clear above and below. On a
// canvas taller than wide (a phone held upright) a panel with a tall layout takes `tallSize` and moves its
// listed pieces to their tall places, so it stays readable instead of shrinking to a strip.
class PanelFit : public engine::Component {
public:
    struct Placement {
        engine::Ref<engine::RectTransform> piece;
        engine::Vector2 tall;  // its anchored position in the tall layout
    };

    float margin = 48;
    // Kept clear above and below the panel (a centred panel keeps it on both sides): the bottom banner's
    // strip.
    float bannerStrip = 140;
    // The tall layout; none when `tallSize` is zero.
    engine::Vector2 tallSize;
    std::vector<Placement> tallPlacements;

protected:
    void LateUpdate() override;

private:
    void UseLayout(engine::RectTransform& panel, bool tall);

    bool laidOutTall = false;
    engine::Vector2 wideSize;
    std::vector<engine::Vector2> widePositions;
};

}  // namespace game
