/*
 * Checks how a canvas derives its scale and its size in canvas units from a screen's pixel size.
 * One table of screens drives two tests: the first calls the scale formula alone, the second puts
 * the same sizes through Refresh on a real canvas and reads back its size, an anchored child and a
 * screen point. The CanvasTest cases then use the engine fixture to cover the fit made without an
 * explicit Refresh and the two ends of matchWidthOrHeight.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/rect_transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// One screen and what it must give; the canvas size is the pixel size divided by scale, so 1080 x
// 1080 at 0.75 gives 1440 x 1440.
struct ScreenCase {
    int width, height;
    float scale;  // pixels per canvas unit
    float canvasWidth, canvasHeight;
};

class CanvasScaleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaleTest, MatchesWidthAndHeightHalfAndHalf) {
    const ScreenCase& c = GetParam();
    float scale = CanvasScale::ScaleFactorFor(CanvasScale::REFERENCE_RESOLUTION, 0.5f, c.width, c.height);
    // The tolerance is relative because the scales run from 2 down to about 0.0007, where a fixed
    // one would hide errors.
    EXPECT_NEAR(scale, c.scale, c.scale * 1e-4f);
    EXPECT_TRUE(std::isfinite(scale) && scale > 0);
}

// These cases feed both TEST_Ps of the suite, also the one further down. At a match of 0.5 the
// scale is the geometric mean of the two ratios: 3840 x 1080 gives sqrt(2 * 1), and 1080 x 1920
// gives sqrt(0.5625 * 1.778) = 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    testing::Values(ScreenCase{1920, 1080, 1, 1920, 1080}, ScreenCase{3840, 2160, 2, 1920, 1080},
                    ScreenCase{1600, 900, 1600.0f / 1920, 1920, 1080},
                    ScreenCase{1080, 1080, 0.75f, 1440, 1440},  // square window
                    ScreenCase{3840, 1080, std::sqrt(2.0f), 3840 / std::sqrt(2.0f), 1080 / std::sqrt(2.0f)},
                    ScreenCase{1080, 1920, 1, 1080,
                               1920},  // portrait: narrower and taller by the same factor
                    ScreenCase{1, 1, std::sqrt(1.0f / 1920 / 1080), 1440, 1440},
                    ScreenCase{0, 0, std::sqrt(1.0f / 1920 / 1080), 1440, 1440}));  // minimised: as 1 x 1

class CanvasTest : public test::EngineTest {
protected:
    CanvasTest() {
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvas = &root.AddComponent<Canvas>();
        GameObject& corner = scene().CreateGameObject("TopRight", GameObject::TransformKind::Rect);
        corner.transform().SetParent(&root.transform(), false);
        topRight = static_cast<RectTransform*>(&corner.transform());
        topRight->SetAnchorMin({1, 1});
        topRight->SetAnchorMax({1, 1});
        topRight->SetSizeDelta({100, 50});
        topRight->SetAnchoredPosition({-60, -30});
    }
    Canvas* canvas = nullptr;
    RectTransform* topRight = nullptr;
};

TEST_P(CanvasScaleTest, RefreshCoversTheScreenAndAnchoredElementsFollow) {
    const ScreenCase& c = GetParam();
    // The suite's fixture has no engine, so the test creates one before it asks for the active
    // scene.
    Engine engine;
    GameObject& root =
        SceneManager::GetActiveScene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    Canvas& canvas = root.AddComponent<Canvas>();
    GameObject& corner =
        SceneManager::GetActiveScene().CreateGameObject("Corner", GameObject::TransformKind::Rect);
    corner.transform().SetParent(&root.transform(), false);
    auto& rect = static_cast<RectTransform&>(corner.transform());
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({-10, -10});

    canvas.Refresh(c.width, c.height);
    EXPECT_NEAR(canvas.size().x, c.canvasWidth, 0.01f);
    EXPECT_NEAR(canvas.size().y, c.canvasHeight, 0.01f);
    // The canvas's own space, lower-left at 0: the corner element sits 10 units in from the top right.
    Vector2 at = canvas.WorldToCanvasMatrix().MultiplyPoint(rect.position().xy());
    EXPECT_NEAR(at.x, c.canvasWidth - 10, 0.01f);
    EXPECT_NEAR(at.y, c.canvasHeight - 10, 0.01f);
    // The screen's upper-right pixel is the canvas's upper-right corner.
    Vector2 corner2 = canvas.ScreenToCanvasPoint(
        {static_cast<float>(std::max(c.width, 1)), static_cast<float>(std::max(c.height, 1))});
    // For the 0 x 0 screen the pixel asked for is (1, 1), which at a scale of 1/1440 still lands
    // on (1440, 1440).
    EXPECT_NEAR(corner2.x, c.canvasWidth, 0.01f);
    EXPECT_NEAR(corner2.y, c.canvasHeight, 0.01f);
}

TEST_F(CanvasTest, SwitchingOnFitsThePlatformScreen) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{1920, 1080}));
    // Anchored to the upper-right corner at (-60, -30): 1920 - 60 = 1860 and 1080 - 30 = 1050.
    EXPECT_EQ(canvas->WorldToCanvasMatrix().MultiplyPoint(topRight->position().xy()), (Vector2{1860, 1050}));
}

TEST_F(CanvasTest, MatchingOnlyTheWidthOrOnlyTheHeight) {
    canvas->matchWidthOrHeight = 0;
    canvas->Refresh(960, 1080);
    // Only the width counts: 960 / 1920 = 0.5, so the height becomes 1080 / 0.5 = 2160 units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->size().y, 2160);
    canvas->matchWidthOrHeight = 1;
    // A height one pixel over the reference keeps the expected scale off 1, while the halved width
    // must have no effect.
    canvas->Refresh(960, 1081);
    EXPECT_NEAR(canvas->scaleFactor(), 1081.0f / 1080, 1e-5);
}

}  // namespace
