#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace engine {
class DrawList;
}

namespace game {

// Writes the game's icon, drawn from one frame's draw list of the icon scene, as the desktop's icon theme
// lays it out under `dir`: "<n>x<n>/apps/reefblade.png" for every size n and "scalable/apps/reefblade.svg".
// Each PNG is drawn larger and scaled down, so edges are smooth even at 16 pixels; outside the tile it is
// see-through.
class IconWriter {
public:
    static inline const std::string NAME = "reefblade";

    // False, with one stderr line, when a file cannot be drawn or written.
    static bool WriteAll(const engine::DrawList& icon, const std::filesystem::path& dir,
                         std::span<const int> sizes);
    static bool WritePng(const engine::DrawList& icon, int size, const std::filesystem::path& file);
    static bool WriteSvg(const engine::DrawList& icon, const std::filesystem::path& file);
};

}  // namespace game
