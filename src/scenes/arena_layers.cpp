#include "scenes/arena_layers.h"

#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace game {

void ArenaLayers::Configure(engine::PhysicsWorld& world) {
    const std::vector<std::string> names{FISH, WEAPON, PICKUP, MAGNET, KEY, CAGE, SHURIKEN, OBSERVER, CAMERA_BOUNDS};
    for (size_t i = 0; i < names.size(); ++i) world.layers.SetName(static_cast<int>(i) + 8, names[i]);
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.IgnoreLayerCollision(a, b, true);
    const std::vector<std::pair<std::string, std::string>> touching{
        {WEAPON, FISH}, {PICKUP, FISH}, {PICKUP, MAGNET}, {KEY, WEAPON},
        {SHURIKEN, FISH}, {OBSERVER, FISH}, {CAGE, CAMERA_BOUNDS}};
    for (const auto& [a, b] : touching)
        world.IgnoreLayerCollision(world.layers.NameToLayer(a), world.layers.NameToLayer(b), false);
}

}  // namespace game
