#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {

class RectTransform;

// A scrolling list: `content` (a rectangle larger than the window, usually a child of `viewport`) slides
// under `viewport` (the window; put a Mask on it), moved by a pointer dragging anywhere over the list, by the
// mouse wheel over it, and by the focus of the keys or the pad landing on an item out of view. The content
// is clamped: it never slides past its own edges, and content smaller than the window rests at its top
// left. After a drag it glides on (`inertia`), slowing by `decelerationRate` per second, and stops at an
// edge. Runs on real time, like the rest of the UI. The event system feeds it (see EventSystem).
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    // The window the content shows through; the scroll rect's own rectangle when unset.
    Ref<RectTransform> viewport;
    // The axes the content moves along.
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The share of the glide's speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units the content moves per notch of the wheel.
    float scrollSensitivity = 100;
    // The content's glide in canvas units per second; a drag measures it, inertia spends it.
    Vector2 velocity;
    // Raised with normalizedPosition whenever the content moves.
    Event<Vector2> onValueChanged;

    // Where the window is along the content: x from 0 (left edge showing) to 1 (right edge), y from 0
    // (bottom showing) to 1 (top). An axis whose content fits the window reads 0 for x and 1 for y.
    Vector2 normalizedPosition() const;
    // Moves the content there (each value clamped into [0, 1]) and stops any glide.
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { velocity = {}; }

    // The pointer routing: a drag by points in the window's local space.
    void BeginDrag(Vector2 viewportPoint);
    void Drag(Vector2 viewportPoint);
    void EndDrag();
    bool isDragging() const { return dragging; }
    // A turn of the wheel, in notches (y up, x right). With only the horizontal axis on, the wheel's
    // vertical turn scrolls sideways.
    void Scroll(Vector2 notches);
    // Moves the content the least that shows all of `item` (a rectangle inside it), or its top left when
    // it is larger than the window.
    void ScrollIntoView(const RectTransform& item);

    // The window's rectangle, or null when neither it nor this object is a UI rectangle.
    RectTransform* viewRect() const;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Rectangles in the window's local space.
    Rect ViewBounds() const;
    Rect BoundsOf(const RectTransform& rect) const;
    // Moves the content by `delta` (window space) as far as its edges allow; returns how far it went.
    Vector2 MoveContent(Vector2 delta);
    void Glide(float dt);
    void ReportMove();

    bool dragging = false;
    Vector2 lastPoint;
    Vector2 draggedThisFrame;
    Vector2 reported{-1, -1};
};

}  // namespace engine
