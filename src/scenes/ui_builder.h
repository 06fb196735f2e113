#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class RectTransform;
class UiParticleSystem;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// Builds the pieces of a scene's UI canvas. Every element is anchored at one point of its parent
// (fractions, (0, 0) lower left) with its pivot on that same point, so `position` is its offset from there.
class UiBuilder {
public:
    // A scene's screen-space canvas on the 1920 x 1080 reference, scaled to the window; returns its root.
    static engine::RectTransform& Canvas(engine::Scene& scene);
    // The scene's main camera, drawing nothing but `background` behind the canvas.
    static void BackgroundCamera(engine::Scene& scene, engine::Color background);
    static engine::RectTransform& Rect(engine::Scene& scene, const std::string& name,
                                       engine::Transform& parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    // A rectangle covering its parent exactly.
    static engine::RectTransform& Stretch(engine::Scene& scene, const std::string& name,
                                          engine::Transform& parent);
    static engine::Text& Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                               float fontSize, engine::Text::Alignment alignment,
                               engine::Color color = engine::Color::white(), bool bold = false);
    // A fixed caption over the sea or over art: `text` with a dark shadow 3 units down and right, for
    // contrast.
    static engine::Text& ShadowedLabel(engine::Scene& scene, const std::string& name,
                                       engine::Transform& parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size, float fontSize,
                                       engine::Text::Alignment alignment, const std::string& text,
                                       engine::Color color, bool bold);
    // An image showing the sprite of that name (a plain rectangle when the art has none).
    static engine::Image& Picture(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                  const std::string& spriteName,
                                  engine::Image::Type type = engine::Image::Type::Simple);
    // The same on an existing rectangle.
    static engine::Image& Picture(engine::RectTransform& rect, const std::string& spriteName,
                                  engine::Image::Type type = engine::Image::Type::Simple);
    // Gold sparks on the canvas, bursting out `reach` canvas units from the centre of `parent` when played
    // (not on creation), on real time. `looping` keeps a light sprinkle going after the burst.
    static engine::UiParticleSystem& Sparkles(engine::Scene& scene, const std::string& name,
                                              engine::Transform& parent, float reach, bool looping);
};

}  // namespace game
