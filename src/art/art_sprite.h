#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/render/sprite_art.h"

namespace game {

// One picture of the game's art, registered under its name in both places a name is looked up: the
// sprite (size and pivot) with engine::Resources, so templates and tables find it, and its drawing with
// engine::SpriteArt, so whatever shows the sprite draws it.
class ArtSprite {
public:
    // Registers `name` of `size` units (pivot as a fraction of the size) drawn by `drawing`; with a
    // `folder` the sprite is also listed in that folder (Resources::LoadAll). Registering a name again
    // replaces its drawing and its sprite.
    static void Add(const std::string& name, engine::Vector2 size, engine::SpriteArt::Drawing drawing,
                    engine::Vector2 pivot = {0.5f, 0.5f}, const std::string& folder = "");
};

}  // namespace game
