/*
 * Each late update rescales the element by one factor, worked out from its parent's rect once the
 * canvas is up to date.
 */
#include "engine/ui/fit_to_canvas.h"

#include <algorithm>

#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* FitToCanvas::Room() {
    Canvas::FittedAbove(*this);
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    return rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
}

void FitToCanvas::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    RectTransform* parent = Room();
    if (!rect || !parent) return;
    const Vector2 size = rect->rect().size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 room = parent->rect().size() - Vector2{2 * margin, 2 * std::max(margin, marginY)};
    // A 400 by 600 popup in a 360 by 800 parent with margin 48 gets min(264/400, 704/600) = 0.66;
    // margins wider than the parent give 0.
    const float fit = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
    if (rect->localScale().x != fit || rect->localScale().y != fit) rect->SetLocalScale({fit, fit, 1});
}

}  // namespace engine
