#include "engine/ui/fit_to_canvas.h"

#include <algorithm>

#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void FitToCanvas::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    Canvas* canvas = Canvas::FittedAbove(*this);
    if (!rect || !canvas) return;
    const Vector2 size = rect->rect().size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 room = canvas->size() - Vector2{2 * margin, 2 * margin};
    const float fit = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
    if (rect->localScale().x != fit || rect->localScale().y != fit) rect->SetLocalScale({fit, fit, 1});
}

}  // namespace engine
