#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

// A look at the art, not part of the game: a grid of every skin of one skeleton ("fish", "sword", "key",
// "cage", ..., optionally with the animation to play, "fish:Swim_fast") or of every sprite whose name starts
// with a prefix ("sprites:meat_"; "sprites" alone shows them all), each labelled with its name, or the
// engine's menu widgets in the game's style ("widgets", see WidgetGallery). Opened by
// `reefblade --gallery WHAT`, so drawings can be checked by eye and in screenshots.
class GalleryScene {
public:
    static constexpr int BUILD_INDEX = 90;

    // What is wrong with `what` ("no skeleton 'fsh'", ...), or empty when it names something to show. The
    // art must be registered.
    static std::string Problem(const std::string& what);
    // Registers the gallery of `what` with the scene manager.
    static void Register(std::string what);
    // Builds it into an empty scene; an unknown skeleton shows an empty grid and says so on stderr.
    static void Build(engine::Scene& scene, const std::string& what);
};

}  // namespace game
