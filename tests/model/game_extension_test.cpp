/*
 * Runs the GameExtension helpers on real engine objects: the open-interval test, the camera-view
 * test, the setters for the four sides of a stretched RectTransform and the skin switches of a
 * skeleton. The view check receives just a point and finds the camera itself, so those cases first
 * put a tagged camera into the scene. The skin cases build the fish skeleton and compare the
 * region paths in its body and crown slots, which shows what would be drawn without rendering
 * anything.
 */
#include "model/game_extension.h"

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
        // The tag is what makes this the main camera; without it the view check would act as if
        // the scene had none.
        go.SetTag(Camera::MAIN_CAMERA_TAG);
        go.transform().SetPosition({x, y, -10});
        Camera& cam = go.AddComponent<Camera>();
        // The orthographic size is half the view height, and the pixel size gives the aspect
        // ratio: size 1000 at 1920x1080 shows 1000 * 1920 / 1080 = 1777.8 units to each side.
        cam.orthographicSize = size;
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
    // (0, 1000, 0) lies exactly on the top edge and counts as outside. The last two points are
    // centred but fail on depth: z -20 is behind the camera at z -10, and z -10 is level with it,
    // at depth 0.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{1777, 999, 0}, true}, Case{{0, 1000, 0}, false},
                   Case{{-1800, 0, 0}, false}, Case{{0, 0, -20}, false}, Case{{0, 0, -10}, false}})
        EXPECT_EQ(GameExtension::PointInCameraView(c.point), c.inView)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(GameExtensionTest, NoCameraMeansNothingIsInView) {
    EXPECT_FALSE(GameExtension::PointInCameraView({0, 0, 0}));
}

TEST_F(GameExtensionTest, InsetsSetOneSideEachAndKeepTheOtherAxis) {
    auto& parent = static_cast<RectTransform&>(
        scene().CreateGameObject("p", GameObject::TransformKind::Rect).transform());
    parent.SetSizeDelta({400, 200});
    auto& rt = static_cast<RectTransform&>(
        scene().CreateGameObject("c", GameObject::TransformKind::Rect).transform());
    // With false the child keeps its local values instead of its world position, so the numbers
    // set below are relative to the parent.
    rt.SetParent(&parent, false);
    // Anchors at the parent's corners with a zero size delta make the child fill the 400 x 200
    // parent, so both offsets start at zero and each setter's effect can be read directly.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    GameExtension::SetLeft(rt, 10);
    GameExtension::SetRight(rt, 20);
    GameExtension::SetTop(rt, 30);
    GameExtension::SetBottom(rt, 40);
    // Left and bottom are stored as they are in offsetMin, right and top negated in offsetMax,
    // because insets point inwards. The size follows: 400 - 10 - 20 = 370 wide and 200 - 30 - 40 =
    // 130 high.
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 40));
    EXPECT_EQ(rt.offsetMax(), Vector2(-20, -30));
    EXPECT_FLOAT_EQ(rt.rect().width, 370);
    EXPECT_FLOAT_EQ(rt.rect().height, 130);
}

}  // namespace

#include "art/skeleton_library.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skin.h"

namespace {

class GameExtensionSkinTest : public test::EngineTest {
protected:
    // The data asset has to be set before Initialize, which builds the skeleton from it; the skins
    // are applied to that skeleton afterwards.
    SkeletonAnimation& MakeFish() {
        GameObject& go = scene().CreateGameObject("fish");
        SkeletonAnimation& s = go.AddComponent<SkeletonAnimation>();
        s.skeletonDataAsset = game::SkeletonLibrary::Fish();
        s.Initialize();
        return s;
    }
    // Gives an empty string when the slot is missing, holds no attachment or holds one that is not
    // a region, so "no crown" can be compared like any other path.
    static std::string CrownPath(SkeletonAnimation& s) {
        const Slot* crown = s.skeleton()->FindSlot("crown");
        auto* region = crown && crown->attachment() ? crown->attachment()->As<RegionAttachment>() : nullptr;
        return region ? region->path : "";
    }
    static std::string BodyPath(SkeletonAnimation& s) {
        const Slot* body = s.skeleton()->FindSlot("body");
        auto* region = body && body->attachment() ? body->attachment()->As<RegionAttachment>() : nullptr;
        return region ? region->path : "";
    }
};

TEST_F(GameExtensionSkinTest, SetSkinMakesAFreshSkinFromTheNamedOne) {
    SkeletonAnimation& fish = MakeFish();
    GameExtension::SetSkin(fish, "7");
    EXPECT_EQ(fish.skeleton()->skin()->name(), "new-skin");
    // The path is kept as a copy, since the next SetSkin changes what the slot holds.
    std::string seven = BodyPath(fish);
    GameExtension::SetSkin(fish, "8");
    EXPECT_NE(BodyPath(fish), seven) << "the body shows the new species at once";
    EXPECT_EQ(CrownPath(fish), "");
}

TEST_F(GameExtensionSkinTest, MixSkinLayersTheCrownAndAnEmptyCrownLooksLikeSetSkin) {
    SkeletonAnimation& a = MakeFish();
    SkeletonAnimation& b = MakeFish();
    GameExtension::SetSkin(a, "7");
    GameExtension::SetMixSkin(b, "7", "");
    EXPECT_EQ(b.skeleton()->skin()->name(), "character-base");
    EXPECT_EQ(BodyPath(a), BodyPath(b));
    EXPECT_EQ(CrownPath(b), "");
    // The same skeleton goes from no crown to a crown and back, so the last call has to clear the
    // crown slot and not merely add nothing to it.
    GameExtension::SetMixSkin(b, "7", "crown_3");
    EXPECT_EQ(BodyPath(a), BodyPath(b)) << "the fish keeps its body under the crown";
    EXPECT_NE(CrownPath(b), "");
    GameExtension::SetMixSkin(b, "7", "");
    EXPECT_EQ(CrownPath(b), "") << "an empty crown removes it";
}

TEST_F(GameExtensionSkinTest, UnknownSkinIsReportedNotFatal) {
    SkeletonAnimation& fish = MakeFish();
    // The call has to return normally and name the missing skin on stderr; the test sets no
    // expectation for the skin worn afterwards.
    testing::internal::CaptureStderr();
    GameExtension::SetSkin(fish, "no-such-skin");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no-such-skin"), std::string::npos);
}

}  // namespace
