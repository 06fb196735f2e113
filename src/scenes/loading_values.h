#pragma once

namespace engine {
class JsonReader;
}

namespace game {

// The loading screen's scene values, read from content/scenes/loading.json; a value the file leaves out
// keeps the default below (the shipped one).
struct LoadingValues {
    float loadDuration = 3;  // seconds the count takes from 0% to 100%
    float fishScale = 9;     // the swimming fish's skeleton, in canvas units per skeleton unit
    float trackY = -140;     // the fish's track below the screen's middle, canvas units

    // Reads the file; a missing or damaged file is reported on stderr once and the defaults are used, as is
    // each value outside its span.
    static LoadingValues Load();
    // Reads from a parsed document (throws engine::ContentError naming the field).
    static LoadingValues FromJson(const engine::JsonReader& root);
};

}  // namespace game
