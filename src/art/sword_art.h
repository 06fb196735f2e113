#pragma once

#include <map>

#include "art/sword_look.h"

namespace game {

// Drawings of the swords: for every skin "kiem_<type>_<level>" the parts "sword/<skin>/hilt",
// ".../blade" and ".../edge". The blade is drawn from SwordSkeletonBuilder::Shape, the outline the hit
// area uses; the hilt carries the look's guard. Level 2 sets a gem in blade and guard, level 3 adds gold
// trim, a glowing edge and runes. Meshes are built here once; drawing them allocates nothing.
class SwordArt {
public:
    // Registers the parts of all SwordSkeletonBuilder::SWORD_COUNT types at every level; a type missing
    // from `looks` is drawn as SwordLook::Plain(), like its skin.
    static void Register(const std::map<int, SwordLook>& looks);
};

}  // namespace game
