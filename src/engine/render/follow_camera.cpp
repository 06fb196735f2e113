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
    GatherParts();
    for (Stage stage : STAGES) RunExtensions(stage, state, deltaTime);
    transform().SetPosition(state.rawPosition);
    GatherParts();  // an extension may have added the Camera
    if (Camera* lens = camera.get()) lens->orthographicSize = state.lensOrthographicSize;
}

void FollowCamera::GatherParts() {
    const GameObject& object = gameObject();
    if (partsGathered && partsSeen == object.componentChanges()) return;
    extensions.clear();
    for (CameraExtension* extension : object.GetComponents<CameraExtension>())
        extensions.emplace_back(extension);
    camera = object.GetComponent<Camera>();
    partsSeen = object.componentChanges();
    partsGathered = true;
}

Vector3 FollowCamera::FollowPosition(const Transform& target, Vector3 from, float deltaTime) {
    Vector3 goal = target.position() + offset;
    if (snapToTarget) return goal;
    float tx = ClosedFraction(damping.x, deltaTime);
    float ty = ClosedFraction(damping.y, deltaTime);
    return {from.x + (goal.x - from.x) * tx, from.y + (goal.y - from.y) * ty, goal.z};
}

// An extension switched off by an earlier stage's callback is skipped in the later stages; one added by a
// callback joins in the next frame.
void FollowCamera::RunExtensions(Stage stage, CameraState& state, float deltaTime) {
    for (size_t i = 0, n = extensions.size(); i < n; ++i)
        if (CameraExtension* extension = extensions[i].get(); extension && extension->isActiveAndEnabled())
            extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
}

}  // namespace engine
