/*
 * Drives the camera controller through the static GameController calls and checks the lens size,
 * the view box and the followed object. The fixture builds the camera rig first; MakeController
 * then adds a controller wired to it, and the frame run afterwards lets that controller start.
 * Tutorial state, lens size and follow target are therefore set before that frame.
 */
#include "core/camera_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/time/time.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

// The arena's camera rig (camera, follow camera and view box on one object) and the controller driving it.
class CameraControllerTest : public test::ModelTest {
protected:
    CameraControllerTest() {
        // Most tests want the camera after the tutorial; the one about the tutorial turns this off
        // again before making its controller.
        MainModel::tutorialDone = true;
        eng->physics.layers.SetName(16, "CameraBounds");
        cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject.AddComponent<engine::Camera>();
        rig.lensOrthographicSize = 1000;
    }

    CameraController& MakeController() {
        auto& controller = scene().CreateGameObject("camera-controller").AddComponent<CameraController>();
        controller.vmCam = &rig;
        controller.objectTutorial = &marker.transform();
        controller.player = &playerFish.transform();
        return controller;
    }

    // Has to stay above the rig and the view box, whose initialisers add components to this
    // object.
    engine::GameObject& cameraObject = scene().CreateGameObject("camera");
    engine::FollowCamera& rig = cameraObject.AddComponent<engine::FollowCamera>();
    engine::BoxCollider2D& view = cameraObject.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& marker = scene().CreateGameObject("tutorial-marker");
    engine::GameObject& playerFish = scene().CreateGameObject("player");
};

TEST_F(CameraControllerTest, TheViewBoxCoversTheLensAtTheArenasAspect) {
    MakeController();
    Frames(1);
    // The lens size is half the height: 2 * 1000 = 2000, and the width is 2000 * 1.78 = 3560.
    EXPECT_FLOAT_EQ(view.size.x, 3560);
    EXPECT_FLOAT_EQ(view.size.y, 2000);
    EXPECT_EQ(view.gameObject().layer(), engine::LayerMask::NameToLayer("CameraBounds"));
}

TEST_F(CameraControllerTest, AZoomDuringAPauseCompletesInRealTime) {
    MakeController();
    Frames(1);
    engine::Time::SetTimeScale(0);
    // Three seconds are 180 frames at 60 a second, so frame 90 falls midway and frame 181 is just
    // past the end. The time scale of 0 shows that the zoom does not use game time.
    GameController::UpdateCameraSize(1900, 3);
    Frames(90);
    EXPECT_GT(rig.lensOrthographicSize, 1000);
    EXPECT_LT(rig.lensOrthographicSize, 1900);
    Frames(91);
    EXPECT_FLOAT_EQ(rig.lensOrthographicSize, 1900);
    EXPECT_FLOAT_EQ(cameraObject.GetComponent<engine::Camera>()->orthographicSize, 1900);
    EXPECT_FLOAT_EQ(view.size.y, 3800) << "the box follows every step of the zoom";
}

// Two zooms, the second begun `framesBetween` frames after the first. In the first row they end at
// 2 s and 1 + 0.5 = 1.5 s, so 2000 remains; in the second at 1 s and 0.5 + 2 = 2.5 s, so 900
// remains.
struct OverlapCase {
    const char* name;
    float firstSize, firstDuration;
    int framesBetween;
    float secondSize, secondDuration;
    float finalSize;
};

TEST_F(CameraControllerTest, OverlappingZoomsLeaveTheTargetOfTheOneThatEndsLast) {
    for (const OverlapCase& c :
         std::vector<OverlapCase>{{"the first ends last", 2000, 2, 60, 900, 0.5f, 2000},
                                  {"the second ends last", 2000, 1, 30, 900, 2, 900}}) {
        SCOPED_TRACE(c.name);
        // The rig is shared by the cases, so the size left by the previous one is undone.
        rig.lensOrthographicSize = 1000;
        CameraController& controller = MakeController();
        Frames(1);
        GameController::UpdateCameraSize(c.firstSize, c.firstDuration);
        Frames(c.framesBetween);
        float midway = rig.lensOrthographicSize;
        GameController::UpdateCameraSize(c.secondSize, c.secondDuration);
        EXPECT_GT(midway, 1000);
        // 200 frames are over 3 seconds, longer than what is left of either zoom.
        Frames(200);
        EXPECT_FLOAT_EQ(rig.lensOrthographicSize, c.finalSize);
        // Removed so that the next case has a single controller driving the shared rig.
        engine::Destroy(controller.gameObject());
        Frames(1);
    }
}

TEST_F(CameraControllerTest, DuringTheTutorialTheCameraWatchesTheMarkerUntilStepZero) {
    MainModel::tutorialDone = false;
    // Set away from the origin, z included, to show that the controller moves the marker to zero
    // when it starts.
    marker.transform().SetPosition({500, -300, 4});
    MakeController();
    Frames(1);
    EXPECT_EQ(marker.transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(rig.follow.get(), &marker.transform());
    // Completing another step must leave the camera on the marker; step 0 alone hands it to the
    // player.
    GameController::TutorialStepComplete(3);
    EXPECT_EQ(rig.follow.get(), &marker.transform());
    GameController::TutorialStepComplete(0);
    EXPECT_EQ(rig.follow.get(), &playerFish.transform());
}

TEST_F(CameraControllerTest, AfterTheTutorialTheSceneChoosesWhatTheCameraFollows) {
    // Chosen before the controller starts, which must neither replace this target nor move the
    // marker.
    rig.follow = &playerFish.transform();
    marker.transform().SetPosition({500, -300, 0});
    MakeController();
    Frames(1);
    EXPECT_EQ(rig.follow.get(), &playerFish.transform());
    EXPECT_EQ(marker.transform().position(), Vector3(500, -300, 0));
}

}  // namespace
