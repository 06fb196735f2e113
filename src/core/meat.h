#pragma once

#include <vector>

#include "core/exp_object.h"
#include "engine/render/sprite.h"

namespace game {

// A piece of meat dropped by a dead fish: eaten like a mana point, it also gives its value as points.
// It shows one of several looks, drawn at random when it starts, on its first child's sprite renderer.
// Its collider is switched on by the dropping fish once it has landed; once eaten it is destroyed.
class Meat : public ExpObject {
public:
    std::vector<engine::SpriteRef> sprites;  // looks to choose from; scene

    Meat() { isMeat = true; }

protected:
    void Start() override;
};

}  // namespace game
