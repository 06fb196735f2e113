/*
 * Keeps a rectangle's local position in step with its anchors, pivot, size and parent. Setters
 * that alter the rectangle go through Relayout, which also re-places child rectangles; moving it
 * alone needs only Place.
 */
#include "engine/object/rect_transform.h"

#include "engine/object/game_object.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 v) {
    aMin = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    aMax = v;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    piv = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchored = v;
    Place();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    size = v;
    Relayout();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves one corner and leaves the other. With size 100, pivot 0.5 and anchored 0, going from
    // -50 to -30 gives offset 20, size 80 and anchored 10, so offsetMax stays 50.
    Vector2 offset = v - offsetMin();
    size -= offset;
    anchored += Vector2::Scale(offset, Vector2::one() - piv);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    size += offset;
    anchored += Vector2::Scale(offset, piv);
    Relayout();
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // Parent width 200, anchors 0 to 1 and size -20 give a width of 180.
    Vector2 s = Vector2::Scale(pr.size(), aMax - aMin) + size;
    return {-piv.x * s.x, -piv.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 anchor{aMin.x + (aMax.x - aMin.x) * piv.x, aMin.y + (aMax.y - aMin.y) * piv.y};
    return pr.min() + Vector2::Scale(anchor, pr.size());
}

void RectTransform::Place() {
    Vector2 p = AnchorReference() + anchored;
    AssignLocalPosition({p.x, p.y, localPosition().z});
}

void RectTransform::Relayout() {
    Place();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->Relayout();
}

// The inverse of Place; without it the next Relayout would undo a position set directly.
void RectTransform::OnLocalPositionAssigned() { anchored = localPosition().xy() - AnchorReference(); }

}  // namespace engine
