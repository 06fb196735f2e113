#pragma once

#include <string>

namespace game {

// The backdrop of the game's icon (desktop menus, the package): a rounded sea-blue tile with a sheen,
// light rays and a few bubbles, drawn under the player's starter fish.
class IconArt {
public:
    static inline const std::string TILE = "icon_tile";
    // Side of the tile sprite, in units.
    static constexpr float TILE_SIZE = 512;

    static void Register();
};

}  // namespace game
