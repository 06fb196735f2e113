#include "modes/dynamic_background.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

struct SlideCase {
    float seconds;
    float a, b;  // the two tiles' x afterwards
};

class DynamicBackgroundTest : public test::EngineTest, public ::testing::WithParamInterface<SlideCase> {};

// Two tiles 4000 apart sliding at 1000 a second: each time the right-hand one reaches 0, the left-hand one
// is put 4000 beyond it, so one tile always covers the middle and the next waits to its right.
TEST_P(DynamicBackgroundTest, TheTilesLeapfrogForever) {
    GameObject& holder = scene().CreateGameObject("backdrop");
    GameObject& a = scene().CreateGameObject("a");
    GameObject& b = scene().CreateGameObject("b");
    a.transform().SetParent(&holder.transform(), false);
    b.transform().SetParent(&holder.transform(), false);
    b.transform().SetLocalPosition({4000, 7, 3});
    a.transform().SetLocalPosition({0, 7, 3});
    holder.transform().SetPosition({50000, 0, 0});  // positions are the holder's own
    game::DynamicBackground& sliding = holder.AddComponent<game::DynamicBackground>();
    sliding.firstBackground = a.transform();
    sliding.secondBackground = b.transform();
    sliding.speed = 1000;
    Frames(1);
    EXPECT_FLOAT_EQ(sliding.backgroundDistance, 4000);
    Frames(static_cast<int>(GetParam().seconds * 60 + 0.5f) - 1);
    EXPECT_NEAR(a.transform().localPosition().x, GetParam().a, 1);
    EXPECT_NEAR(b.transform().localPosition().x, GetParam().b, 1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 7);
    EXPECT_FLOAT_EQ(b.transform().localPosition().z, 3);
}

INSTANTIATE_TEST_SUITE_P(Slides, DynamicBackgroundTest,
                         ::testing::Values(SlideCase{1, -1000, 3000}, SlideCase{3.5f, -3500, 500},
                                           SlideCase{4.5f, 3500, -500}, SlideCase{9, -1000, 3000}));

}  // namespace
