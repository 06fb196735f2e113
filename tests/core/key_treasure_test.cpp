/*
 * Follows a treasure key in simulated time: it rises from y = -3400 and vanishes at the top,
 * unless the player's blade breaks it on the way. The fixture spawns the key, can move a fish so
 * that its sword meets it, and records displayTreasureKeyEvent, whose flag is true at the break
 * and false once the broken animation is over. After the key is destroyed only keyObject may be
 * tested, because the raw pointer key then dangles.
 */
#include "core/key_treasure.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/main_model.h"
#include "scenes/prefabs/treasure_key_template.h"
#include "support/pickup_fixture.h"

using namespace engine;
using game::Fish;
using game::GameController;
using game::KeyTreasure;
using game::MainModel;

namespace {

class KeyTreasureTest : public test::PickupTest {
protected:
    KeyTreasureTest() {
        subscriptions.Add(GameController::displayTreasureKeyEvent, [this](bool justBroken) {
            shown.push_back(justBroken);
            // Read inside the handler, while the key still exists; a moment later the object is
            // gone. It needs SendKey to have set key.
            if (!justBroken) alphaWhenCounted = key->mySkeleton->skeleton()->color.a;
        });
    }

    // A key rising from the sea floor at x, starting in the next frame.
    void SendKey(float x = 500) {
        GameObject& object = Instantiate(game::TreasureKeyTemplate({}), {x, -3400, 0});
        key = object.GetComponent<KeyTreasure>();
        keyObject = object;
    }
    // Brings the blade of `fish` onto the key (the key keeps its own way up).
    void Touch(Fish& fish) {
        Vector2 blade = SwordOf(fish)->bounds().center();
        Vector3 at = fish.transform().position();
        Vector3 target = key->transform().position();
        // Moves the fish by the vector from blade to key, which keeps the sword's offset from the
        // body. With the fish at x = -3000, its blade at -2900 and the key at 500, the fish goes
        // to 400.
        fish.transform().SetPosition({at.x + target.x - blade.x, at.y + target.y - blade.y, 0});
        Frames(1);
    }
    float KeyY() const { return key->transform().position().y; }
    std::string Playing() const {
        TrackEntry* entry = key->mySkeleton->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    Subscriptions subscriptions;
    std::vector<bool> shown;
    // Stays at -1 until an event with false arrives, so it can't be mistaken for a real alpha.
    float alphaWhenCounted = -1;
    KeyTreasure* key = nullptr;
    Ref<GameObject> keyObject;
};

TEST_F(KeyTreasureTest, RisesSteadilyToTheTopInTenSecondsAndEscapes) {
    SendKey();
    Seconds(5);
    // From -3400 to 0 in 5 s is 680 units a second; after 9.9 s the key is near 3332, and at 10 s
    // it would reach 3400.
    EXPECT_NEAR(KeyY(), 0, 1);
    Seconds(4.9f);
    ASSERT_TRUE(keyObject);
    EXPECT_LT(KeyY(), KeyTreasure::TOP_Y);
    Seconds(0.2f);
    EXPECT_FALSE(keyObject);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(MainModel::keyTreasure, 0);
}

TEST_F(KeyTreasureTest, ABotsSwordPassesThrough) {
    Fish& bot = StartedBot({-3000, 0, 0});
    SendKey();
    Frames(1);
    Touch(bot);
    float before = KeyY();
    Frames(5);
    EXPECT_GT(KeyY(), before);
    EXPECT_TRUE(key->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(MainModel::keyTreasure, 0);
}

TEST_F(KeyTreasureTest, ThePlayersSwordBreaksItAndTheKeyCountsAtOnce) {
    Fish& player = StartedPlayer({-3000, 0, 0});
    SendKey();
    Frames(1);
    Touch(player);
    // Counted in the frame of the touch, before the animation has played; the later event with
    // false leaves the count at 1.
    EXPECT_EQ(MainModel::keyTreasure, 1);
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_FALSE(key->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(Playing(), KeyTreasure::ANIM_BROKEN);

    Seconds(0.85f);  // "Broken" lasts 0.8 s
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(alphaWhenCounted, 0);
    EXPECT_FALSE(keyObject);
    EXPECT_EQ(MainModel::keyTreasure, 1);
}

TEST_F(KeyTreasureTest, AKeyBrokenJustBeforeTheTopEscapesBeforeItsFlight) {
    Fish& player = StartedPlayer({-3000, 0, 0});
    SendKey();
    // At 9.5 s the key is near 3060 and reaches the top about 0.5 s later, before the 0.8 s
    // animation ends. So the event with false never comes, yet the key stays counted.
    Seconds(9.5f);
    Touch(player);
    Seconds(0.6f);
    EXPECT_FALSE(keyObject);
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_EQ(MainModel::keyTreasure, 1);
}

}  // namespace
