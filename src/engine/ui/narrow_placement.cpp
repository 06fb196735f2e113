/*
 * Picks one of two anchored positions by the canvas width and writes it only when it differs.
 */
#include "engine/ui/narrow_placement.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void NarrowPlacement::Start() {
    // Read before LateUpdate runs, since that call may already replace the laid-out position with
    // narrowPosition.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) widePosition = rect->anchoredPosition();
    LateUpdate();
}

void NarrowPlacement::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    Canvas* canvas = Canvas::FittedAbove(*this);
    if (!rect || !canvas) return;
    Vector2 wanted = canvas->size().x < maxWidth ? narrowPosition : widePosition;
    if (rect->anchoredPosition() != wanted) rect->SetAnchoredPosition(wanted);
}

}  // namespace engine
