/*
 * Resolves layer names to indexes for the templates, falling back to 0 instead of failing.
 */
#include "scenes/prefabs/prefab_layer.h"

#include <cstdio>
#include <set>

#include "engine/physics/layer_mask.h"

namespace game {

int PrefabLayer::Named(const std::string& name) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    // Kept between calls; insert reports true just the first time a name is added.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        std::fprintf(stderr, "prefab: no physics layer named \"%s\"; the object stays on \"Default\"\n",
                     name.c_str());
    return 0;
}

}  // namespace game
