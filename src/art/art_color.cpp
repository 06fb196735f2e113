/*
 * Turns colour text from the art content into float channels from 0 to 1; Read builds on FromHex's
 * parsing.
 */
#include "art/art_color.h"

#include <cctype>

#include "engine/resources/json_reader.h"

namespace game {

std::optional<engine::Color> ArtColor::FromHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    auto channel = [&](size_t at) {
        // Two hex digits make 0 to 255, so "80" gives 128 / 255, about 0.502.
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return engine::Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

engine::Color ArtColor::Read(const engine::JsonReader& row, const std::string& key) {
    std::optional<engine::Color> color = FromHex(row.String(key));
    // Fail has to throw, because the return below dereferences color without another check.
    if (!color) row.Fail(key, "expected a colour such as \"#2E7FD0\"");
    return *color;
}

}  // namespace game
