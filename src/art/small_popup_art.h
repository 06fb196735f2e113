#pragma once

namespace game {

// The drawings of the small menu popups (settings, rating, offline reward): the on/off switch "switch_on" and
// "switch_off" (a pill track with its knob at the right on a lit track, at the left on a dim one) and the row
// icons "icon_music", "icon_sound", "icon_haptic", "icon_rush" and "icon_controls"; the rating stars
// "star_on" and "star_off".
class SmallPopupArt {
public:
    SmallPopupArt() = delete;

    static void Register();
};

}  // namespace game
