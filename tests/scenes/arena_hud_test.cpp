#include "scenes/arena_hud.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/scene.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "scenes/game_start.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

using namespace engine;

namespace {

// The arena as the game boots it, on a screen of the given shape.
class ArenaHudTest : public test::EngineTest, public testing::WithParamInterface<Vector2> {
protected:
    ArenaHudTest() {
        auto screen = std::make_unique<HeadlessPlatform>();
        screen->SetScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        Platform::Install(std::move(screen));
        test::BootToArena(*eng, test::HeadlessStart(2));
        Frames(1);
    }
    ~ArenaHudTest() override { Platform::Reset(); }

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

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ArenaHudTest,
                         testing::Values(Vector2{1920, 1080}, Vector2{1024, 768}, Vector2{844, 390}));

}  // namespace
