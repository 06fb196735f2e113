#pragma once

namespace game {

// Drawings of the shop: an item's plate, its lock and grey veil, the select button chosen and not, the
// tab switches on and off, and the package tab's treasure-chest card.
class ShopArt {
public:
    static void Register();
};

}  // namespace game
