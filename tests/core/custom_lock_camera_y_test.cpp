/*
 * Puts a follow camera and the height lock on one object, moves the target and checks that x
 * follows it while y stays at the lock's value.
 */
#include "core/custom_lock_camera_y.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

class CustomLockCameraYTest : public test::EngineTest {};

TEST_F(CustomLockCameraYTest, TheCameraFollowsAlongXButKeepsItsHeight) {
    engine::GameObject& target = scene().CreateGameObject("target");
    target.transform().SetPosition({300, 700, 0});
    engine::GameObject& cameraObject = scene().CreateGameObject("camera");
    cameraObject.AddComponent<engine::Camera>();
    auto& rig = cameraObject.AddComponent<engine::FollowCamera>();
    rig.follow = &target.transform();
    auto& lock = cameraObject.AddComponent<CustomLockCameraY>();
    // The first check relies on this default height, as the test has not set one yet.
    EXPECT_EQ(lock.m_YPosition, 10);
    Frames(1);
    EXPECT_EQ(cameraObject.transform().position(), Vector3(300, 10, -10));
    lock.m_YPosition = -250;
    // Height and target change together, so y must come from the new lock value of -250 and not
    // from the target's 50.
    target.transform().SetPosition({-900, 50, 0});
    Frames(1);
    EXPECT_EQ(cameraObject.transform().position(), Vector3(-900, -250, -10));
}

}  // namespace
