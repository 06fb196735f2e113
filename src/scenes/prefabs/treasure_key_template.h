#pragma once

#include "engine/object/prefab.h"

namespace game {

// Values of a treasure key.
struct TreasureKeyValues {
    float radius = 5;  // touch radius of the bubble, in the key art's units
    float scale = 25;  // world units per key art unit
};

// A treasure key: KeyTreasure + circle trigger on the layer "Key" + the "key" skeleton idling in its bubble.
engine::Prefab TreasureKeyTemplate(const TreasureKeyValues& values);

}  // namespace game
