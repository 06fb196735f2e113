#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 physics layers (0..31). Layer 0 is "Default"; the others are unnamed until the
// game names them at start-up. A GameObject's layer is an index; names exist for people and content.
class Layers {
public:
    static constexpr int COUNT = 32;

    Layers() { names[0] = "Default"; }

    // Names layer `layer`, replacing any earlier name. A layer outside 0..31 or an empty name is
    // refused with one line on stderr.
    void SetName(int layer, std::string name);
    // The first layer with this name, or -1 when no layer has it.
    int NameToLayer(std::string_view name) const;
    // The layer's name; empty for an unnamed layer or an index outside 0..31.
    const std::string& LayerToName(int layer) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < COUNT; }

private:
    std::array<std::string, COUNT> names;
};

}  // namespace engine
