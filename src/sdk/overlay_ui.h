#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace sdk {

// UI pieces of the ad network's cards and banner on the overlay canvas.
struct OverlayUi {
    // A UI child of `parent` anchored at `anchor` (fractions of the parent, pivot on the same point),
    // `size` canvas units, offset by `position`.
    static engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    // A UI child covering `parent` exactly.
    static engine::RectTransform& Stretch(engine::GameObject& parent, const std::string& name);
    // A line of text centred on `at` from the parent's middle.
    static engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vector2 at,
                               engine::Vector2 size, const std::string& text, float fontSize, bool bold,
                               engine::Color color);
    // A flat button of `size` centred on `at` with its label, and the gold rim (over the face, under the
    // label) that shows while it has the focus.
    static engine::Button& Button(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                  engine::Vector2 size, const std::string& text, engine::Color face,
                                  engine::Color ink);
};

}  // namespace sdk
