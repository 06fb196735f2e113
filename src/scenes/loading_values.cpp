/*
 * Fills the loading screen's values by starting from the struct's defaults and overwriting them
 * field by field from JSON.
 */
#include "scenes/loading_values.h"

#include <cstdio>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

LoadingValues LoadingValues::FromJson(const JsonReader& root) {
    root.ExpectObject();
    LoadingValues v;
    root.ReadInSpan("loadDuration", v.loadDuration, 0.1f, 60);
    root.ReadInSpan("fishScale", v.fishScale, 0.1f, 100);
    root.ReadInSpan("trackY", v.trackY, -500, 500);
    return v;
}

LoadingValues LoadingValues::Load() {
    try {
        return FromJson(JsonReader("scenes/loading.json", Resources::LoadJson("scenes/loading")));
    } catch (const ContentError& e) {
        std::fprintf(stderr, "content: %s (the loading screen uses its built-in values)\n", e.what());
        // Returns a fresh default set, so a failure part of the way through leaves no mix of read
        // and default fields.
        return LoadingValues();
    }
}

}  // namespace game
