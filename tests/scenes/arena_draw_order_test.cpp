#include <gtest/gtest.h>

#include <utility>

#include "core/background_decor.h"
#include "core/fish.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

using namespace engine;

namespace {

using ArenaDrawOrderTest = test::EngineTest;

// Where a renderer sorts in the world pass: its sorting layer, then its order.
std::pair<int, int> SortKey(const Renderer& renderer) {
    return {SortingLayers::IndexOf(renderer.sortingLayerName), renderer.sortingOrder};
}

// The bubble shield of a fresh fish is drawn over the kelp, coral and rocks it swims past.
TEST_F(ArenaDrawOrderTest, TheSpawnShieldIsDrawnOverTheDecor) {
    test::BootToArena(*eng, test::HeadlessStart(4));
    Frames(30);
    auto decor = scene().FindObjectsOfType<game::BackgroundDecor>();
    auto fish = scene().FindObjectsOfType<game::Fish>();
    ASSERT_FALSE(decor.empty());
    ASSERT_FALSE(fish.empty());
    for (game::Fish* f : fish) {
        ASSERT_TRUE(f->myShield) << f->myName;
        for (game::BackgroundDecor* d : decor) {
            auto* look = d->GetComponent<SpriteRenderer>();
            ASSERT_NE(look, nullptr);
            EXPECT_GT(SortKey(*f->myShield), SortKey(*look)) << f->myName;
        }
    }
}

}  // namespace
