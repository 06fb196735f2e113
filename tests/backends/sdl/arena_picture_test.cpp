// The arena as the game shows it, drawn through the real window: the whole art registered, the shipped
// content and the arena scene, a few seconds of play, then the picture read back.
#include <gtest/gtest.h>

#include <set>

#include "engine/object/scene_manager.h"
#include "engine/render/sprite_art.h"
#include "scenes/game_start.h"
#include "support/game_boot.h"
#include "window_fixture.h"

using namespace engine;

namespace {

class ArenaPictureTest : public test::WindowTest {
protected:
    ArenaPictureTest() : WindowTest(480, 270, SDL_Color{0, 0, 0, 255}) {}

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        test::BootToArena(*eng, test::HeadlessStart(1234));
    }
};

// Mostly water - blue or teal, brighter in blue and green than in red - with more than a handful of
// colours on it (fish, pickups, the HUD), so neither a blank window nor a flat fill passes.
TEST_F(ArenaPictureTest, ShowsTheSeaWithTheMatchInIt) {
    Frames(180);
    std::vector<test::Rgb> pixels = Pixels();
    ASSERT_FALSE(pixels.empty());
    size_t water = 0;
    std::set<int> colours;
    for (const test::Rgb& p : pixels) {
        if (p.b > p.r + 30 && p.g > p.r && p.b > 60) ++water;
        colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
    }
    EXPECT_GT(water, pixels.size() / 2) << "the sea covers most of the view";
    EXPECT_GT(colours.size(), 40u) << "the picture has detail, not a flat fill";
}

// Every picture the arena names while playing has a drawing.
TEST_F(ArenaPictureTest, EveryPictureTheArenaShowsHasADrawing) {
    Frames(300);
    EXPECT_TRUE(SpriteArt::Unpainted().empty()) << "first missing: " << *SpriteArt::Unpainted().begin();
}

}  // namespace
