#pragma once

#include <string>

#include "engine/object/prefab.h"

namespace game {

// Values of one drifting background decoration.
struct BackgroundDecorValues {
    float targetXPos = 0;  // world x it drifts to from where it is placed
    std::string spriteName = "decor_1";
    float scale = 1;
};

// A decoration: BackgroundDecor and its sprite, drawn behind the arena objects.
engine::Prefab BackgroundDecorTemplate(const BackgroundDecorValues& values);

}  // namespace game
