#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers, one bit per layer. Name look-ups go to the running engine's layer names.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0}; }
    // The mask holding just `layer`; empty for an index outside 0..31.
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u};
    }
    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;

    // The layer named `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of `layer`; empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
