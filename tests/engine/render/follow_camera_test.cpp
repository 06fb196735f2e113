/*
 * Drives a follow camera frame by frame and checks where it ends up. Each frame the rig moves its
 * own object toward the target, shows the state to its extensions stage by stage, and hands its
 * lens size to the Camera on the same object. The fixture builds camera and target but leaves the
 * follow link unset, so a test has to assign it before the rig tracks anything.
 */
#include "engine/render/follow_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/camera_extension.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Pins the camera's height at the last stage and notes which stages it was shown, with the position then.
class LockY : public CameraExtension {
public:
    float yPosition = 10;
    std::vector<FollowCamera::Stage> stages;
    std::vector<Vector3> positions;

protected:
    void PostPipelineStageCallback(FollowCamera& /*rig*/, FollowCamera::Stage stage, CameraState& state,
                                   float /*deltaTime*/) override {
        // Notes the position before changing it, so the entry for Finalize still holds the height
        // the rig had worked out.
        stages.push_back(stage);
        positions.push_back(state.rawPosition);
        if (stage == FollowCamera::Stage::Finalize) state.rawPosition.y = yPosition;
    }
};

class FollowCameraTest : public test::EngineTest {
protected:
    FollowCameraTest() {
        GameObject& go = scene().CreateGameObject("camera");
        go.transform().SetPosition({0, 0, -10});
        camera = &go.AddComponent<Camera>();
        rig = &go.AddComponent<FollowCamera>();
        target = &scene().CreateGameObject("fish");
    }

    Vector3 CameraPosition() const { return rig->transform().position(); }

    // The scene creates these objects; the fixture just points at them and deletes nothing.
    Camera* camera;
    FollowCamera* rig;
    GameObject* target;
};

// Damping would leave the camera short of the goal after one frame. It lands exactly on target
// plus offset: 500 + 0, 300 + 50, 0 - 10.
TEST_F(FollowCameraTest, SnapsOntoItsTargetWhenEnabledEvenWithDamping) {
    rig->damping = {2, 2};
    rig->offset = {0, 50, -10};
    target->transform().SetPosition({500, 300, 0});
    rig->follow = target->transform();
    Frames(1);
    EXPECT_EQ(CameraPosition(), (Vector3{500, 350, -10}));
}

TEST_F(FollowCameraTest, DampsEachAxisOnScaledTimeIndependentOfFrameRate) {
    rig->damping = {1, 0};
    rig->follow = target->transform();
    // This frame uses up the snap onto a new target. Without it the move below would be jumped
    // over instead of damped.
    Frames(1);
    target->transform().SetPosition({100, 100, 0});
    Frames(1);
    EXPECT_GT(CameraPosition().x, 0);
    EXPECT_LT(CameraPosition().x, 20) << "one frame closes a small share of the gap";
    EXPECT_FLOAT_EQ(CameraPosition().y, 100) << "no damping on y: it snaps";
    // With the frame above this makes 60 frames, one second, which equals the damping time on x:
    // 1% of the gap of 100 is left, hence 99.
    Frames(59);
    EXPECT_NEAR(CameraPosition().x, 99, 0.01f) << "1% of the gap is left after the damping time";

    // The same second in 30 Hz frames ends at the same spot.
    rig->transform().SetPosition({0, 100, -10});
    // Each longer frame has to close a larger share of the gap for 30 of them to match 60 short
    // ones. A fixed share per frame would fail here.
    eng->Run(30, 1.0f / 30.0f);
    EXPECT_NEAR(CameraPosition().x, 99, 0.01f);

    rig->transform().SetPosition({0, 100, -10});
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(CameraPosition().x, 0) << "the follow holds still while the game is paused";
}

TEST_F(FollowCameraTest, ExtensionSeesEveryStageAndCanLockY) {
    LockY& lock = rig->gameObject().AddComponent<LockY>();
    LockY& disabled = rig->gameObject().AddComponent<LockY>();
    // Has to come before the first frame, or the extension would already have recorded stages.
    disabled.SetEnabled(false);
    target->transform().SetPosition({200, 300, 0});
    rig->follow = target->transform();
    Frames(1);
    using S = FollowCamera::Stage;
    EXPECT_EQ(lock.stages, (std::vector<S>{S::Body, S::Aim, S::Noise, S::Finalize}));
    EXPECT_EQ(lock.positions.front(), (Vector3{200, 300, -10})) << "the body stage has followed the target";
    EXPECT_EQ(CameraPosition(), (Vector3{200, 10, -10})) << "x follows, y is pinned";
    EXPECT_TRUE(disabled.stages.empty());
}

TEST_F(FollowCameraTest, LensSizeReachesTheCameraEveryFrame) {
    rig->lensOrthographicSize = 1400;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1400);
    // Overwrites the camera behind the rig's back: the rig's value has to win in the next frame.
    camera->orthographicSize = 3;
    rig->lensOrthographicSize = 2400;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2400);
}

TEST_F(FollowCameraTest, MissingTargetKeepsTheCameraWhereItIs) {
    rig->transform().SetPosition({7, 8, -10});
    rig->lensOrthographicSize = 900;
    Frames(3);
    EXPECT_EQ(CameraPosition(), (Vector3{7, 8, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 900) << "the lens still applies";
}

TEST_F(FollowCameraTest, DestroyedTargetLeavesTheCameraAtItsLastSpot) {
    target->transform().SetPosition({40, -60, 0});
    rig->follow = target->transform();
    Frames(1);
    Destroy(*target);
    // Destroy takes effect at the end of a frame, so the second frame is the one that runs with
    // the target gone. The follow link then tests false and the rig stays put.
    Frames(2);
    EXPECT_FALSE(rig->follow);
    EXPECT_EQ(CameraPosition(), (Vector3{40, -60, -10}));
}

// The rig keeps the extensions and the Camera it found until the object's components change: one added or
// destroyed later must be seen from the next frame on.
TEST_F(FollowCameraTest, ExtensionsAddedOrDestroyedLaterCountFromTheNextFrame) {
    LockY& first = rig->gameObject().AddComponent<LockY>();
    first.yPosition = 10;
    Frames(1);
    EXPECT_FLOAT_EQ(CameraPosition().y, 10);

    LockY& second = rig->gameObject().AddComponent<LockY>();
    second.yPosition = 20;
    Frames(1);
    EXPECT_EQ(second.stages.size(), 4u);
    // Both extensions write y in Finalize, in the order they were added, so 20 replaces the 10
    // written just before.
    EXPECT_FLOAT_EQ(CameraPosition().y, 20) << "the later extension has the last word";

    Destroy(second);  // goes at the end of the frame
    // The second extension still runs in the first of these frames and is gone in the next, where
    // the height falls back to 10.
    Frames(2);
    EXPECT_FLOAT_EQ(CameraPosition().y, 10);
    Destroy(first);
    Frames(1);
    // No target is set, so the rig leaves this position alone; an extension still held from before
    // would pull y back to 10.
    rig->transform().SetPosition({0, -5, -10});
    Frames(1);
    EXPECT_FLOAT_EQ(CameraPosition().y, -5) << "with no extension left nothing pins the height";
}

// Built without the fixture, which would put a Camera beside the rig from the start.
TEST(FollowCameraWithoutCameraTest, MovesItsObjectWithoutACameraAndDrivesOneAddedLater) {
    Engine engine;
    GameObject& go = GameObject::Create("rig");
    FollowCamera& rig = go.AddComponent<FollowCamera>();
    rig.lensOrthographicSize = 640;
    GameObject& target = GameObject::Create("fish");
    target.transform().SetPosition({1, 2, 0});
    rig.follow = target.transform();
    engine.Step(test::FRAME);
    // The target lies at z 0 and no offset is set here, so the -10 comes from the rig's defaults.
    EXPECT_EQ(go.transform().position(), (Vector3{1, 2, -10}));

    Camera& camera = go.AddComponent<Camera>();
    engine.Step(test::FRAME);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 640);
}

}  // namespace
