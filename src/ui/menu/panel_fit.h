#pragma once

#include "engine/object/component.h"

namespace game {

// Keeps a popup's panel inside the screen: when the canvas is narrower (a tall phone) or lower than the
// panel and its margins, the panel is shrunk evenly until it fits; on a wide screen it keeps its size.
class PanelFit : public engine::Component {
public:
    static constexpr float MARGIN = 48;

    float margin = MARGIN;

protected:
    void LateUpdate() override;
};

}  // namespace game
