#include "scenes/arena_hud.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "scenes/game_start.h"
#include "support/canvas_rects.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/screen_shape.h"
#include "ui/match/ingame_canvas.h"

using namespace engine;

namespace {

// The arena as the game boots it, on a screen of the given shape.
class ArenaHudTest : public test::EngineTest, public testing::WithParamInterface<Vector2> {
protected:
    test::ScreenShape screen{GetParam()};
    ArenaHudTest() {
        test::BootToArena(*eng, test::HeadlessStart(2));
        Frames(1);
    }

    // The screen pixel at the centre of a control of the arena's canvas.
    Vector2 ScreenCentre(const Component& control) {
        Canvas* canvas = control.gameObject().GetComponentInParent<Canvas>();
        Vector2 onCanvas = canvas->WorldToCanvasMatrix().MultiplyPoint(control.transform().position().xy());
        return onCanvas * canvas->scaleFactor();
    }

    EventSystem events;
};

// Nothing the HUD draws may lie over the stick or the boost button and swallow the player's touches.
TEST_P(ArenaHudTest, TheStickAndTheBoostButtonTakeTouches) {
    auto sticks = scene().FindObjectsOfType<Joystick>();
    auto buttons = scene().FindObjectsOfType<PressButton>();
    ASSERT_EQ(sticks.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    events.PointerDown(1, ScreenCentre(*sticks.front()));
    EXPECT_TRUE(sticks.front()->isDragging());
    events.PointerDown(2, ScreenCentre(*buttons.front()));
    EXPECT_TRUE(buttons.front()->isPressed());
}

// The stick and the boost button keep apart (the spacing between touch targets) and inside the canvas's
// margin, above the banner strip; a press anywhere on either reaches that control and not the other.
TEST_P(ArenaHudTest, TheStickAndTheBoostButtonKeepApart) {
    constexpr float MARGIN = 48;
    constexpr float SPACING = 24;
    constexpr float BANNER = 90;  // canvas units of the bottom banner strip on every shape
    Joystick& stick = *scene().FindObjectsOfType<Joystick>().front();
    PressButton& button = *scene().FindObjectsOfType<PressButton>().front();
    const Rect a = test::CanvasRect(stick);
    const Rect b = test::CanvasRect(button);
    const Vector2 size = test::WholeCanvas(stick).size();
    for (const Rect& r : {a, b}) {
        EXPECT_GE(r.x, MARGIN);
        EXPECT_LE(r.x + r.width, size.x - MARGIN);
        EXPECT_GE(r.y, BANNER + MARGIN);
    }
    const bool apart = a.x + a.width + SPACING <= b.x || b.x + b.width + SPACING <= a.x ||
                       a.y + a.height + SPACING <= b.y || b.y + b.height + SPACING <= a.y;
    EXPECT_TRUE(apart) << "stick at " << a.x << ".." << a.x + a.width << ", button at " << b.x << ".."
                       << b.x + b.width << " on a canvas " << size.x << " wide";
    const float scale = stick.gameObject().GetComponentInParent<Canvas>()->scaleFactor();
    // Points near the edges of each rectangle and in its middle.
    const struct {
        Rect area;
        bool onStick;
    } targets[] = {{a, true}, {b, false}};
    for (const auto& t : targets)
        for (float fx : {0.05f, 0.5f, 0.95f})
            for (float fy : {0.05f, 0.5f, 0.95f}) {
                const Vector2 at{t.area.x + fx * t.area.width, t.area.y + fy * t.area.height};
                events.PointerDown(1, at * scale);
                EXPECT_EQ(stick.isDragging(), t.onStick) << at.x << ", " << at.y;
                EXPECT_EQ(button.isPressed(), !t.onStick) << at.x << ", " << at.y;
                events.PointerUp(1);
            }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ArenaHudTest,
                         testing::Values(Vector2{1920, 1080}, Vector2{1024, 768}, Vector2{800, 600},
                                         Vector2{844, 390}, Vector2{390, 844}));

// The arena as the game boots it on the headless screen.
class ArenaHudFlowTest : public test::EngineTest {
protected:
    ArenaHudFlowTest() {
        test::BootToArena(*eng, test::HeadlessStart(5));
        Frames(60);
        hud = scene().FindObjectsOfType<game::IngameCanvas>().front();
    }
    GameObject& Named(const std::string& name) {
        GameObject* found = nullptr;
        scene().ForEachObject([&](GameObject& o) {
            if (!found && o.name() == name) found = &o;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The banner of a kill series of `kills`, shown now.
    GameObject& ShowBanner(int kills, const std::string& label) {
        game::GameController::ShowKillEff(kills);
        Frames(10);  // part-way through its pop
        GameObject& banner = Named(label);
        EXPECT_TRUE(banner.activeInHierarchy());
        return banner;
    }

    game::IngameCanvas* hud = nullptr;
};

// Caught mid-way by the end of the match, a kill banner does not stay over the end panel.
TEST_F(ArenaHudFlowTest, AKillBannerLeavesWithTheMatch) {
    GameObject& banner = ShowBanner(2, "DOUBLE KILL");
    game::GameController::Win();
    GameObject& end = Named("PopupLose");
    for (int i = 0; i < 600 && !end.activeInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(end.activeInHierarchy()) << "the end panel came up";
    EXPECT_FALSE(banner.activeInHierarchy());
}

TEST_F(ArenaHudFlowTest, AKillBannerHidesUnderThePauseAndComesBackAfterIt) {
    GameObject& banner = ShowBanner(3, "TRIPLE KILL");
    hud->PauseOnClick();
    EXPECT_FALSE(banner.activeInHierarchy());
    game::GameController::Resume();
    EXPECT_TRUE(banner.activeInHierarchy());
}

// The boss warning's red frame tints the sea, under every part of the HUD.
TEST_F(ArenaHudFlowTest, TheBossWarningFrameLiesUnderTheHud) {
    Transform& frame = Named("BossComingFrame").transform();
    ASSERT_EQ(frame.parent(), &hud->transform());
    for (int i = 0; i < hud->transform().childCount(); ++i) {
        if (&hud->transform().GetChild(i) == &frame) continue;
        EXPECT_LT(frame.GetSiblingIndex(), i) << hud->transform().GetChild(i).gameObject().name();
    }
}

}  // namespace
