#pragma once

#include "engine/object/component.h"
#include "engine/render/camera_state.h"
#include "engine/render/follow_camera.h"

namespace engine {

// Base of components that adjust a FollowCamera's result. Add one to the rig's object; while it is enabled
// the rig calls it after each pipeline stage of every update, in the order the extensions were added.
class CameraExtension : public Component {
protected:
    friend class FollowCamera;

    // Called after `stage` of the rig's update; change `state` to alter what the camera ends up showing.
    // `deltaTime` is the scaled frame time the rig is using.
    virtual void PostPipelineStageCallback(FollowCamera& rig, FollowCamera::Stage stage, CameraState& state,
                                           float deltaTime) = 0;
};

}  // namespace engine
