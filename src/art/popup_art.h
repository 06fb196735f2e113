#pragma once

namespace game {

// The drawings of popups and menus, in the HUD's look: "popup_panel" (a navy panel with a cyan rim, drawn at
// any size), "button_primary" (orange), "button_secondary" (navy with a light rim), "button_focus" (the gold
// rim behind a focused button), "ad_badge" (the green watch-an-ad play badge), "icon_pause", and the revive
// countdown's "revive_ring" with its "revive_ring_back", the transition mask's jaws "mask_top" and
// "mask_bottom", and "reward_light" (the turning glow behind a reward).
class PopupArt {
public:
    PopupArt() = delete;

    // The jaws' teeth, in the jaw sprites' units (canvas units at their size).
    static constexpr float JAW_TOOTH_WIDTH = 90;
    static constexpr float JAW_TOOTH_DEPTH = 72;

    static void Register();
};

}  // namespace game
