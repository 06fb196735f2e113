// The arena's scene values as any text: read over the shipped ones, a damaged file is a ContentError and
// every count and size that passes stays in its span.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "scenes/arena_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const game::ArenaValues shipped = game::ArenaValues::BuiltIn();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        nlohmann::json doc = engine::Resources::ParseJson(text, "scenes/arena.json");
        game::ArenaValues v =
            game::ArenaValues::FromJson(engine::JsonReader("scenes/arena.json", doc), shipped);
        if (v.decorCount < 0 || v.decorCount > 1000 || !(v.view.startSize >= 1) ||
            !(v.physicsCellSize >= 16) || v.match.fakePlayerAmount < 0 || v.match.fakePlayerAmount > 64 ||
            v.match.sessionTime < 1)
            std::abort();
    } catch (const engine::ContentError&) {
    }
    return 0;
}
