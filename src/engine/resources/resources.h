#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Content loaded by name. JSON and text come from the content directory; sprites and sprite folders
// come from whoever registered them (the game's art, at start-up).
class Resources {
public:
    // Where an installed program finds its content, relative to the program's folder (PREFIX/bin).
    static constexpr const char* INSTALLED_CONTENT_DIR = "../share/reefblade";

    // The content directory: the one set here (--content) wins, then $REEFBLADE_CONTENT_DIR, then
    // ContentDirectoryOf the running program's folder.
    static void SetContentDirectory(std::filesystem::path dir);
    static std::filesystem::path ContentDirectory();
    // For a program in `programDir`: its "content" folder, else the installed content
    // (INSTALLED_CONTENT_DIR), else the source tree's. Only existing folders count.
    static std::filesystem::path ContentDirectoryOf(const std::filesystem::path& programDir);

    // "<name>.json" of the content directory, parsed. Throws ContentError naming the file when it is
    // missing or not valid JSON.
    static nlohmann::json LoadJson(const std::string& name);
    // Parses content text as LoadJson does; throws ContentError naming `file` when it is not usable JSON.
    static nlohmann::json ParseJson(const std::string& text, const std::string& file);
    // A text asset ("<name>.json" or "<name>.txt" or the exact file name); nullopt when absent.
    static std::optional<std::string> LoadText(const std::string& name);
    static std::filesystem::path PathOf(const std::string& fileName);

    // Registers a sprite under a name, and in a folder when `folder` is not empty.
    static void RegisterSprite(const std::string& folder, Sprite sprite);
    // The sprite of that name, or null.
    static SpriteRef LoadSprite(const std::string& name);
    // Every sprite of a folder, in registration order.
    static std::vector<SpriteRef> LoadAll(const std::string& folder);
    static void ClearSprites();

private:
    static std::optional<std::filesystem::path>& overrideDir();
    static std::map<std::string, SpriteRef>& sprites();
    static std::map<std::string, std::vector<SpriteRef>>& folders();
};

}  // namespace engine
