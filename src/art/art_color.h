#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"

namespace engine {
class JsonReader;
}

namespace game {

// Colours as the art content writes them: "#RRGGBB" (opaque) or "#RRGGBBAA".
class ArtColor {
public:
    // The colour, or nullopt for text of any other form.
    static std::optional<engine::Color> FromHex(const std::string& text);
    // The colour under `key`; throws engine::ContentError naming the field when absent or malformed.
    static engine::Color Read(const engine::JsonReader& row, const std::string& key);
};

}  // namespace game
