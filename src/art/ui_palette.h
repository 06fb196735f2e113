#pragma once

#include "engine/math/color.h"

namespace game {

// The colours every screen of the game shares: the HUD's translucent navy panels with a cyan rim, gold for
// rewards and numbers, the bright mana cyan, orange for the main action, green for watch-an-ad, red only for
// loss and danger.
struct UiPalette {
    static constexpr engine::Color PANEL_BOTTOM{0.03f, 0.12f, 0.24f, 0.78f};
    static constexpr engine::Color PANEL_TOP{0.08f, 0.24f, 0.4f, 0.78f};
    static constexpr engine::Color RIM{0.6f, 0.88f, 1.0f, 0.55f};
    static constexpr engine::Color SHADOW{0, 0, 0, 0.25f};
    static constexpr engine::Color GOLD{1.0f, 0.8f, 0.25f, 1};
    static constexpr engine::Color GOLD_DARK{0.72f, 0.48f, 0.08f, 1};
    static constexpr engine::Color MANA_LOW{0.1f, 0.45f, 0.95f, 1};
    static constexpr engine::Color MANA_HIGH{0.45f, 0.9f, 1.0f, 1};
    static constexpr engine::Color ACTION_LIGHT{1, 0.85f, 0.35f, 1};
    static constexpr engine::Color ACTION_DARK{0.95f, 0.45f, 0.05f, 1};
    static constexpr engine::Color AD_GREEN{0.2f, 0.78f, 0.3f, 1};
    static constexpr engine::Color DANGER{0.92f, 0.12f, 0.1f, 1};
    static constexpr engine::Color TEXT{1, 1, 1, 1};
    // Behind a popup: black at the popup's dimmer alpha.
    static constexpr engine::Color DIMMER{0, 0, 0, 0.7f};
};

}  // namespace game
