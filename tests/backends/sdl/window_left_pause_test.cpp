// Leaving the game's window during a match, as SDL reports it: the pause comes up, and while the window is
// minimised or hidden the match's clock stands still; it runs again once the window is back.
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/sdl_input.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "support/game_boot.h"
#include "ui/match/popup_pause.h"
#include "window_fixture.h"

using namespace engine;

namespace {

// Feeds hand-made SDL window events to a real SdlInput, so the tests need no window manager to
// minimise or hide anything.
class WindowLeftPauseTest : public test::WindowTest {
protected:
    WindowLeftPauseTest() : WindowTest(480, 270, SDL_Color{0, 0, 0, 255}) {}

    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the next
        // line would dereference a null window when there is no display.
        if (IsSkipped()) return;
        input = std::make_unique<backends::sdl::SdlInput>(*window, events, *eng);
    }
    void TearDown() override {
        // The input was built on a reference to the window, so it goes before the base class
        // destroys the window. After a skipped SetUp it is null and the reset does nothing.
        input.reset();
        WindowTest::TearDown();
    }
    void Send(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        input->Handle(e);
    }
    bool Paused() {
        auto popups = SceneManager::GetActiveScene().FindObjectsOfType<game::PopupPause>();
        // A popup may exist while switched off, so finding one is not enough: it must also be
        // active.
        return !popups.empty() && popups.front()->gameObject().activeInHierarchy();
    }

    EventSystem events;
    std::unique_ptr<backends::sdl::SdlInput> input;
};

TEST_F(WindowLeftPauseTest, LeavingTheWindowPausesAndAHiddenWindowStopsTheClock) {
    const struct {
        const char* name;
        Uint8 leave, back;
        bool clockStops;
    } cases[] = {
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true},
    };
    for (const auto& c : cases) {
        // Booting again for each case gives it an unpaused match, which the ASSERT below confirms.
        test::BootToArena(*eng, test::HeadlessStart(5));
        Frames(2);
        ASSERT_FALSE(Paused()) << c.name;
        Send(c.leave);
        Frames(1);
        EXPECT_TRUE(Paused()) << c.name;
        const double before = Time::time();
        Frames(60);
        // Exact comparison is right here: a stopped clock adds nothing over the 60 frames, while
        // after a mere focus loss it must have moved although the pause is up.
        EXPECT_EQ(Time::time() == before, c.clockStops) << c.name;
        Send(c.back);
        const double back = Time::time();
        Frames(60);
        EXPECT_GT(Time::time(), back) << c.name << ": the match runs again";
    }
}

}  // namespace
