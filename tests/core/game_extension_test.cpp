/*
 * Checks the small helpers of GameExtension against real engine objects: an open-interval test, a
 * visibility test through the main camera, and setters for the four insets of a RectTransform. The
 * visibility helper takes only a point, so the fixture builds a camera carrying the main-camera
 * tag, and one test leaves it out on purpose.
 */
#include "core/game_extension.h"

#include <gtest/gtest.h>

#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_fixture.h"

using namespace engine;
using game::GameExtension;

namespace {

class GameExtensionTest : public test::EngineTest {
protected:
    // A 1920x1080 orthographic camera at (x, y), 10 units in front of the arena plane.
    Camera& MakeCamera(float x, float y, float size) {
        GameObject& go = scene().CreateGameObject("camera");
        go.SetTag(Camera::MAIN_CAMERA_TAG);
        go.transform().SetPosition({x, y, -10});
        Camera& cam = go.AddComponent<Camera>();
        cam.orthographicSize = size;
        // The pixel size sets the aspect ratio, 1920 / 1080 = 1.778, from which the half width of
        // the view follows.
        cam.SetPixelSize(1920, 1080);
        return cam;
    }
};

TEST_F(GameExtensionTest, Is01ExcludesBothEnds) {
    EXPECT_FALSE(GameExtension::Is01(0));
    EXPECT_FALSE(GameExtension::Is01(1));
    EXPECT_TRUE(GameExtension::Is01(0.5f));
    EXPECT_FALSE(GameExtension::Is01(-0.1f));
}

TEST_F(GameExtensionTest, PointInViewUsesStrictViewportBoundsAndDepth) {
    MakeCamera(0, 0, 1000);  // view: x in (-1777.8, 1777.8), y in (-1000, 1000)
    struct Case {
        Vector3 point;
        bool inView;
    };
    // The point at y = 1000 lies exactly on the top edge and is out. The camera stands at z = -10,
    // so z = -20 is behind it and z = -10 has depth 0; both are out although x and y are centred.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{1777, 999, 0}, true}, Case{{0, 1000, 0}, false},
                   Case{{-1800, 0, 0}, false}, Case{{0, 0, -20}, false}, Case{{0, 0, -10}, false}})
        EXPECT_EQ(GameExtension::PointInCameraView(c.point), c.inView)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(GameExtensionTest, NoCameraMeansNothingIsInView) {
    EXPECT_FALSE(GameExtension::PointInCameraView({0, 0, 0}));
}

TEST_F(GameExtensionTest, InsetsSetOneSideEachAndKeepTheOtherAxis) {
    auto& parent = static_cast<RectTransform&>(scene().CreateGameObject("p", GameObject::TransformKind::Rect).transform());
    parent.SetSizeDelta({400, 200});
    auto& rt = static_cast<RectTransform&>(scene().CreateGameObject("c", GameObject::TransformKind::Rect).transform());
    rt.SetParent(&parent, false);
    // Anchors stretched over the whole parent with a zero size delta make the child start at the
    // parent's 400 x 200, with every inset 0.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    GameExtension::SetLeft(rt, 10);
    GameExtension::SetRight(rt, 20);
    GameExtension::SetTop(rt, 30);
    GameExtension::SetBottom(rt, 40);
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 40));
    // The right and top insets are stored negated, as offsetMax is measured from the upper right
    // anchor. The width becomes 400 - 10 - 20 = 370 and the height 200 - 30 - 40 = 130.
    EXPECT_EQ(rt.offsetMax(), Vector2(-20, -30));
    EXPECT_FLOAT_EQ(rt.rect().width, 370);
    EXPECT_FLOAT_EQ(rt.rect().height, 130);
}

}  // namespace
