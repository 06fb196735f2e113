/*
 * Drives the follow camera from match events: a size event starts a zoom, and a tutorial step
 * event may change whom the camera follows. Each zoom update writes the lens and then resizes the
 * box collider, so the two stay in step.
 */
#include "core/camera_controller.h"

#include <memory>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/follow_camera.h"
#include "engine/tween/tween.h"
#include "model/game_constant.h"
#include "model/main_model.h"

using namespace engine;

namespace game {

namespace {

constexpr int STEP_INTRO_OVER = 0;

}  // namespace

void CameraController::Start() {
    subscriptions.Add(GameController::updateCameraSizeEvent,
                      [this](float targetSize, float duration) { OnUpdateSize(targetSize, duration); });
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int step) { OnTutorialStepComplete(step); });
    if (vmCam) vmCamCollider = vmCam->GetComponent<BoxCollider2D>();
    if (vmCamCollider) {
        int layer = LayerMask::NameToLayer(GameConstant::LAYER_CAMERA_BOUNDS);
        // A negative layer means the name is unknown; the collider's object then keeps its layer.
        if (layer >= 0) vmCamCollider->gameObject().SetLayer(layer);
    }
    // Needed once here, since the collider is otherwise resized only during a zoom.
    UpdateCollider();
    if (!MainModel::tutorialDone && objectTutorial && vmCam) {
        objectTutorial->SetPosition({0, 0, 0});
        vmCam->follow = objectTutorial;
    }
}

void CameraController::OnDestroy() { subscriptions.Clear(); }

void CameraController::UpdateCollider() {
    if (!vmCam) return;
    vmCamSize = vmCam->lensOrthographicSize;
    // The lens size is half the view's height: size 10 gives a box 35.6 wide and 20 high.
    if (vmCamCollider) vmCamCollider->size = {vmCamSize * 2 * VIEW_ASPECT, vmCamSize * 2};
}

void CameraController::OnUpdateSize(float targetSize, float duration) {
    if (!vmCam) return;
    // Each zoom tweens its own copy of the size, starting from the lens as it is now.
    auto size = std::make_shared<float>(vmCam->lensOrthographicSize);
    // The update checks this reference and vmCam each time, because either may be gone before the
    // zoom ends.
    Ref<CameraController> self(this);
    Tween::To([size] { return *size; }, [size](float value) { *size = value; }, targetSize, duration)
        .SetUpdate(true)
        .SetLink(gameObject())
        .OnUpdate([self, size] {
            if (!self || !self->vmCam) return;
            self->vmCam->lensOrthographicSize = *size;
            self->UpdateCollider();
        });
}

void CameraController::OnTutorialStepComplete(int stepCompleted) {
    if (stepCompleted == STEP_INTRO_OVER && vmCam) vmCam->follow = player;
}

}  // namespace game
