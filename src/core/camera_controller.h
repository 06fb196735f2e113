#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class BoxCollider2D;
class FollowCamera;
class Transform;
}  // namespace engine

namespace game {

// Zooms the arena's follow camera when the player's fish grows or dies, keeps a box collider the size of
// the visible area (on the layer "CameraBounds", so the cage sees the view reach it), and points the camera
// at a fixed spot until the tutorial's intro is over.
class CameraController : public engine::Component {
public:
    // Width over height of the view the collider covers.
    static constexpr float VIEW_ASPECT = 1.78f;

    engine::Ref<engine::FollowCamera> vmCam;           // scene
    engine::Ref<engine::Transform> objectTutorial;     // scene; followed while the tutorial runs
    engine::Ref<engine::Transform> player;             // scene; followed from the tutorial's step 0
    engine::Ref<engine::BoxCollider2D> vmCamCollider;  // the box on vmCam's object, taken at start
    float vmCamSize = 0;                               // the lens size last given to the collider

    // Tweens the lens size from its current value to `targetSize` over `duration` seconds of real time
    // (it keeps going while the game is paused); overlapping zooms all write until each ends.
    void OnUpdateSize(float targetSize, float duration);
    // Step 0 of the tutorial hands the camera over to the player's fish.
    void OnTutorialStepComplete(int stepCompleted);
    // Sizes the collider to the lens: 2 x 1.78 x size wide, 2 x size high.
    void UpdateCollider();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
