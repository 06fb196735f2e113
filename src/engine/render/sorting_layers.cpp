/*
 * Keeps the process-wide list of layer names and turns a name into its sort position.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayers::DEFAULT};
    return layers;
}
}  // namespace

void SortingLayers::SetOrder(std::vector<std::string> backToFront) {
    std::vector<std::string>& layers = Layers();
    layers.clear();
    // The list Back, Front, Back becomes Back, Front and then gains Default at index 2.
    for (std::string& name : backToFront)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(std::move(name));
    if (std::find(layers.begin(), layers.end(), DEFAULT) == layers.end()) layers.push_back(DEFAULT);
}

const std::vector<std::string>& SortingLayers::order() { return Layers(); }

int SortingLayers::IndexOf(std::string_view name) {
    const std::vector<std::string>& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    // This second search succeeds because SetOrder never leaves the list without the default name.
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), DEFAULT);
    return static_cast<int>(found - layers.begin());
}

}  // namespace engine
