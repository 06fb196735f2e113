#pragma once

#include <map>

#include "art/sword_look.h"

namespace game {

// Drawings of the swords at every level (placeholder until the art lands).
class SwordArt {
public:
    static void Register(const std::map<int, SwordLook>& looks);
};

}  // namespace game
