#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/rect_transform.h"
#include "engine/physics/aabb.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Below this speed (canvas units per second) a glide has ended.
constexpr float REST_SPEED = 1;
// How fast the measured speed follows the finger: the share of the gap closed per second.
constexpr float VELOCITY_FOLLOW = 10;

// How far content spanning [low, high] on one axis may move inside a window spanning [viewLow, viewHigh].
// Content that fits has one place: its `pinHigh` edge on the window's (the top), else its low edge (left).
float AxisMove(float want, float low, float high, float viewLow, float viewHigh, bool pinHigh) {
    if (high - low <= viewHigh - viewLow) return pinHigh ? viewHigh - high : viewLow - low;
    return Mathf::Clamp(want, viewHigh - high, viewLow - low);
}

// A glide's speed on one axis after `dt` seconds of slowing down.
float Slowed(float speed, float rate, float dt) {
    speed *= std::pow(std::clamp(rate, 0.0f, 1.0f), dt);
    return std::abs(speed) < REST_SPEED ? 0 : speed;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::BoundsOf(const RectTransform& rect) const {
    RectTransform* view = viewRect();
    if (!view) return {};
    const Aabb box = Aabb::Around(rect.rect(), view->worldToLocalMatrix() * rect.localToWorldMatrix());
    return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    const Rect c = BoundsOf(*content), v = ViewBounds();
    Vector2 moved;
    if (horizontal) moved.x = AxisMove(delta.x, c.x, c.x + c.width, v.x, v.x + v.width, false);
    if (vertical) moved.y = AxisMove(delta.y, c.y, c.y + c.height, v.y, v.y + v.height, true);
    if (moved == Vector2{}) return moved;
    // The move is in the window's space; the content's anchored position is in its parent's.
    const Matrix2D toParent = content->parent() ? content->parent()->worldToLocalMatrix() : Matrix2D{};
    const Vector2 step = (toParent * view->localToWorldMatrix()).MultiplyVector(moved);
    content->SetAnchoredPosition(content->anchoredPosition() + step);
    return moved;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content || !viewRect()) return {0, 1};
    const Rect c = BoundsOf(*content), v = ViewBounds();
    const float spanX = c.width - v.width, spanY = c.height - v.height;
    return {spanX > 0 ? Mathf::Clamp01((v.x - c.x) / spanX) : 0.0f,
            spanY > 0 ? Mathf::Clamp01((v.y - c.y) / spanY) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    StopMovement();
    if (!content || !viewRect()) return;
    const Rect c = BoundsOf(*content), v = ViewBounds();
    const Vector2 at{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
    MoveContent({v.x - (c.width - v.width) * at.x - c.x, v.y - (c.height - v.height) * at.y - c.y});
    ReportMove();
}

void ScrollRect::BeginDrag(Vector2 viewportPoint) {
    dragging = true;
    lastPoint = viewportPoint;
    draggedThisFrame = {};
    StopMovement();
}

void ScrollRect::Drag(Vector2 viewportPoint) {
    if (!dragging) return;
    draggedThisFrame += MoveContent(viewportPoint - lastPoint);
    lastPoint = viewportPoint;
    ReportMove();
}

void ScrollRect::EndDrag() {
    dragging = false;
    if (!inertia) StopMovement();
}

void ScrollRect::Scroll(Vector2 notches) {
    if (!horizontal && !vertical) return;
    if (horizontal && !vertical && std::abs(notches.y) > std::abs(notches.x)) notches = {-notches.y, 0};
    StopMovement();
    // The wheel turned up shows what lies above: the content goes down.
    MoveContent(Vector2{-notches.x, -notches.y} * scrollSensitivity);
    ReportMove();
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    if (!viewRect()) return;
    const Rect i = BoundsOf(item), v = ViewBounds();
    Vector2 delta;
    if (i.x < v.x || i.width > v.width)
        delta.x = v.x - i.x;
    else if (i.x + i.width > v.x + v.width)
        delta.x = v.x + v.width - (i.x + i.width);
    if (i.y + i.height > v.y + v.height || i.height > v.height)
        delta.y = v.y + v.height - (i.y + i.height);
    else if (i.y < v.y)
        delta.y = v.y - i.y;
    StopMovement();
    MoveContent(delta);
    ReportMove();
}

void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging) {
        if (dt > 0)
            velocity = Vector2::Lerp(velocity, draggedThisFrame / dt, std::min(dt * VELOCITY_FOLLOW, 1.0f));
        draggedThisFrame = {};
    } else {
        Glide(dt);
    }
    MoveContent({});  // content that changed size is brought back within its edges
    ReportMove();
}

void ScrollRect::Glide(float dt) {
    if (!inertia) StopMovement();
    if (velocity == Vector2{} || dt <= 0) return;
    velocity = {Slowed(velocity.x, decelerationRate, dt), Slowed(velocity.y, decelerationRate, dt)};
    const Vector2 want = velocity * dt;
    const Vector2 moved = MoveContent(want);
    // An edge stops the glide along its axis.
    if (std::abs(moved.x - want.x) > 1e-4f) velocity.x = 0;
    if (std::abs(moved.y - want.y) > 1e-4f) velocity.y = 0;
}

void ScrollRect::ReportMove() {
    const Vector2 now = normalizedPosition();
    if (now == reported) return;
    reported = now;
    onValueChanged.Raise(now);
}

}  // namespace engine
