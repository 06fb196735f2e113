/*
 * Keeps an arrow either pinned near the screen border and turned toward a world target, or parked
 * on that target. Each frame Update projects the target through the main camera and tests it
 * against the margin. Off screen, the arrow is rotated and clamped; in view, it is placed once and
 * updatePos is cleared, which ends the work until Show sets the flag again.
 */
#include "core/pointer_manager.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/camera.h"

using namespace engine;

namespace game {

void PointerManager::Awake() {
    Transform* arrow = transform().Find("arrow");
    arrowRect = dynamic_cast<RectTransform*>(arrow);
    updatePos = true;
}

void PointerManager::Show(Vector3 target) {
    if (arrowRect) arrowRect->gameObject().SetActive(true);
    targetPos = target;
    updatePos = true;
}

void PointerManager::Update() {
    if (!updatePos) return;
    Camera* view = Camera::main();
    if (!view || !arrowRect) return;
    Vector3 screen = view->WorldToScreenPoint(targetPos);
    const float right = static_cast<float>(view->pixelWidth()) - SCREEN_MARGIN;
    const float top = static_cast<float>(view->pixelHeight()) - SCREEN_MARGIN;
    bool offScreen =
        screen.x <= SCREEN_MARGIN || screen.y <= SCREEN_MARGIN || screen.x >= right || screen.y >= top;
    if (!offScreen) {
        // In view: park on the target and stop until the next Show.
        updatePos = false;
        PlaceArrow(screen);
        arrowRect->SetLocalRotation(0);
        return;
    }
    RotateArrowToTargetPos();
    // With a view 1920 pixels wide, right is 1820, so a target projected to x = 2500 puts the
    // arrow at 1820.
    screen.x = Mathf::Clamp(screen.x, SCREEN_MARGIN, right);
    screen.y = Mathf::Clamp(screen.y, SCREEN_MARGIN, top);
    PlaceArrow(screen);
}

void PointerManager::PlaceArrow(Vector3 screenPoint) {
    if (!uiCamera) return;
    arrowRect->SetPosition(uiCamera->ScreenToWorldPoint(screenPoint));
    Vector3 local = arrowRect->localPosition();
    local.z = 0;
    arrowRect->SetLocalPosition(local);
}

void PointerManager::RotateArrowToTargetPos() {
    Camera* view = Camera::main();
    if (!view || !arrowRect) return;
    Vector3 from = view->transform().position();
    from.z = 0;
    Vector3 direction = (targetPos - from).normalized();
    float angle = Mathf::AngleOf(direction.x, direction.y);
    if (angle < 0) angle += 360;
    // The half turn makes up for the graphic pointing along -x: at angle 0 a rotation of 180
    // points it along +x.
    arrowRect->SetLocalRotation(angle + 180);
}

}  // namespace game
