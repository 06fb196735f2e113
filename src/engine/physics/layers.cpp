/*
 * Keeps the names in an array indexed by layer; the search runs upwards, so the lowest index wins
 * when two layers share a name.
 */
#include "engine/physics/layers.h"

#include <cstdio>

namespace engine {

namespace {
const std::string NO_NAME;
}

void Layers::SetName(int layer, std::string name) {
    if (!IsValid(layer) || name.empty()) {
        std::fprintf(stderr, "physics: cannot name layer %d \"%s\"; layers are 0..31 with non-empty names\n",
                     layer, name.c_str());
        return;
    }
    names[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    return IsValid(layer) ? names[static_cast<size_t>(layer)] : NO_NAME;
}

}  // namespace engine
