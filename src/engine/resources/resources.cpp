/*
 * Locates the content directory, reads JSON and text from it, and keeps registered sprites in
 * memory. File loads build their path through PathOf, which works out the directory afresh each
 * time, so a changed override applies from the next load. Sprites are filed by name and optionally
 * by folder, both maps sharing one object; lookups find only what RegisterSprite has already
 * added.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/resources/content_error.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path ExecutableDirectory() {
    std::error_code ec;
    // Linux exposes the running program as this link. If it cannot be read the result is an empty
    // path, which ContentDirectoryOf answers with the source tree's content.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as no directory instead
    // of throwing.
    return !p.empty() && fs::is_directory(p, ec);
}
}  // namespace

std::optional<fs::path>& Resources::overrideDir() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation; the two sprite maps work the same way.
    static std::optional<fs::path> dir;
    return dir;
}

std::map<std::string, SpriteRef>& Resources::sprites() {
    static std::map<std::string, SpriteRef> all;
    return all;
}

std::map<std::string, std::vector<SpriteRef>>& Resources::folders() {
    static std::map<std::string, std::vector<SpriteRef>> all;
    return all;
}

void Resources::SetContentDirectory(fs::path dir) { overrideDir() = std::move(dir); }

fs::path Resources::ContentDirectory() {
    if (overrideDir()) return *overrideDir();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("REEFBLADE_CONTENT_DIR"); env && *env) return env;
    return ContentDirectoryOf(ExecutableDirectory());
}

fs::path Resources::ContentDirectoryOf(const fs::path& programDir) {
    if (programDir.empty()) return REEFBLADE_SOURCE_CONTENT_DIR;
    fs::path beside = programDir / "content";
    if (IsDirectory(beside)) return beside;
    // An installed game: PREFIX/bin/reefblade reads PREFIX/share/reefblade, wherever PREFIX was moved to.
    fs::path installed = programDir / INSTALLED_CONTENT_DIR;
    // Tidies the path as text: /opt/bin/../share/reefblade becomes /opt/share/reefblade.
    if (IsDirectory(installed)) return installed.lexically_normal();
    return REEFBLADE_SOURCE_CONTENT_DIR;
}

fs::path Resources::PathOf(const std::string& fileName) { return ContentDirectory() / fileName; }

namespace {
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

nlohmann::json Resources::LoadJson(const std::string& name) {
    std::string file = name + ".json";
    auto text = ReadFile(PathOf(file));
    if (!text) throw ContentError(file + ": missing from " + ContentDirectory().string());
    return ParseJson(*text, file);
}

nlohmann::json Resources::ParseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from nlohmann's exception, so its handler has to stand before the
        // general one.
        throw ContentError(file + ": not valid JSON (" + e.what() + ")");
    } catch (const nlohmann::json::exception& e) {
        // Valid text the parser cannot hold, such as a number beyond a double's range (1e400).
        throw ContentError(file + ": unreadable JSON (" + e.what() + ")");
    }
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // The exact name is tried first, so a file called "notes" wins over "notes.json", and that
    // over "notes.txt".
    for (const std::string& candidate : {name, name + ".json", name + ".txt"})
        if (auto text = ReadFile(PathOf(candidate))) return text;
    return std::nullopt;
}

void Resources::RegisterSprite(const std::string& folder, Sprite sprite) {
    auto ref = std::make_shared<const Sprite>(std::move(sprite));
    // The name is read from `ref` because `sprite` has been moved from. A sprite already
    // registered under this name is replaced.
    sprites()[ref->name] = ref;
    if (folder.empty()) return;
    auto& list = folders()[folder];
    // Keeps names unique within this folder: registering A, B and then A again leaves B, A. Lists
    // of other folders are not touched.
    std::erase_if(list, [&](const SpriteRef& s) { return s->name == ref->name; });
    list.push_back(ref);
}

SpriteRef Resources::LoadSprite(const std::string& name) {
    auto it = sprites().find(name);
    return it == sprites().end() ? nullptr : it->second;
}

std::vector<SpriteRef> Resources::LoadAll(const std::string& folder) {
    // Uses find because operator[] would add an empty folder for each unknown name asked for.
    auto it = folders().find(folder);
    return it == folders().end() ? std::vector<SpriteRef>{} : it->second;
}

void Resources::ClearSprites() {
    sprites().clear();
    folders().clear();
}

}  // namespace engine
