/*
 * Checks that a panel too large for its canvas is scaled down evenly until it just fits inside the
 * margin, and that one which fits keeps its size. Each case installs a headless screen, builds a
 * canvas and a centred panel on it, runs one frame and compares the panel's scale with the room
 * left.
 */
#include "engine/ui/fit_to_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Screen size in pixels, panel size in canvas units, and whether the panel has to shrink.
struct FitCase {
    int screenWidth;
    int screenHeight;
    Vector2 panel;
    bool shrinks;
};

// A centred popup panel on a canvas of the screen's shape.
class FitToCanvasTest : public test::EngineTest, public testing::WithParamInterface<FitCase> {
protected:
    FitToCanvasTest() {
        auto screen = std::make_unique<HeadlessPlatform>();
        screen->SetScreenSize(GetParam().screenWidth, GetParam().screenHeight);
        // Installed before the canvas is added, so that the canvas takes its size from this
        // screen.
        Platform::Install(std::move(screen));
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvas = &root.AddComponent<Canvas>();
        GameObject& go = scene().CreateGameObject("Panel", GameObject::TransformKind::Rect);
        go.transform().SetParent(&root.transform(), false);
        panel = static_cast<RectTransform*>(&go.transform());
        panel->SetSizeDelta(GetParam().panel);
        go.AddComponent<FitToCanvas>().margin = 48;
    }
    // Puts the platform back so that the case's screen does not carry over into later tests.
    ~FitToCanvasTest() override { Platform::Reset(); }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_P(FitToCanvasTest, ShrinksOnlyWhatDoesNotFitWithItsMargin) {
    Frames(1);
    // The margin of 48 counts on both sides, hence 96 off each dimension.
    const Vector2 room = canvas->size() - Vector2{96, 96};
    const float scale = panel->localScale().x;
    EXPECT_EQ(panel->localScale().y, scale) << "evenly";
    if (!GetParam().shrinks) {
        EXPECT_EQ(scale, 1);
        return;
    }
    EXPECT_LT(scale, 1);
    const Vector2 shown = GetParam().panel * scale;
    EXPECT_LE(shown.x, room.x + 1e-3f);
    EXPECT_LE(shown.y, room.y + 1e-3f);
    // One side must touch the limit, or the panel shrank too far. On 2560 x 500 the canvas is
    // about 636 units high, so 540 remain and the 780 high panel ends near 0.69.
    EXPECT_TRUE(std::fabs(shown.x - room.x) < 1e-2f || std::fabs(shown.y - room.y) < 1e-2f)
        << "as large as still fits";
}

// An upright phone's canvas is about 980 x 2120 units, a 4:3 screen's about 1660 x 1250.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitToCanvasTest,
    testing::Values(FitCase{1920, 1080, {1400, 760}, false}, FitCase{1024, 768, {1400, 760}, false},
                    FitCase{390, 844, {1400, 760}, true}, FitCase{390, 844, {900, 700}, true},
                    FitCase{390, 844, {800, 700}, false}, FitCase{2560, 500, {900, 780}, true}));

}  // namespace
