#pragma once

#include "engine/object/component.h"

namespace game {

// Keeps a popup's panel inside its parent on any screen shape: the panel shrinks (never grows) so that it
// fits with `margin` canvas units to spare on every side; a tall phone's narrow canvas gets the whole
// panel, smaller, instead of a panel cut at both sides.
class PanelFit : public engine::Component {
public:
    float margin = 48;
    // Kept clear above and below the panel (a centred panel keeps it on both sides): the bottom banner's
    // strip.
    float bannerStrip = 140;

protected:
    void LateUpdate() override;
};

}  // namespace game
