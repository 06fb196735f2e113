#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "support/draw_probe.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// A 400 x 400 window centred at canvas (960, 540), so spanning y 340..740, masked, over a 400 x 1200 list of
// twelve 100-high buttons (row i centred at canvas y 690 - 100 i while the list sits at its top). Only rows
// 0..3 show at first.
class ScrollRectTest : public test::UiTest {
protected:
    ScrollRectTest() {
        GameObject& view = Control({960, 540}, {400, 400}, "Viewport");
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& list = Control(view, {200, -200}, {400, 1200}, "Content");
        content = static_cast<RectTransform*>(&list.transform());
        scroll->content = content;
        for (int i = 0; i < 12; ++i) {
            GameObject& row =
                Control(list, {200, 1150.0f - 100.0f * static_cast<float>(i)}, {400, 100}, "Row");
            row.AddComponent<Image>();
            Button& b = row.AddComponent<Button>();
            subscriptions.Add(b.onClick, [this, i] { clicked.push_back(i); });
            rows.push_back(&b);
        }
    }
    // How far the list has moved up from its top place, in canvas units.
    float Scrolled() const { return content->anchoredPosition().y + 200; }
    float RowCentre(int i) const { return 690.0f - 100.0f * static_cast<float>(i) + Scrolled(); }
    // A press at `from`, moved in `steps` frames to `to` (canvas points), then lifted.
    void Swipe(Vector2 from, Vector2 to, int steps, int pointer = 1) {
        events.PointerDown(pointer, Pixel(from));
        for (int s = 1; s <= steps; ++s) {
            events.PointerMove(pointer, Pixel(Vector2::Lerp(from, to, static_cast<float>(s) / steps)));
            Frames(1);
        }
        events.PointerUp(pointer);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> rows;
    std::vector<int> clicked;
    Subscriptions subscriptions;
};

// A drag moves the list with the pointer and stops at its ends: it cannot leave the window empty.
struct DragCase {
    float up;  // canvas units the pointer moves up
    float scrolled;
    float normalizedY;
};

class ScrollRectDragTest : public ScrollRectTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollRectDragTest, TheListFollowsThePointerWithinItsEnds) {
    scroll->inertia = false;
    const DragCase& c = GetParam();
    Swipe({960, 500}, {960, 500 + c.up}, 4);
    Frames(1);
    EXPECT_NEAR(Scrolled(), c.scrolled, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, c.normalizedY, 1e-4);
    EXPECT_NEAR(content->anchoredPosition().x, 200, 1e-4) << "a vertical drag does not move it sideways";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectDragTest, ::testing::Values(
    DragCase{300, 300, 0.625f},
    DragCase{800, 800, 0},
    DragCase{2000, 800, 0},
    DragCase{-300, 0, 1}));
// clang-format on

// Dragging back past the end the list started from: it follows the pointer down again at once.
TEST_F(ScrollRectTest, TheListComesBackAsSoonAsTheDragTurns) {
    scroll->inertia = false;
    events.PointerDown(1, Pixel({960, 400}));
    events.PointerMove(1, Pixel({960, 1400}));  // far past the bottom end
    EXPECT_NEAR(Scrolled(), 800, 1e-3);
    events.PointerMove(1, Pixel({960, 1300}));
    EXPECT_NEAR(Scrolled(), 700, 1e-3);
    events.PointerUp(1);
}

// A press on a row that barely moves is a click on the row; one that travels is a drag of the list and
// clicks nothing.
struct ClickCase {
    float moved;  // screen pixels
    bool clicks;
};

class ScrollRectClickTest : public ScrollRectTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollRectClickTest, OnlyAPressThatStaysClicksTheRow) {
    const ClickCase& c = GetParam();
    events.PointerDown(1, Pixel({960, 590}));
    EXPECT_TRUE(rows[1]->isPressed());
    events.PointerMove(1, Pixel({960, 590}) + Vector2{0, c.moved});
    events.PointerUp(1);
    EXPECT_EQ(clicked, c.clicks ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_FALSE(rows[1]->isPressed());
    EXPECT_NEAR(Scrolled(), c.clicks ? 0 : 2 * c.moved, 1e-3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectClickTest, ::testing::Values(
    ClickCase{3, true},
    ClickCase{EventSystem::DRAG_THRESHOLD, true},
    ClickCase{EventSystem::DRAG_THRESHOLD + 2, false},
    ClickCase{60, false}));
// clang-format on

// A locked row still lets the list be dragged from it.
TEST_F(ScrollRectTest, ALockedRowStillDragsTheList) {
    rows[1]->interactable = false;
    scroll->inertia = false;
    Swipe({960, 590}, {960, 690}, 2);
    EXPECT_NEAR(Scrolled(), 100, 1e-3);
    EXPECT_TRUE(clicked.empty());
}

// A flick glides on after the release, slowing by the rate each second until it rests; the window never
// runs past the list's end.
TEST_F(ScrollRectTest, AFlickGlidesAndComesToRest) {
    Swipe({960, 400}, {960, 520}, 6);  // 20 units a frame: 1200 per second
    const float released = Scrolled();
    const float speed = scroll->velocity.y;
    EXPECT_GT(speed, 600);
    Frames(60);
    EXPECT_GT(Scrolled(), released + 100) << "it glides on";
    EXPECT_NEAR(scroll->velocity.y, speed * scroll->decelerationRate,
                0.05f * speed * scroll->decelerationRate);
    Frames(600);
    EXPECT_EQ(scroll->velocity, Vector2{});
    const float rest = Scrolled();
    Frames(10);
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_LE(rest, 800);
}

TEST_F(ScrollRectTest, AFlickIntoTheEndStopsThere) {
    scroll->SetNormalizedPosition({0, 0.1f});
    Swipe({960, 400}, {960, 700}, 3);
    Frames(120);
    EXPECT_NEAR(Scrolled(), 800, 1e-3);
    EXPECT_EQ(scroll->velocity, Vector2{});
}

TEST_F(ScrollRectTest, WithoutInertiaTheListStopsOnRelease) {
    scroll->inertia = false;
    Swipe({960, 400}, {960, 520}, 6);
    const float released = Scrolled();
    Frames(30);
    EXPECT_EQ(Scrolled(), released);
}

// A touch on a gliding list catches it.
TEST_F(ScrollRectTest, ATouchStopsAGlide) {
    Swipe({960, 400}, {960, 520}, 6);
    events.PointerDown(2, Pixel({960, 500}));
    const float caught = Scrolled();
    Frames(30);
    EXPECT_EQ(Scrolled(), caught);
    events.PointerUp(2);
}

// The wheel over the window scrolls by the sensitivity per notch (down shows what lies below); elsewhere
// it is not taken.
TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderTheMouse) {
    EXPECT_TRUE(events.Scroll(Pixel({960, 590}), {0, -2}));
    EXPECT_NEAR(Scrolled(), 2 * scroll->scrollSensitivity, 1e-3);
    EXPECT_TRUE(events.Scroll(Pixel({960, 590}), {0, 1}));
    EXPECT_NEAR(Scrolled(), scroll->scrollSensitivity, 1e-3);
    EXPECT_TRUE(events.Scroll(Pixel({960, 590}), {0, 50}));
    EXPECT_NEAR(Scrolled(), 0, 1e-3) << "clamped at the top";
    EXPECT_FALSE(events.Scroll(Pixel({200, 200}), {0, -2}));
    EXPECT_NEAR(Scrolled(), 0, 1e-3);
}

// Below the window the rows are hidden, and so out of the pointer's reach; within it they click.
TEST_F(ScrollRectTest, RowsOutsideTheWindowCannotBeTouched) {
    Tap({960, 290});  // row 4, under the window's lower edge
    Tap({960, 190});  // row 5
    EXPECT_TRUE(clicked.empty());
    Tap({960, 390});
    EXPECT_EQ(clicked, std::vector<int>{3});
}

// Moving the focus down the rows with the keys scrolls each one into view when it gets the focus.
TEST_F(ScrollRectTest, TheFocusScrollsItsRowIntoView) {
    auto& group = canvasRoot->AddComponent<FocusGroup>();
    group.firstSelected = rows[0];
    Frames(1);
    for (int i = 1; i <= 7; ++i) {
        events.Navigate(Navigation::Down);
        ASSERT_EQ(group.focused(), rows[static_cast<size_t>(i)]);
        EXPECT_GE(RowCentre(i) - 50, 340 - 1e-3) << i;
        EXPECT_LE(RowCentre(i) + 50, 740 + 1e-3) << i;
    }
    EXPECT_NEAR(Scrolled(), 400, 1e-3) << "the least move: row 7 rests on the lower edge";
    for (int i = 0; i < 4; ++i) events.Navigate(Navigation::Up);  // rows 6 to 4 show already, row 3 does not
    EXPECT_NEAR(Scrolled(), 300, 1e-3) << "row 3 rests on the upper edge";
}

// A list shorter than its window rests at its top and does not move.
TEST_F(ScrollRectTest, AShortListRestsAtTheTop) {
    content->SetSizeDelta({400, 200});
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3) << "top edge on the window's";
    Swipe({960, 700}, {960, 500}, 3);
    Frames(10);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 1}));
}

TEST_F(ScrollRectTest, TheNormalizedPositionPlacesTheListAndIsReported) {
    std::vector<float> reported;
    subscriptions.Add(scroll->onValueChanged, [&](Vector2 at) { reported.push_back(at.y); });
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(Scrolled(), 600, 1e-3);
    scroll->SetNormalizedPosition({0, -3});
    EXPECT_NEAR(Scrolled(), 800, 1e-3);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[1], 0, 1e-5);
}

// What the window holds draws cut to it, rows out of view included; a mask inside it cuts to the part the
// two share; what lies beside the list is not cut.
TEST_F(ScrollRectTest, TheMaskCutsWhatItHoldsAndNestedMasksIntersect) {
    // The inner mask spans canvas x 660..860 and y 490..890 (centred on row 0's left edge).
    GameObject& inner = Control(rows[0]->gameObject(), {0, 50}, {200, 400}, "Inner");
    inner.AddComponent<Mask>();
    Control(inner, {100, 200}, {50, 50}, "Spot").AddComponent<Image>();
    Control({100, 100}, {50, 50}, "Beside").AddComponent<Image>();
    RenderSystem render;
    const DrawPass& ui = render.Build().pass(DrawList::PassId::Ui);
    // The clip of each command drawing over a canvas point (an empty rectangle for none).
    auto clipsAt = [&ui](Vector2 p) {
        std::vector<Rect> found;
        for (const DrawCommand& command : ui.commands) {
            const Aabb box = test::DrawProbe::Bounds(ui, command);
            if (p.x < box.min.x || p.x > box.max.x || p.y < box.min.y || p.y > box.max.y) continue;
            found.push_back(
                command.clip == DrawCommand::NO_CLIP ? Rect{} : ui.clips[static_cast<size_t>(command.clip)]);
        }
        return found;
    };
    const Rect window{760, 340, 400, 400};
    const Rect shared{760, 490, 100, 250};
    EXPECT_EQ(clipsAt({960, 190}), std::vector<Rect>{window}) << "row 5, under the window";
    const auto atSpot = clipsAt({765, 700});
    EXPECT_NE(std::find(atSpot.begin(), atSpot.end(), shared), atSpot.end());
    EXPECT_EQ(clipsAt({100, 100}), std::vector<Rect>{Rect{}});
}

}  // namespace
