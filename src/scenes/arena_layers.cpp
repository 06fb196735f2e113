/*
 * Sets up the arena's physics layers by naming nine of them, switching off collisions between all
 * layers, then switching on the few pairs that should touch.
 */
#include "scenes/arena_layers.h"

#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "model/game_constant.h"

namespace game {

void ArenaLayers::Configure(engine::PhysicsWorld& world) {
    using K = GameConstant;
    const std::vector<std::string> names{K::LAYER_FISH,     K::LAYER_WEAPON,   K::LAYER_PICKUP,
                                         K::LAYER_MAGNET,   K::LAYER_KEY,      K::LAYER_CAGE,
                                         K::LAYER_SHURIKEN, K::LAYER_OBSERVER, K::LAYER_CAMERA_BOUNDS};
    // Indexes 0 to 7 stay as they are: LAYER_FISH gets 8 and LAYER_CAMERA_BOUNDS gets 16. The
    // names must be set before NameToLayer looks them up below.
    for (size_t i = 0; i < names.size(); ++i) world.layers.SetName(static_cast<int>(i) + 8, names[i]);
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.IgnoreLayerCollision(a, b, true);
    // A pair needs listing once, in either order. A layer left out of this list touches nothing,
    // not even itself.
    const std::vector<std::pair<std::string, std::string>> touching{
        {K::LAYER_WEAPON, K::LAYER_FISH},       {K::LAYER_PICKUP, K::LAYER_FISH},
        {K::LAYER_PICKUP, K::LAYER_MAGNET},     {K::LAYER_KEY, K::LAYER_WEAPON},
        {K::LAYER_SHURIKEN, K::LAYER_FISH},     {K::LAYER_OBSERVER, K::LAYER_FISH},
        {K::LAYER_CAGE, K::LAYER_CAMERA_BOUNDS}};
    for (const auto& [a, b] : touching)
        world.IgnoreLayerCollision(world.layers.NameToLayer(a), world.layers.NameToLayer(b), false);
}

}  // namespace game
