/*
 * Checks that a board takes a second position on narrow canvases and its laid-out position on
 * others. The fixture installs a headless platform whose screen size the tests set, then builds a
 * canvas with the board under it. Each test changes the screen size, runs one frame and reads the
 * board's anchored position.
 */
#include "engine/ui/narrow_placement.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A board anchored at the top-right corner of a canvas, moved down on narrow screens.
class NarrowPlacementTest : public test::EngineTest {
protected:
    NarrowPlacementTest() {
        auto owned = std::make_unique<HeadlessPlatform>();
        // The raw pointer has to be taken before the move empties `owned`. Tests use it to resize
        // the screen until the destructor resets the platform.
        screen = owned.get();
        Platform::Install(std::move(owned));
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        root.AddComponent<Canvas>();
        GameObject& go = scene().CreateGameObject("Board", GameObject::TransformKind::Rect);
        go.transform().SetParent(&root.transform(), false);
        board = static_cast<RectTransform*>(&go.transform());
        // With both anchors on the top-right corner, negative offsets point left and down, so
        // going from -24 to -230 lowers the board by 206 units.
        board->SetAnchorMin({1, 1});
        board->SetAnchorMax({1, 1});
        board->SetAnchoredPosition({-24, -24});
        NarrowPlacement& narrow = go.AddComponent<NarrowPlacement>();
        // The limit is compared with the canvas width, not with screen pixels: a 1024 pixel wide
        // screen at 4:3 gives a canvas of about 1660 and keeps the normal place.
        narrow.maxWidth = 1400;
        narrow.narrowPosition = {-24, -230};
    }
    ~NarrowPlacementTest() override { Platform::Reset(); }

    HeadlessPlatform* screen = nullptr;
    RectTransform* board = nullptr;
};

struct ShapeCase {
    int width;
    int height;
    Vector2 position;
};

class NarrowPlacementShapes : public NarrowPlacementTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(NarrowPlacementShapes, TakesTheNarrowPlaceOnlyOnNarrowCanvases) {
    screen->SetScreenSize(GetParam().width, GetParam().height);
    Frames(1);
    EXPECT_EQ(board->anchoredPosition(), GetParam().position);
}

// Canvas widths: 1920 at 16:9, about 1660 at 4:3, about 980 on an upright phone, 1920 on a wide 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, NarrowPlacementShapes,
                         testing::Values(ShapeCase{1920, 1080, {-24, -24}}, ShapeCase{1024, 768, {-24, -24}},
                                         ShapeCase{390, 844, {-24, -230}},
                                         ShapeCase{2560, 1080, {-24, -24}}));

// The laid-out position has to survive the narrow one, since widening the window must bring it
// back.
TEST_F(NarrowPlacementTest, FollowsTheWindowWhenItChangesShape) {
    screen->SetScreenSize(390, 844);
    Frames(1);
    EXPECT_EQ(board->anchoredPosition(), (Vector2{-24, -230}));
    screen->SetScreenSize(1920, 1080);
    Frames(1);
    EXPECT_EQ(board->anchoredPosition(), (Vector2{-24, -24})) << "back where it was laid out";
}

}  // namespace
