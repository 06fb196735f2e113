#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

// An orthographic camera looking along +z from its object's position, turned by the object's z-rotation
// (the object's scale does not enter). It sees a rectangle 2 * orthographicSize high and aspect times as
// wide, centred on its position. Viewport points run 0..1 across the view from the lower-left corner;
// screen points are pixels from the lower-left corner; both carry the depth in front of the camera as z.
class Camera : public Component {
public:
    // Tag of the object whose camera Camera::main() prefers.
    static inline const std::string MAIN_CAMERA_TAG = "MainCamera";

    Camera();
    ~Camera() override;

    // Half the height of the view in world units. Non-positive or NaN sizes act as a vanishingly small view.
    float orthographicSize = 5;
    // Depths (world units in front of the camera) between which IsInView counts a point as seen.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // What the view shows where nothing is drawn (the window clears to the main camera's colour).
    static constexpr Color DEFAULT_BACKGROUND{0.02f, 0.09f, 0.17f, 1};
    Color backgroundColor = DEFAULT_BACKGROUND;

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled camera,
    // in creation order; null when there is none. Callers must check.
    static Camera* main();
    // The main camera's background colour, or DEFAULT_BACKGROUND when there is no camera: what the screen
    // is cleared to before a frame is drawn.
    static Color MainBackground();

    // The size in pixels of the screen the camera draws to: the platform's screen (so it follows the window),
    // unless pinned with SetPixelSize. Sizes below 1 pixel are taken as 1 (a minimised window).
    int pixelWidth() const;
    int pixelHeight() const;
    void SetPixelSize(int width, int height);
    // Follows the platform's screen again.
    void ResetPixelSize() { pinnedWidth = pinnedHeight = 0; }

    // Width over height of the view: the screen's, unless set. A non-positive or NaN value restores the
    // screen's aspect.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspectOverride = 0; }

    // World point -> (x, y across the view in 0..1, z = depth: world z minus the camera's z). Points behind
    // the camera have a depth <= 0; x and y are still computed for them.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Inverse of WorldToViewportPoint: z is the depth in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World point -> pixels from the lower-left corner of the screen, z = depth.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Inverse of WorldToScreenPoint: z is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // Width and height of the view in world units.
    Vector2 ViewSize() const;
    // The world-space, axis-aligned rectangle covering the view (its bounding box when the camera is turned).
    Rect ViewRect() const;
    // True when the point lies inside the view rectangle (edges included) and between the clip planes.
    bool IsInView(Vector3 world) const;

private:
    // Half width and half height of the view, never zero.
    Vector2 HalfExtents() const;

    int pinnedWidth = 0;  // 0: follow the platform's screen
    int pinnedHeight = 0;
    float aspectOverride = 0;  // 0: follow the screen
};

}  // namespace engine
