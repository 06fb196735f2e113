#pragma once

#include "engine/object/component.h"

namespace engine {

// Shrinks a UI element evenly until it fits inside its canvas with `margin` canvas units to spare on
// every side (a wide popup on a phone held upright); never grows it past its own size. Checked every frame
// while it shows, so it follows the window's shape.
class FitToCanvas : public Component {
public:
    float margin = 48;

protected:
    void LateUpdate() override;
};

}  // namespace engine
