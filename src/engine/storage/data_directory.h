#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its own files (settings, event logs, fetched configuration). The directory set
// by SetDataDirectory (the --data-dir flag) wins, then $XDG_DATA_HOME/reefblade (when absolute), then
// $HOME/.local/share/reefblade, else "reefblade-data" in the working directory. Nothing is created here.
std::filesystem::path DataDirectory();

// Overrides DataDirectory(); an empty path removes the override.
void SetDataDirectory(std::filesystem::path dir);

}  // namespace engine
