#pragma once

#include "engine/math/rect.h"
#include "engine/object/transform.h"

namespace engine {

// A UI rectangle placed relative to its parent rectangle: anchors (fractions of the parent), a pivot
// (fraction of itself), the pivot's offset from the anchor point, and a size added to the anchors' span.
// Its local position follows from these whenever they or the parent's rectangle change.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return aMin; }
    Vector2 anchorMax() const { return aMax; }
    Vector2 pivot() const { return piv; }
    Vector2 anchoredPosition() const { return anchored; }
    Vector2 sizeDelta() const { return size; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Lower-left corner's offset from the lower-left anchor, and upper-right's from the upper-right one.
    Vector2 offsetMin() const { return anchored - Vector2::Scale(size, piv); }
    Vector2 offsetMax() const { return anchored + Vector2::Scale(size, Vector2::one() - piv); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;

protected:
    void OnParentChanged() override { Relayout(); }
    void OnLocalPositionAssigned() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Moves this rectangle to its anchored place; Relayout also re-places children, whose parent
    // rectangle changed.
    void Place();
    void Relayout();

    Vector2 aMin{0.5f, 0.5f};
    Vector2 aMax{0.5f, 0.5f};
    Vector2 piv{0.5f, 0.5f};
    Vector2 anchored;
    Vector2 size{100, 100};
};

}  // namespace engine
