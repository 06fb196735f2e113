#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

// An arrow at the edge of the screen pointing toward a world position outside the view (the caged boss).
// Once the position comes into view the arrow parks on it, unrotated, until the next Show.
class PointerManager : public engine::Component {
public:
    // Distance in screen pixels from the edges inside which a target counts as off screen.
    static constexpr float SCREEN_MARGIN = 100;

    engine::Ref<engine::Camera> uiCamera;  // scene; renders the canvas the arrow lives on
    engine::Vector3 targetPos;
    engine::Ref<engine::RectTransform> arrowRect;  // the child "arrow"
    bool updatePos = false;                        // the arrow follows the target every frame

    // Shows the arrow and tracks `target` (a world position) again.
    void Show(engine::Vector3 target);
    // Stops tracking; the arrow stays where it is and stays shown.
    void Hide() { updatePos = false; }
    // Turns the arrow (whose graphic points along its local -x) toward the target as seen from the camera.
    void RotateArrowToTargetPos();

protected:
    void Awake() override;
    void Update() override;

private:
    // Puts the arrow at the UI position of the screen point, flat on its canvas.
    void PlaceArrow(engine::Vector3 screenPoint);
};

}  // namespace game
