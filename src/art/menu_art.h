#pragma once

namespace game {

// The drawings of the loading screen and the main menu, in the HUD's look: "menu_sea" (the menu's deep-to-
// light water with light shafts, stretched over the whole screen), "coin" (a gold coin), "icon_settings"
// (a gear), "icon_collection" (a crown), "icon_fish_shop" (a fish), "icon_sword_shop" (a blade), "name_field"
// (the dark rounded well the name sits in), "booster_taken" (the tick over a booster already taken),
// "progress_back" and "progress_fill" (the map's progress bar), "new_mark" (the gold frame on the newest
// boss of the collection) and "icon_focus" (the gold ring round a focused round button).
class MenuArt {
public:
    MenuArt() = delete;

    static void Register();
};

}  // namespace game
