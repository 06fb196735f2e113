#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace engine {

// A named picture: its size in pixels at scale 1 and its pivot (fraction of the size). What it looks like
// is up to whoever registered it (the game's art draws every sprite from code).
struct Sprite {
    std::string name;
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
