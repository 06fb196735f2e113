#include "scenes/loading_values.h"

#include <cstdio>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

namespace {

// Keeps the default unless the file has the key with a value inside [low, high].
void Read(const JsonReader& r, const char* key, float& v, float low, float high) {
    if (!r.Has(key)) return;
    const float read = r.Float(key);
    if (read >= low && read <= high) {
        v = read;
        return;
    }
    std::fprintf(stderr, "content: %s: %g is outside %g..%g; %g is used\n", r.Where(key).c_str(),
                 static_cast<double>(read), static_cast<double>(low), static_cast<double>(high),
                 static_cast<double>(v));
}

}  // namespace

LoadingValues LoadingValues::FromJson(const JsonReader& root) {
    root.ExpectObject();
    LoadingValues v;
    Read(root, "loadDuration", v.loadDuration, 0.1f, 60);
    Read(root, "fishScale", v.fishScale, 0.1f, 100);
    Read(root, "trackY", v.trackY, -500, 500);
    return v;
}

LoadingValues LoadingValues::Load() {
    try {
        return FromJson(JsonReader("scenes/loading.json", Resources::LoadJson("scenes/loading")));
    } catch (const ContentError& e) {
        std::fprintf(stderr, "content: %s (the loading screen uses its built-in values)\n", e.what());
        return LoadingValues();
    }
}

}  // namespace game
