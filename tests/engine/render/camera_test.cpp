/*
 * Checks how an orthographic camera converts between world, viewport and screen points, where it
 * gets its screen size, and which camera counts as main. Viewport points run from 0 to 1 across
 * the view, screen points are the same scaled by the pixel size, and z in both is the depth in
 * front of the camera. Pixel size and aspect come from Platform until a test sets them, so
 * CameraTest resets Platform around each test.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// The largest screen coordinate tested is 3840, where neighbouring floats lie about 0.00024 apart,
// still finer than this.
constexpr float EPS = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class CameraTest : public test::EngineTest {
protected:
    CameraTest() { Platform::Reset(); }
    ~CameraTest() override { Platform::Reset(); }

    // The size is half the height of the view in world units, so the default 5 shows 10 units from
    // bottom to top.
    Camera& MakeCamera(Vector3 position, float size = 5, const std::string& name = "camera") {
        GameObject& go = scene().CreateGameObject(name);
        go.transform().SetPosition(position);
        Camera& camera = go.AddComponent<Camera>();
        camera.orthographicSize = size;
        return camera;
    }
};

// Camera at (100, 50, -10), size 5 on a 1920x1080 screen: the view is 10 high and 160/9 wide.
TEST_F(CameraTest, ViewportScreenAndWorldPointsRoundTrip) {
    Camera& camera = MakeCamera({100, 50, -10});
    // Half the height times the aspect: 5 * 1920 / 1080 = 80 / 9, about 8.89.
    const float halfWidth = 80.0f / 9.0f;
    struct Row {
        Vector3 viewport;
        Vector3 world;
    };
    // World z is the camera's z plus the depth, so depth 4 lands at -10 + 4 = -6. In the last row,
    // x = 2 lies 1.5 view widths right of the centre, which is 3 half widths, and y = -1 lies 1.5
    // heights below it: 50 - 15 = 35.
    const std::vector<Row> rows = {
        {{0, 0, 10}, {100 - halfWidth, 45, 0}},
        {{1, 1, 10}, {100 + halfWidth, 55, 0}},
        {{0, 1, 10}, {100 - halfWidth, 55, 0}},
        {{1, 0, 10}, {100 + halfWidth, 45, 0}},
        {{0.5f, 0.5f, 10}, {100, 50, 0}},
        {{0.25f, 0.75f, 4}, {100 - halfWidth / 2, 52.5f, -6}},
        {{2, -1, 30}, {100 + 3 * halfWidth, 35, 20}},  // outside the view still maps linearly
    };
    for (const Row& row : rows) {
        // Only x and y scale with the pixels; the depth passes through unchanged.
        const Vector3 screen{row.viewport.x * 1920, row.viewport.y * 1080, row.viewport.z};
        const std::string what =
            "viewport (" + std::to_string(row.viewport.x) + ", " + std::to_string(row.viewport.y) + ")";
        ExpectNear(camera.ViewportToWorldPoint(row.viewport), row.world, what);
        ExpectNear(camera.WorldToViewportPoint(row.world), row.viewport, what);
        ExpectNear(camera.WorldToScreenPoint(row.world), screen, what);
        ExpectNear(camera.ScreenToWorldPoint(screen), row.world, what);
    }
}

TEST_F(CameraTest, MovingTheCameraMovesTheView) {
    Camera& camera = MakeCamera({0, 0, -10}, 1000);
    const Vector3 point{3000, -500, 0};
    // The view is about 3556 wide, so x is 0.5 + 3000 / 3556, about 1.34.
    EXPECT_GT(camera.WorldToViewportPoint(point).x, 1) << "out of view to the right";
    // The camera has already converted a point at its old place, so a view remembered from then
    // would fail the checks below.
    camera.transform().SetPosition({3000, -500, -10});
    ExpectNear(camera.WorldToViewportPoint(point), {0.5f, 0.5f, 10}, "centred after the move");
    const Rect view = camera.ViewRect();
    // The rect starts at its lower-left corner: half the width left of 3000, and 1000 below -500.
    EXPECT_NEAR(view.x, 3000 - 16000.0f / 9.0f, 0.1f);
    EXPECT_NEAR(view.y, -1500, 0.1f);
    EXPECT_NEAR(view.width, 32000.0f / 9.0f, 0.1f);
    EXPECT_NEAR(view.height, 2000, 0.1f);
}

// A camera turned 90 degrees counter-clockwise through its parent: its right is world up, its up is
// world left. Aspect 2 and size 5 give a view 20 across and 10 high.
TEST_F(CameraTest, TurnedCameraUsesItsWorldRotationAndPosition) {
    GameObject& rig = scene().CreateGameObject("rig");
    rig.transform().SetPosition({10, 20, 0});
    rig.transform().SetRotation(90);
    Camera& camera = MakeCamera({0, 0, 0});
    camera.transform().SetParent(&rig.transform(), false);
    // The parent's turn leaves this offset along z alone, so the camera ends up at (10, 20, -10)
    // in the world.
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.SetAspect(2);
    struct Row {
        Vector3 world;
        Vector3 viewport;
    };
    // Worked for (15, 30): the offset from the camera is 5 right and 10 up. Along the camera's
    // right axis that is 10 of 20, so x = 0.5 + 0.5 = 1; along its up axis it is -5 of 10, so y =
    // 0.5 - 0.5 = 0.
    const std::vector<Row> rows = {
        {{10, 20, 0}, {0.5f, 0.5f, 10}}, {{10, 30, 0}, {1, 0.5f, 10}},  // 10 up = the right edge
        {{10, 10, 0}, {0, 0.5f, 10}},    {{5, 20, 0}, {0.5f, 1, 10}},   // 5 left = the top edge
        {{15, 30, 0}, {1, 0, 10}},                                      // lower-right corner
    };
    for (const Row& row : rows) {
        const std::string what =
            "world (" + std::to_string(row.world.x) + ", " + std::to_string(row.world.y) + ")";
        ExpectNear(camera.WorldToViewportPoint(row.world), row.viewport, what);
        ExpectNear(camera.ViewportToWorldPoint(row.viewport), row.world, what);
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(row.world)), row.world, what);
    }
    // The rect lies along the world axes, so a quarter turn swaps the sides of the 20 by 10 view
    // while the centre stays put.
    const Rect view = camera.ViewRect();
    EXPECT_NEAR(view.width, 10, EPS) << "the turned view is 10 wide in the world";
    EXPECT_NEAR(view.height, 20, EPS);
    EXPECT_NEAR(view.center().x, 10, EPS);
    EXPECT_NEAR(view.center().y, 20, EPS);
}

TEST_F(CameraTest, DepthIsPositiveOnlyInFrontOfTheCamera) {
    Camera& camera = MakeCamera({0, 0, -10});
    struct Row {
        float z;
        float depth;
        bool inView;
    };
    // Depth is z + 10 and keeps its sign behind the camera. The point (1, 1) lies well inside the
    // view's edges, so depth alone decides whether it is in view.
    const std::vector<Row> rows = {
        {0, 10, true},         // the game's plane
        {-9.8f, 0.2f, false},  // in front, but nearer than the near plane
        {-10, 0, false},       // level with the camera
        {-25, -15, false},     // behind it
        {995, 1005, false},    // beyond the far plane
    };
    for (const Row& row : rows) {
        const Vector3 point{1, 1, row.z};
        EXPECT_NEAR(camera.WorldToViewportPoint(point).z, row.depth, EPS) << "z " << row.z;
        EXPECT_NEAR(camera.WorldToScreenPoint(point).z, row.depth, EPS) << "z " << row.z;
        EXPECT_EQ(camera.IsInView(point), row.inView) << "z " << row.z;
    }
}

TEST_F(CameraTest, ZeroSizeScreenAndViewStayFinite) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetPixelSize(0, -5);
    EXPECT_EQ(camera.pixelWidth(), 1);
    EXPECT_EQ(camera.pixelHeight(), 1);
    EXPECT_FLOAT_EQ(camera.aspect(), 1);
    // The size is a plain field that can take any value, so the conversions themselves must cope
    // with it. NaN makes every ordered comparison false, so a check for size <= 0 alone would miss
    // it.
    for (float size : {5.0f, 0.0f, -3.0f, NAN}) {
        camera.orthographicSize = size;
        EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({4, 4, 0}))) << "size " << size;
        EXPECT_TRUE(IsFinite(camera.ScreenToWorldPoint({1, 1, 10}))) << "size " << size;
        EXPECT_TRUE(IsFinite(camera.WorldToViewportPoint({4, 4, 0}))) << "size " << size;
    }
    // The screen is still the 1 by 1 set above, hence the 1.
    camera.SetAspect(0);
    EXPECT_FLOAT_EQ(camera.aspect(), 1) << "an unusable aspect falls back to the screen's";
}

TEST_F(CameraTest, ScreenSizeAndAspectFollowThePlatformUnlessSet) {
    Camera& camera = MakeCamera({0, 0, -10});
    EXPECT_EQ(camera.pixelWidth(), 1920);
    EXPECT_EQ(camera.pixelHeight(), 1080);
    auto window = std::make_unique<HeadlessPlatform>();
    window->SetScreenSize(1000, 500);
    Platform::Install(std::move(window));
    // The camera was made before this backend was installed, so it must ask Platform again rather
    // than keep the size it first saw.
    EXPECT_FLOAT_EQ(camera.aspect(), 2) << "a resized window reaches the camera";
    EXPECT_NEAR(camera.ViewSize().x, 20, EPS);
    // The point is the upper-right corner of the 20 by 10 view, so x is the full screen width.
    EXPECT_NEAR(camera.WorldToScreenPoint({10, 5, 0}).x, 1000, EPS);

    // A set aspect wins over a set pixel size, which wins over the platform's size.
    camera.SetPixelSize(800, 800);
    EXPECT_FLOAT_EQ(camera.aspect(), 1);
    camera.SetAspect(1.78f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.78f);
    // Both resets are needed: with the 800 by 800 pixel size still in place the aspect would be 1,
    // not the window's 2.
    camera.ResetAspect();
    camera.ResetPixelSize();
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
}

// enabled switches the component and active its whole object; either one off rules the camera out
// as main.
struct CameraSetup {
    std::string tag;
    bool enabled;
    bool active;
};

struct MainCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ between the cases.
    const char* name;
    std::vector<CameraSetup> cameras;
    int expected;  // index into cameras, -1 for none
};

class CameraMainTest : public test::EngineTest, public ::testing::WithParamInterface<MainCase> {};

TEST_P(CameraMainTest, PrefersTheTaggedCameraThenTheFirstEnabledOne) {
    // Filled in the order of creation, which decides between cameras that match equally well.
    std::vector<Camera*> made;
    for (const CameraSetup& setup : GetParam().cameras) {
        GameObject& go = scene().CreateGameObject("camera");
        go.SetTag(setup.tag);
        Camera& camera = go.AddComponent<Camera>();
        camera.SetEnabled(setup.enabled);
        go.SetActive(setup.active);
        made.push_back(&camera);
    }
    Camera* expected = GetParam().expected < 0 ? nullptr : made[static_cast<size_t>(GetParam().expected)];
    EXPECT_EQ(Camera::main(), expected);
}

// Written out rather than read from Camera, so a changed tag value makes the tagged cases fail.
constexpr const char* MAIN = "MainCamera";
// In "inactive_tagged" the first camera drops out through its object and the second through its
// component, which leaves index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMainTest,
    ::testing::Values(MainCase{"none", {}, -1}, MainCase{"one_untagged", {{"Untagged", true, true}}, 0},
                      MainCase{"tagged_wins", {{"Untagged", true, true}, {MAIN, true, true}}, 1},
                      MainCase{"first_tagged", {{MAIN, true, true}, {MAIN, true, true}}, 0},
                      MainCase{"disabled_tagged", {{MAIN, false, true}, {"Untagged", true, true}}, 1},
                      MainCase{"inactive_tagged",
                               {{MAIN, true, false}, {"Untagged", false, true}, {"Untagged", true, true}},
                               2},
                      MainCase{"only_disabled", {{"Untagged", false, true}, {MAIN, true, false}}, -1}),
    [](const ::testing::TestParamInfo<MainCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, DestroyedCameraIsNoLongerMain) {
    Camera& first = MakeCamera({0, 0, -10}, 5, "first");
    // The tag is set before the second camera exists, and the second stays untagged, so it can
    // become main only once the first is gone.
    first.gameObject().SetTag(Camera::MAIN_CAMERA_TAG);
    Camera& second = MakeCamera({0, 0, -10}, 5, "second");
    EXPECT_EQ(Camera::main(), &first);
    Destroy(first.gameObject());
    EXPECT_EQ(Camera::main(), &first) << "a destroyed object lives until the frame ends";
    // From here on the first camera must not be touched through its reference.
    Frames(1);
    EXPECT_EQ(Camera::main(), &second);
    Destroy(second.gameObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
