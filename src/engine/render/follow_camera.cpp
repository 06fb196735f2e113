#include "engine/render/follow_camera.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/camera_extension.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// ln(0.01): after `damping` seconds 1% of the gap is left.
constexpr float LOG_RESIDUAL = -4.60517019f;

constexpr FollowCamera::Stage STAGES[] = {FollowCamera::Stage::Body, FollowCamera::Stage::Aim,
                                          FollowCamera::Stage::Noise, FollowCamera::Stage::Finalize};

// The share of the remaining gap closed in one frame; frame-rate independent (n frames of dt/n close the
// same share as one frame of dt).
float ClosedFraction(float damping, float deltaTime) {
    if (!(damping > 0)) return 1;
    return 1 - std::exp(LOG_RESIDUAL * deltaTime / damping);
}

}  // namespace

void FollowCamera::OnEnable() { snapToTarget = true; }

void FollowCamera::LateUpdate() {
    float deltaTime = Time::deltaTime();
    CameraState state{transform().position(), lensOrthographicSize};
    if (const Transform* target = follow.get()) {
        state.rawPosition = FollowPosition(*target, state.rawPosition, deltaTime);
        snapToTarget = false;
    }
    std::vector<CameraExtension*> extensions = gameObject().GetComponents<CameraExtension>();
    for (Stage stage : STAGES) RunExtensions(extensions, stage, state, deltaTime);
    transform().SetPosition(state.rawPosition);
    if (Camera* camera = GetComponent<Camera>()) camera->orthographicSize = state.lensOrthographicSize;
}

Vector3 FollowCamera::FollowPosition(const Transform& target, Vector3 from, float deltaTime) {
    Vector3 goal = target.position() + offset;
    if (snapToTarget) return goal;
    float tx = ClosedFraction(damping.x, deltaTime);
    float ty = ClosedFraction(damping.y, deltaTime);
    return {from.x + (goal.x - from.x) * tx, from.y + (goal.y - from.y) * ty, goal.z};
}

// An extension switched off by an earlier stage's callback is skipped in the later stages.
void FollowCamera::RunExtensions(const std::vector<CameraExtension*>& extensions, Stage stage,
                                 CameraState& state, float deltaTime) {
    for (CameraExtension* extension : extensions)
        if (extension->isActiveAndEnabled())
            extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
}

}  // namespace engine
