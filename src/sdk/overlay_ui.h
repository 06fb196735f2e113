#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
class RectTransform;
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
};

}  // namespace sdk
