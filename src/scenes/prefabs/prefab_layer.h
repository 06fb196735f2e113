#pragma once

#include <string>

namespace game {

// Physics layers of template objects, looked up by the names the scene gives them (ArenaLayers).
struct PrefabLayer {
    // The index of the layer named `name`; "Default" (0), with one stderr line per name, while no layer has
    // that name yet (the scene names its layers before it builds anything).
    static int Named(const std::string& name);
};

}  // namespace game
