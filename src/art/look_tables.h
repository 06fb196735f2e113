#pragma once

#include <map>

#include "art/fish_species.h"
#include "art/sword_look.h"

namespace game {

// The looks the content tables give the skins: each fish row's "species" object and each sword row's
// "look" object, keyed by the row's type. A damaged row, a missing type or an unreadable table is reported
// on stderr; those types get no entry and are drawn plain, so every skin still exists.
class LookTables {
public:
    static std::map<int, FishSpecies> Fish();
    static std::map<int, SwordLook> Swords();
};

}  // namespace game
