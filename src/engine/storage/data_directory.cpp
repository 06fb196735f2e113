#include "engine/storage/data_directory.h"

#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

// The environment variable as a path, or empty when unset or blank.
fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}
}  // namespace

fs::path DataDirectory() {
    if (!overrideDir().empty()) return overrideDir();
    // Relative values of the variable are invalid by the base-directory convention and are ignored.
    if (fs::path xdg = EnvironmentPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "reefblade";
    if (fs::path home = EnvironmentPath("HOME"); !home.empty()) return home / ".local/share/reefblade";
    return "reefblade-data";
}

void SetDataDirectory(fs::path dir) { overrideDir() = std::move(dir); }

}  // namespace engine
