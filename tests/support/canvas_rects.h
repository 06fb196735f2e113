#pragma once

#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace test {

// The smallest rectangle holding these points.
inline engine::Rect Around(std::initializer_list<engine::Vector2> points) {
    engine::Vector2 low = *points.begin();
    engine::Vector2 high = low;
    for (engine::Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The smallest rectangle holding both.
inline engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return Around({a.min(), a.max(), b.min(), b.max()});
}

// Where the box from `low` to `high` lies once carried by `m` (turned, scaled or mirrored on the way).
inline engine::Rect Carried(const engine::Matrix2D& m, engine::Vector2 low, engine::Vector2 high) {
    return Around({m.MultiplyPoint(low), m.MultiplyPoint(high), m.MultiplyPoint({low.x, high.y}),
                   m.MultiplyPoint({high.x, low.y})});
}

// Where a box in a UI element's own units (its rectangle, or the pictures of a skeleton it draws) shows on
// its canvas, in canvas units from the canvas's lower-left corner (the canvas brought to the window's size
// first).
inline engine::Rect CanvasRect(const engine::Component& element, engine::Vector2 low, engine::Vector2 high) {
    const engine::Canvas* canvas = engine::Canvas::FittedAbove(element);
    if (!canvas) return {};
    return Carried(canvas->WorldToCanvasMatrix() * element.transform().localToWorldMatrix(), low, high);
}

// Where a UI element's rectangle shows on its canvas.
inline engine::Rect CanvasRect(const engine::Component& element) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&element.transform());
    if (!rect) return {};
    return CanvasRect(element, rect->rect().min(), rect->rect().max());
}

// The whole canvas `element` is drawn on, in the same units.
inline engine::Rect WholeCanvas(const engine::Component& element) {
    const engine::Canvas* canvas = engine::Canvas::FittedAbove(element);
    return canvas ? engine::Rect{0, 0, canvas->size().x, canvas->size().y} : engine::Rect{};
}

// Screen pixels (from the lower-left corner) of a canvas rectangle of `element`'s canvas.
inline engine::Rect OnScreen(const engine::Component& element, const engine::Rect& onCanvas) {
    const engine::Canvas* canvas = engine::Canvas::FittedAbove(element);
    const float scale = canvas ? canvas->scaleFactor() : 1;
    return {onCanvas.x * scale, onCanvas.y * scale, onCanvas.width * scale, onCanvas.height * scale};
}
inline engine::Rect ScreenRect(const engine::Component& element) {
    return OnScreen(element, CanvasRect(element));
}

// Screen pixels of a box of the world as `camera` shows it.
inline engine::Rect ScreenRect(const engine::Camera& camera, const engine::Rect& world) {
    const engine::Vector3 low = camera.WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vector3 high =
        camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return Around({{low.x, low.y}, {high.x, high.y}});
}

// Whether `inner` lies within `outer`, give or take `slack` units for rounding.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Whether the two share more than an edge.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace test

namespace engine {
// Rectangles print as "x..x' by y..y'" in failure messages.
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.x << ".." << r.x + r.width << " by " << r.y << ".." << r.y + r.height;
}
}  // namespace engine
