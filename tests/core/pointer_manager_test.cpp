#include "core/pointer_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

// A 1024 x 512 screen on which one world unit of the main camera is one pixel (the world's origin in the
// middle, so edge distances are exact), and a UI camera elsewhere whose world positions for a screen point
// tell where the arrow went.
class PointerManagerTest : public test::EngineTest {
protected:
    PointerManagerTest() {
        worldCamera.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        Setup(worldCamera, {0, 0, -10});
        Setup(uiCameraObject, {5000, 0, -10});
        pointer.uiCamera = uiCameraObject.GetComponent<engine::Camera>();
    }

    // The pointer wakes with its arrow already in place, as in the HUD.
    PointerManager& MakePointer() {
        arrowObject.transform().SetParent(&pointerObject.transform(), false);
        return pointerObject.AddComponent<PointerManager>();
    }

    static void Setup(engine::GameObject& o, Vector3 position) {
        o.transform().SetPosition(position);
        auto& camera = o.AddComponent<engine::Camera>();
        camera.orthographicSize = 256;
        camera.SetPixelSize(1024, 512);
        camera.SetAspect(2);
    }
    // Where the UI camera puts the screen point (x, y): the arrow's expected world position.
    static Vector3 UiPoint(float x, float y) { return {5000 + x - 512, y - 256, 0}; }

    void ExpectArrow(Vector3 at, float rotation) {
        Vector3 p = arrow().position();
        EXPECT_NEAR(p.x, at.x, 0.01);
        EXPECT_NEAR(p.y, at.y, 0.01);
        EXPECT_EQ(arrow().localPosition().z, 0);
        EXPECT_NEAR(arrow().localRotation(), rotation, 0.01);
    }
    engine::Transform& arrow() { return arrowObject.transform(); }

    engine::GameObject& worldCamera = scene().CreateGameObject("camera");
    engine::GameObject& uiCameraObject = scene().CreateGameObject("ui-camera");
    engine::GameObject& pointerObject =
        scene().CreateGameObject("pointer", engine::GameObject::TransformKind::Rect);
    engine::GameObject& arrowObject =
        scene().CreateGameObject("arrow", engine::GameObject::TransformKind::Rect);
    PointerManager& pointer = MakePointer();
};

struct EdgeCase {
    const char* name;
    Vector3 target;
    float screenX, screenY;  // where the arrow is drawn
    float rotation;
};

TEST_F(PointerManagerTest, AnOffScreenTargetIsPointedAtFromTheEdge) {
    for (const EdgeCase& c :
         std::vector<EdgeCase>{{"100 px from the left edge is off screen", {-412, 0}, 100, 256, 360},
                               {"straight right", {5000, 0}, 924, 256, 180},
                               {"straight up", {0, 3000}, 512, 412, 270},
                               {"down and left, in the corner", {-4000, -4000}, 100, 100, 405}}) {
        SCOPED_TRACE(c.name);
        pointer.Show(c.target);
        Frames(1);
        ExpectArrow(UiPoint(c.screenX, c.screenY), c.rotation);
        EXPECT_TRUE(pointer.updatePos);
    }
}

TEST_F(PointerManagerTest, ATargetInViewFreezesTheArrowOnItUntilTheNextShow) {
    pointer.Show({-5000, 0});
    Frames(1);
    pointer.Show({-411, 100});  // 101 px from the left edge: in view
    Frames(1);
    ExpectArrow(UiPoint(101, 356), 0);
    EXPECT_FALSE(pointer.updatePos);
    worldCamera.transform().SetPosition({10000, 0, -10});  // the target leaves the view
    Frames(3);
    ExpectArrow(UiPoint(101, 356), 0);
    pointer.Show({-411, 100});
    Frames(1);
    EXPECT_NEAR(arrow().position().x, UiPoint(100, 356).x, 0.01);
    EXPECT_GT(arrow().localRotation(), 359) << "pointing left, back toward the target";
}

TEST_F(PointerManagerTest, HideStopsTheArrowWhereItIsAndShowBringsItBack) {
    arrowObject.SetActive(false);
    pointer.Show({5000, 0});
    EXPECT_TRUE(arrowObject.activeSelf());
    Frames(1);
    pointer.Hide();
    pointer.targetPos = {0, 3000};
    Frames(2);
    ExpectArrow(UiPoint(924, 256), 180);
    EXPECT_TRUE(arrowObject.activeSelf());
}

}  // namespace
