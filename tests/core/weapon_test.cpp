/*
 * Places armed fish against each other in the arena and checks who dies, after how many frames and
 * who gets the kill, then how a sword changes its skin, hit area and stacked heads. The usual path
 * is to spawn fish apart, wait until their immortality is over, then move one so that blade and
 * body meet. Hit areas are built and replaced as frames run, so the tests step frames before
 * reading a collider.
 */
#include "core/weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/body_bounding_box.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "core/test_bounding_box.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bounding_box_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/arena_fixture.h"

using namespace engine;
using namespace game;

namespace {

// Fish 1 carries sword 3 in these tests: its blade reaches from about 150 to 390 world units in front of
// the fish's centre, and its body is 240 units long, so a fish 400 units ahead is on the blade.
constexpr float ON_THE_BLADE = 400;

// Spawns fish with known swords and compares their skins and hit areas with the skeleton data.
// HoldStill is applied to bots and bosses because the tests rely on their positions.
class WeaponTest : public test::ArenaTest {
protected:
    // Fish that are mortal and have their hit areas once the test begins.
    static FishTemplateValues Mortal(FishRole role) {
        FishTemplateValues values = Values(role);
        // Over well within the half second that the contact tests wait before bringing the fish
        // together.
        values.immortalTime = 0.1f;
        return values;
    }
    Fish& Bot(Vector3 at, float rotation = 0, FishTemplateValues values = Mortal(FishRole::Bot)) {
        Fish& bot = SpawnBot(Identity(1, 3, "bot"), at, rotation, values);
        HoldStill(bot);
        return bot;
    }
    Fish& Player(Vector3 at, FishTemplateValues values = Mortal(FishRole::Player)) {
        // The profile has to be set first, since Spawn is given no identity for the player's fish
        // and sword.
        PlayerProfile(1, 3);
        return Spawn(values, at);
    }
    Fish& Boss(Vector3 at) {
        Fish& boss = *Instantiate(BossTemplate(Mortal(FishRole::Boss)), at).GetComponent<Fish>();
        HoldStill(boss);
        return boss;
    }
    // Moves `attacker` (facing right) so that its blade rests on `victim`'s body.
    static void OntoTheBlade(Fish& attacker, const Fish& victim) {
        // A victim at (0, 1500) puts the attacker at (-400, 1500), with its blade from about x =
        // -250 to -10, over the victim's body. This holds only for an attacker at rotation 0.
        attacker.transform().SetPosition(victim.transform().position() - Vector3{ON_THE_BLADE, 0, 0});
    }
    // Frames stepped until `fish` is dead, at most `limit`.
    int FramesUntilDead(const Fish& fish, int limit = 60) {
        // Counts a frame after it has run: 1 means death in the first step, 0 that the fish was
        // dead already, and a fish that survives gives limit.
        int frames = 0;
        while (!fish.IsDead() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    static bool ShowsSkin(const SkeletonAnimation& skeleton, const std::string& skinName,
                          const std::string& slot) {
        const SkeletonData& data = *skeleton.skeletonDataAsset;
        auto shown = const_cast<SkeletonAnimation&>(skeleton).skeleton()->GetAttachment(slot, slot);
        // Compares pointers, so a look-alike attachment from another skin does not count, and an
        // empty slot gives false.
        return shown && shown == data.FindSkin(skinName)->GetAttachment(data.FindSlotIndex(slot), slot);
    }
    static std::vector<Vector2> BoxOf(const Fish& fish, const std::string& skinName) {
        const SkeletonData& data = *fish.myWeapon->mySkeleton->skeletonDataAsset;
        auto box =
            data.FindSkin(skinName)->GetAttachment(data.FindSlotIndex("bounding_weapon"), "bounding_weapon");
        return box->As<BoundingBoxAttachment>()->vertices;
    }
};

// A player's death comes three frames after the hit, so the frame of contact plus three makes 4; a
// bot or boss dies in the contact frame itself.
TEST_F(WeaponTest, ContactRulesDecideWhoDiesAndWhen) {
    struct Case {
        const char* name;
        FishRole attacker;
        FishRole victim;
        int framesToDeath;  // 0: the victim survives
    };
    const Case cases[] = {
        {"a bot kills a bot at once", FishRole::Bot, FishRole::Bot, 1},
        {"the player kills a bot at once", FishRole::Player, FishRole::Bot, 1},
        {"the player kills a boss at once", FishRole::Player, FishRole::Boss, 1},
        {"a bot cannot kill a boss", FishRole::Bot, FishRole::Boss, 0},
        {"a bot kills the player three frames after the hit", FishRole::Bot, FishRole::Player, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int bossKills = 0;
        // Declared after bossKills, so it is destroyed first and the handler's reference stays
        // valid.
        Subscriptions local;
        local.Add(GameController::bossKilledEvent, [&] { ++bossKills; });
        Vector3 away{-3000, 2000, 0};
        Fish& attacker = c.attacker == FishRole::Player ? Player(away) : Bot(away);
        Fish& victim = c.victim == FishRole::Player ? Player({})
                       : c.victim == FishRole::Boss ? Boss({})
                                                    : Bot({});
        Seconds(0.5f);
        ASSERT_FALSE(attacker.IsImmortal() || victim.IsImmortal());
        OntoTheBlade(attacker, victim);
        int frames = FramesUntilDead(victim);
        if (c.framesToDeath == 0) {
            EXPECT_FALSE(victim.IsDead());
            // Without this the survival could simply mean that the blade missed.
            EXPECT_TRUE(Touching(SwordOf(attacker), BodyOf(victim))) << "the blade does rest on the body";
            EXPECT_EQ(attacker.killed, 0);
        } else {
            EXPECT_EQ(frames, c.framesToDeath);
            EXPECT_EQ(attacker.killed, 1) << "the killer is credited";
        }
        EXPECT_EQ(bossKills, c.victim == FishRole::Boss && c.framesToDeath > 0 ? 1 : 0);
        Destroy(attacker.gameObject());
        if (Ref<GameObject> rest = victim.gameObject()) Destroy(*rest);
        Frames(1);
    }
}

TEST_F(WeaponTest, AShieldedPlayerSurvivesTheBladeButDiesThreeFramesAfterTheShieldIfItStillRests) {
    FishTemplateValues values = Mortal(FishRole::Player);
    values.immortalTime = 1;
    Fish& player = Player({}, values);
    Fish& bot = Bot({-3000, 2000, 0});
    Seconds(0.2f);
    OntoTheBlade(bot, player);
    Frames(2);
    ASSERT_TRUE(Touching(SwordOf(bot), BodyOf(player)));
    int shielded = 0;
    while (player.IsImmortal()) {
        Frames(1);
        ++shielded;
        ASSERT_FALSE(player.IsDead());
    }
    // About 0.8 s, or 48 frames, of shield remain when the bot is moved in, and two are spent
    // before the loop.
    EXPECT_GT(shielded, 30);
    // The body blinks off for a frame as the shield ends; the resting blade touches it anew.
    EXPECT_EQ(FramesUntilDead(player), 4);
    EXPECT_EQ(bot.killed, 1);
}

TEST_F(WeaponTest, ThePlayerKilledByABotThatDiesWithinTheDelaySurvives) {
    // Face to face: each blade rests on the other's body in the same step.
    Fish& player = Player({-3000, 2000, 0});
    Fish& bot = Bot({ON_THE_BLADE, 0, 0}, 180);
    bot.transform().SetLocalScale({100, -100, 1});  // upright while heading left
    Seconds(0.5f);
    // Moved in only once both are mortal. The player's blade kills at once while the bot's kill
    // has to wait, so the bot is dead before the player's turn comes.
    player.transform().SetPosition({});
    Frames(1);
    EXPECT_TRUE(bot.IsDead());
    // Longer than the three-frame delay, so a pending death of the player would have happened by
    // now.
    Frames(10);
    EXPECT_FALSE(player.IsDead());
    EXPECT_EQ(player.killed, 1);
    EXPECT_EQ(bot.killed, 0);
}

TEST_F(WeaponTest, AFishsSwordNeverHurtsItsOwnBodyNorDoesADeadFishsSword) {
    Fish& player = Player({});
    Fish& corpse = Bot({-3000, 2000, 0});
    Fish& victim = Bot({0, 1500, 0});
    Seconds(0.5f);
    // Pull the sword back through the player's own body.
    player.myWeapon->transform().parent()->SetLocalPosition({-1, 0, 0});
    corpse.Dead();
    OntoTheBlade(corpse, victim);
    Frames(10);
    ASSERT_TRUE(SwordOf(player) && BodyOf(player));
    // The bounds overlap on both axes, which shows that the missing contact is not a matter of
    // distance.
    Rect blade = SwordOf(player)->bounds(), body = BodyOf(player)->bounds();
    EXPECT_TRUE(blade.x < body.max().x && body.x < blade.max().x && blade.y < body.max().y &&
                body.y < blade.max().y)
        << "the blade lies across the body";
    EXPECT_FALSE(Touching(SwordOf(player), BodyOf(player))) << "the parts of one fish never meet";
    EXPECT_FALSE(player.IsDead());
    EXPECT_FALSE(victim.IsDead());
    EXPECT_EQ(corpse.killed, 0);
}

TEST_F(WeaponTest, HeadsStackHalfAHeadApartAlongTheBladeAndANewSwordClearsThem) {
    Fish& player = Player({});
    Frames(1);
    Weapon& sword = *player.myWeapon;
    auto head = std::make_shared<const Sprite>(Sprite{"head_9", {6, 5}});
    for (int i = 0; i < 3; ++i) sword.UpdateHead(head);
    ASSERT_EQ(sword.listHeadOn.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        GameObject& stacked = *sword.listHeadOn[static_cast<size_t>(i)];
        EXPECT_TRUE(stacked.activeSelf());
        EXPECT_EQ(stacked.transform().parent(), &sword.transform());
        EXPECT_EQ(stacked.GetComponent<SpriteRenderer>()->sprite, head);
        // The sprite is 6 wide, so the heads sit at 3, 6 and 9.
        EXPECT_FLOAT_EQ(stacked.transform().localPosition().x, 3.0f * static_cast<float>(i + 1));
    }
    // A Ref turns false once its object is gone: the list empties at once, the object within the
    // next frame.
    Ref<GameObject> first = *sword.listHeadOn[0];
    sword.UpdateSword(1, 3);
    EXPECT_TRUE(sword.listHeadOn.empty());
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(ShowsSkin(*sword.mySkeleton, "kiem_3_2", "blade"));
}

TEST_F(WeaponTest, AfterALevelUpTheSwordShowsTheNextSkinAndItsHitAreaHasItsShape) {
    Fish& player = Player({});
    Fish& victim = Bot({0, 1500, 0});
    Frames(2);
    EXPECT_TRUE(ShowsSkin(*player.myWeapon->mySkeleton, "kiem_3_1", "blade"));
    auto* area = dynamic_cast<PolygonCollider2D*>(SwordOf(player));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->points(), BoxOf(player, "kiem_3_1"));

    // Four kills are enough for level 1. The victim is only passed as an argument, so one fish
    // serves for all four.
    for (int i = 0; i < 4; ++i) player.KilledEnemy(victim);
    ASSERT_EQ(player.level, 1);
    EXPECT_TRUE(ShowsSkin(*player.myWeapon->mySkeleton, "kiem_3_2", "blade"));
    EXPECT_TRUE(player.myWeapon->listHeadOn.empty());
    Frames(2);
    // Fetched again because the new shape may come on another collider object.
    area = dynamic_cast<PolygonCollider2D*>(SwordOf(player));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->enabled());
    EXPECT_EQ(area->points(), BoxOf(player, "kiem_3_2"));
    // If both skins had the same box, the check above would pass with the old hit area too.
    EXPECT_NE(BoxOf(player, "kiem_3_2"), BoxOf(player, "kiem_3_1"));
}

TEST_F(WeaponTest, ASwordThatGrowsAsItsFishDiesGetsItsNewHitAreaWhenTheFishIsBack) {
    FishTemplateValues values = Mortal(FishRole::Bot);
    values.delaySpawnTime = 0.5f;
    Fish& bot = Bot({}, 0, values);
    Fish& victim = Bot({0, 1500, 0});
    Frames(2);
    for (int i = 0; i < 4; ++i) bot.KilledEnemy(victim);
    bot.Dead();  // in the same frame as the level-up
    Frames(5);
    EXPECT_EQ(SwordOf(bot), nullptr);
    // Longer than the 0.5 s respawn delay, of which the five frames above already took a part.
    Seconds(0.6f);
    ASSERT_FALSE(bot.IsDead());
    auto* area = dynamic_cast<PolygonCollider2D*>(SwordOf(bot));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->enabled());
    EXPECT_EQ(area->points(), BoxOf(bot, "kiem_3_2"));
}

TEST_F(WeaponTest, ABodyHitAreaWithoutASkeletonAboveItSaysSoAndStaysEmpty) {
    GameObject& loose = scene().CreateGameObject("body-collider");
    BodyBoundingBox& box = loose.AddComponent<BodyBoundingBox>();
    testing::internal::CaptureStderr();
    // Called directly on an object with no skeleton above it: it writes one line to stderr and
    // adds no collider.
    box.SetupCollider(4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no renderer\n");
    EXPECT_EQ(loose.GetComponent<Collider2D>(), nullptr);
}

TEST_F(WeaponTest, ABossBodyUsesTheDefaultSkinsOutline) {
    Fish& boss = Boss({});
    Frames(1);
    auto* body = dynamic_cast<PolygonCollider2D*>(BodyOf(boss));
    ASSERT_NE(body, nullptr);
    const SkeletonData& data = *boss.myBodySkeleton->skeletonDataAsset;
    // The boss's outline comes from the default skin, not from a named one as the swords' boxes
    // do.
    auto outline = data.defaultSkin()->GetAttachment(data.FindSlotIndex("bounding_fish"), "bounding_fish");
    EXPECT_EQ(body->points(), outline->As<BoundingBoxAttachment>()->vertices);
    EXPECT_EQ(body->gameObject().layer(), Layer("Fish"));
}

}  // namespace
