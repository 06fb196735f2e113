/*
 * Maps points between world, viewport and screen space for an orthographic view, and picks the
 * main camera. Constructors and destructors keep a shared list of live cameras, which main()
 * searches. World conversions go through the viewport: HalfExtents gives the view's size from
 * orthographicSize and aspect, and the pixel size scales the result to the screen. Pinned sizes
 * and the aspect override use 0 to mean "follow the screen", so their setters must not store 0 for
 * a real value.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"

namespace engine {

namespace {

// Smallest half extent of a view, so conversions never divide by zero.
constexpr float MIN_HALF_EXTENT = 1e-6f;

// `value` when it exceeds `floor`, else `floor` (NaN included).
float AtLeast(float value, float floor) { return value > floor ? value : floor; }

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Every live camera in creation order, so that "the first camera" is well defined across scenes.
std::vector<Camera*>& Cameras() {
    // Built on first use, so the list exists however early a camera is constructed.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    Camera* firstEnabled = nullptr;
    for (Camera* camera : Cameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        // A tagged camera wins at once, while an untagged one is just remembered, since a tagged
        // one may still follow it in the list.
        if (camera->CompareTag(MAIN_CAMERA_TAG)) return camera;
        if (!firstEnabled) firstEnabled = camera;
    }
    return firstEnabled;
}

Color Camera::MainBackground() {
    const Camera* camera = main();
    return camera ? camera->backgroundColor : DEFAULT_BACKGROUND;
}

int Camera::pixelWidth() const {
    return std::max(pinnedWidth > 0 ? pinnedWidth : Platform::screenWidth(), 1);
}

int Camera::pixelHeight() const {
    return std::max(pinnedHeight > 0 ? pinnedHeight : Platform::screenHeight(), 1);
}

void Camera::SetPixelSize(int width, int height) {
    // Raised to at least 1 because a stored 0 would mean unpinned and bring back the platform's
    // size.
    pinnedWidth = std::max(width, 1);
    pinnedHeight = std::max(height, 1);
}

float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float value) { aspectOverride = std::isfinite(value) && value > 0 ? value : 0; }

Vector2 Camera::HalfExtents() const {
    float halfHeight = AtLeast(orthographicSize, MIN_HALF_EXTENT);
    // The width is floored separately, as a tiny height times a narrow aspect can fall below the
    // minimum again.
    return {AtLeast(halfHeight * aspect(), MIN_HALF_EXTENT), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = transform().position();
    // Turning by the negative rotation brings the offset into the camera's own axes. With half
    // extents (10, 5), a local offset of (5, 0) gives x = 0.5 + 5 / 20 = 0.75.
    Vector2 local = Rotate(world.xy() - eye.xy(), -transform().rotation());
    Vector2 half = HalfExtents();
    return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = transform().position();
    Vector2 half = HalfExtents();
    Vector2 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y};
    Vector2 world = eye.xy() + Rotate(local, transform().rotation());
    return {world.x, world.y, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector2 Camera::ViewSize() const { return HalfExtents() * 2; }

Rect Camera::ViewRect() const {
    Vector2 half = HalfExtents();
    float r = transform().rotation() * Mathf::Deg2Rad;
    float c = std::fabs(std::cos(r));
    float s = std::fabs(std::sin(r));
    // Absolute sine and cosine give the furthest reach of the turned corners along each axis: half
    // extents (8, 5) at 90 degrees become (5, 8).
    Vector2 extent{c * half.x + s * half.y, s * half.x + c * half.y};
    Vector2 centre = transform().position().xy();
    return {centre.x - extent.x, centre.y - extent.y, 2 * extent.x, 2 * extent.y};
}

bool Camera::IsInView(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= nearClipPlane && v.z <= farClipPlane;
}

}  // namespace engine
