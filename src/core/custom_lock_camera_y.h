#pragma once

#include "engine/render/camera_extension.h"

namespace game {

// Pins the follow camera's vertical position: at the rig's last stage the camera's y becomes m_YPosition;
// x and z follow the target as usual.
class CustomLockCameraY : public engine::CameraExtension {
public:
    float m_YPosition = 10;  // scene

protected:
    void PostPipelineStageCallback(engine::FollowCamera& rig, engine::FollowCamera::Stage stage,
                                   engine::CameraState& state, float deltaTime) override;
};

}  // namespace game
