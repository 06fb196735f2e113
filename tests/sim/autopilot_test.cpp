#include "sim/autopilot.h"

#include <gtest/gtest.h>

#include "core/fish.h"
#include "engine/ui/joystick.h"
#include "support/arena_fixture.h"

using namespace engine;

namespace {

// The player's fish at the centre with an autopilot on the stick, and a bot 600 units ahead on its right
// that holds still with its sword pointing at the player. Both start shielded for three seconds.
class AutopilotTest : public test::ArenaTest {
protected:
    AutopilotTest() {
        PlayerProfile(1, 1);
        player = &Spawn(Values(game::FishRole::Player));
        game::Fish& bot = SpawnBot(Identity(2, 1, "facing"), {600, 0, 0}, 180);
        HoldStill(bot);
        joystick = &scene().CreateGameObject("stick").AddComponent<Joystick>();
        auto& pilot = player->gameObject().AddComponent<game::Autopilot>();
        pilot.fish = *player;
        pilot.joystick = *joystick;
    }

    game::Fish* player = nullptr;
    Joystick* joystick = nullptr;
};

// While its shield lasts the autopilot ignores the sword in front of it; in the shield's last moments and
// after it, it turns away from that sword.
TEST_F(AutopilotTest, FleesASwordOnlyWhenItsShieldIsEnding) {
    const struct {
        float seconds;
        bool flees;
    } moments[] = {{0.5f, false}, {1.5f, false}, {2.6f, true}, {3.5f, true}};
    float elapsed = 0;
    for (const auto& m : moments) {
        Seconds(m.seconds - elapsed);
        elapsed = m.seconds;
        ASSERT_TRUE(player->IsImmortal() || m.seconds > 3) << m.seconds;
        EXPECT_EQ(joystick->Horizontal() < 0, m.flees)
            << "at " << m.seconds << " s the stick reads " << joystick->Horizontal();
    }
}

}  // namespace
