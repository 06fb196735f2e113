#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/camera_state.h"

namespace engine {

class Camera;
class CameraExtension;

// A camera rig: put it on the object of the Camera it drives. Each LateUpdate (after everything has moved)
// it runs a pipeline of stages on a CameraState that starts at the object's current position:
//   Body     - moves toward `follow` + `offset`, damped per axis on scaled time (Time::deltaTime), so the
//              follow slows down with the game's time scale and holds still while it is 0;
//   Aim, Noise - nothing of their own (the rig never turns or shakes the camera);
//   Finalize - last chance to correct the state.
// After each stage every enabled CameraExtension on the same object may change the state. Then the
// position goes to the transform and the lens size to the Camera's orthographicSize.
class FollowCamera : public Component {
public:
    enum class Stage { Body, Aim, Noise, Finalize };

    // Half the view height in world units, applied to the Camera every LateUpdate.
    float lensOrthographicSize = 5;
    // What the camera tracks. While it is unset or destroyed the camera stays where it is.
    Ref<Transform> follow;
    // Seconds the camera takes to close 99% of the gap to its target along x and y; 0 snaps. z always snaps.
    Vector2 damping;
    // World-space offset from the target to the camera; by default the camera looks at the target's plane
    // from 10 units in front of it.
    Vector3 offset{0, 0, -10};

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // The Body stage: the damped step from `from` toward the target.
    Vector3 FollowPosition(const Transform& target, Vector3 from, float deltaTime);
    void RunExtensions(Stage stage, CameraState& state, float deltaTime);
    // Looks for the extensions and the Camera on the object again when its components changed.
    void GatherParts();

    // A freshly enabled rig jumps onto its target instead of sliding there from wherever it was placed.
    bool snapToTarget = true;
    // The object's extensions in the order they were added, and its Camera, as of `partsSeen`.
    std::vector<Ref<CameraExtension>> extensions;
    Ref<Camera> camera;
    std::uint32_t partsSeen = 0;
    bool partsGathered = false;
};

}  // namespace engine
