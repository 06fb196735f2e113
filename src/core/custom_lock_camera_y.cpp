/*
 * Overwrites the camera's y at the Finalize stage, discarding the height that earlier stages gave
 * it.
 */
#include "core/custom_lock_camera_y.h"

using namespace engine;

namespace game {

void CustomLockCameraY::PostPipelineStageCallback(FollowCamera& /*rig*/, FollowCamera::Stage stage,
                                                  CameraState& state, float /*deltaTime*/) {
    if (stage == FollowCamera::Stage::Finalize) state.rawPosition.y = m_YPosition;
}

}  // namespace game
