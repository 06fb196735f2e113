/*
 * Layer names live in the current PhysicsWorld, so each look-up reads whatever names are set there
 * at that moment.
 */
#include "engine/physics/layer_mask.h"

#include "engine/physics/physics_world.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return PhysicsWorld::Current().layers.NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return PhysicsWorld::Current().layers.LayerToName(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, which Of turns into 0.
    for (std::string_view name : names) mask.value |= Of(NameToLayer(name)).value;
    return mask;
}

}  // namespace engine
