/*
 * Follows a fish through its life: start, growth by kills and points, boosting, death, respawn and
 * removal, for the player, bots and bosses. The tests spawn fish from the templates, run frames to
 * start them, then call methods such as KilledEnemy, EarnPoint, UpdateSpeed and Dead directly and
 * read the outcome from the fish, its children and the announced events. MainModel and the
 * GameController events are shared by all fish, so the tests set profile values before the spawn
 * and often destroy a fish before the next case. Timings are checked just before and just after
 * the moment they should take effect.
 */
#include "core/fish.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/mana.h"
#include "core/move_fast.h"
#include "core/object_shuriken.h"
#include "core/weapon.h"
#include "engine/physics/aabb.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/time.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "support/arena_fixture.h"

using namespace engine;
using namespace game;

namespace {

class FishTest : public test::ArenaTest {
protected:
    // The player's fish with fish 1 (no skin boost) and sword 3, started.
    Fish& StartedPlayer(FishTemplateValues values = Values(FishRole::Player)) {
        // Has to come before the spawn, because the player's fish reads the profile when it
        // starts.
        PlayerProfile(1, 3);
        Fish& fish = Spawn(values);
        Frames(1);
        return fish;
    }
    Fish& StartedBot(Vector3 at = {}, FishTemplateValues values = Values(FishRole::Bot)) {
        Fish& fish = SpawnBot(Identity(1, 2, "bot"), at, 0, values);
        // Done before the first frame, since tests compare with the exact spot of the spawn, such
        // as (1000, 500) for the landing places of meat.
        HoldStill(fish);
        Frames(1);
        return fish;
    }
    // Looks at the root objects only; children of that name are not counted. Dropped meat and
    // thrown stars are roots, so the count finds them.
    int CountNamed(const std::string& name) const {
        int count = 0;
        for (GameObject* object : SceneManager::GetActiveScene().GetRootGameObjects())
            if (object->name() == name) ++count;
        return count;
    }
    static int Heads(const Fish& fish) { return static_cast<int>(fish.myWeapon->listHeadOn.size()); }

    Subscriptions listening;
};

TEST_F(FishTest, ThePlayersFishStartsFromTheProfileWithTheSwordOnItsSnout) {
    std::vector<int> kills;
    // Subscribed before the spawn, as the fish announces its kill count of 0 while it starts and a
    // later listener would miss it.
    listening.Add(GameController::updatePlayerKillEvent, [&](int value) { kills.push_back(value); });
    Fish& fish = StartedPlayer();

    EXPECT_EQ(fish.myType, FishType::Fish_1);
    EXPECT_EQ(fish.mySwordType, 3);
    EXPECT_EQ(fish.myName, "hero");
    EXPECT_EQ(fish.myNameText->text, "hero");
    EXPECT_EQ(MainModel::totalLevelPlayed, 1);
    EXPECT_EQ(kills, std::vector<int>{0});
    EXPECT_EQ(fish.myWeapon->mySkeleton->skeleton()->skin()->name(), "new-skin");
    EXPECT_TRUE(fish.IsImmortal());
    EXPECT_TRUE(fish.myShield->enabled());
    // The sword hangs at the body's "weapon" point, in front of the body's centre.
    Vector3 mount = fish.myWeapon->transform().parent()->localPosition();
    EXPECT_GT(mount.x, 0.5f);
    EXPECT_FLOAT_EQ(mount.x, fish.tempX);
    EXPECT_FLOAT_EQ(mount.y, fish.tempY);
}

TEST_F(FishTest, TheShieldBoosterAndTheBonusRaceGrowthApplyToThePlayerAtStart) {
    struct Case {
        std::vector<BoosterType> held;
        float bonusScale;
        float mortalAfter;  // seconds
    };
    // The shield booster comes second in the list, so looking at the first booster held would not
    // find it. The growth of 30 is added to the base scale: 100 becomes 130, on the fish and in
    // the match data alike.
    for (const Case& c : {Case{{}, 0, 3}, Case{{BoosterType::Magnet, BoosterType::Shield}, 30, 15}}) {
        SCOPED_TRACE(c.mortalAfter);
        MainModel::gotBoost = c.held;
        MainModel::playerMBonusScale = c.bonusScale;
        Fish& fish = StartedPlayer();
        EXPECT_FLOAT_EQ(fish.transform().localScale().x, 100 + c.bonusScale);
        EXPECT_FLOAT_EQ(MainModel::match.playerCurrentScale.x, 100 + c.bonusScale);
        // Looks a tenth of a second before the shield should end and again a tenth after it.
        Seconds(c.mortalAfter - 0.1f);
        EXPECT_TRUE(fish.IsImmortal());
        Seconds(0.2f);
        EXPECT_FALSE(fish.IsImmortal());
        EXPECT_FALSE(fish.myShield->enabled());
        Destroy(fish.gameObject());
        Frames(1);
    }
    MainModel::playerMBonusScale = 0;  // the race's growth belongs to one match; later tests start without it
    MainModel::gotBoost.clear();
}

TEST_F(FishTest, BotsTakeTheIdentitiesInTurnAndABossKeepsItsOwnSkin) {
    // Both bots start in the single frame below, so the identities must be handed out in the order
    // they were queued: the first bot gets fish 5 with sword 7. The boss starts in that frame too
    // and must not take one of them.
    Fish& first = SpawnBot(Identity(5, 7, "first"));
    Fish& second = SpawnBot(Identity(9, 2, "second"), {0, 900, 0});
    FishTemplateValues bossValues = Values(FishRole::Boss);
    bossValues.myType = FishType::Fish_4;
    Fish& boss = *Instantiate(BossTemplate(bossValues), {0, -900, 0}).GetComponent<Fish>();
    Frames(1);

    EXPECT_EQ(first.myName, "first");
    EXPECT_EQ(first.myType, FishType::Fish_5);
    EXPECT_EQ(first.mySwordType, 7);
    EXPECT_EQ(first.myRegion, "Norway");
    EXPECT_EQ(second.myName, "second");
    EXPECT_EQ(second.myNameText->text, "second");
    // An empty queue shows that each identity was used up when it was taken.
    EXPECT_TRUE(MainModel::fakePlayers.empty());
    EXPECT_EQ(boss.myType, FishType::Fish_4);
    EXPECT_EQ(boss.myName, "");
    EXPECT_TRUE(first.IsImmortal() && boss.IsImmortal());
    EXPECT_EQ(boss.gameObject().tag(), GameConstant::TAG_ENEMY);
}

TEST_F(FishTest, AFishSkinsBoostIsAttachedButABossGetsNone) {
    Fish& fast = SpawnBot(Identity(2, 1, "fast"));  // fish 2 swims faster
    FishTemplateValues bossValues = Values(FishRole::Boss);
    // The same skin as the bot's, so a missing boost can only come from the fish being a boss.
    bossValues.myType = FishType::Fish_2;
    Fish& boss = *Instantiate(BossTemplate(bossValues), {0, -900, 0}).GetComponent<Fish>();
    Frames(2);
    ASSERT_NE(fast.GetComponent<MoveFast>(), nullptr);
    EXPECT_FLOAT_EQ(fast.BaseMovementSpeed(), 200);
    EXPECT_FLOAT_EQ(fast.movementSpeed, 200);
    EXPECT_EQ(boss.GetComponent<MoveFast>(), nullptr);
}

TEST_F(FishTest, ADeadFishDropsOneMorePieceOfMeatThanItsKillsBetweenFourAndEleven) {
    struct Case {
        int kills;
        int pieces;
    };
    // The number of pieces is kills + 1 held between 4 and 11: no kills would give 1 and is raised
    // to 4, 7 kills give 8, and 25 would give 26 and is cut to 11.
    for (Case c : {Case{0, 4}, Case{3, 4}, Case{7, 8}, Case{10, 11}, Case{25, 11}}) {
        SCOPED_TRACE(c.kills);
        Fish& bot = StartedBot({1000, 500, 0});
        bot.killed = c.kills;
        // Meat from earlier cases may still lie in the scene, so only the increase is compared.
        int before = CountNamed("meat");
        bot.Dead();
        EXPECT_EQ(CountNamed("meat") - before, c.pieces);
        Destroy(bot.gameObject());
        Frames(1);
    }
}

TEST_F(FishTest, MeatFliesOutWithTheFishsScaleAndCanBeEatenOnlyOnceItHasLanded) {
    Fish& bot = StartedBot({1000, 500, 0});
    bot.Dead();
    std::vector<GameObject*> pieces;
    for (GameObject* object : scene().GetRootGameObjects())
        if (object->name() == "meat") pieces.push_back(object);
    ASSERT_EQ(pieces.size(), 4u);
    Frames(25);  // still flying after 0.42 s
    for (GameObject* piece : pieces) {
        EXPECT_FALSE(piece->GetComponent<BoxCollider2D>()->enabled());
        EXPECT_FLOAT_EQ(piece->transform().localScale().x, 100);
    }
    // Together that makes 31 frames, or about 0.52 s, so the flight ends somewhere between 0.42 s
    // and 0.52 s.
    Frames(6);
    std::set<float> landings;
    for (GameObject* piece : pieces) {
        EXPECT_TRUE(piece->GetComponent<BoxCollider2D>()->enabled());
        Vector3 at = piece->transform().position();
        // Landing places lie within 500 units of the spot of death; the extra 0.01 allows for
        // rounding.
        EXPECT_LE(Vector3::Distance(at, {1000, 500, 0}), 500.01f);
        landings.insert(at.x);
    }
    EXPECT_EQ(landings.size(), 4u) << "each piece lands somewhere else";
}

TEST_F(FishTest, ThePlayersFourthKillAtLevelZeroGrowsTheSwordAndWidensTheView) {
    std::vector<std::pair<float, float>> views;
    listening.Add(GameController::updateCameraSizeEvent,
                  [&](float size, float seconds) { views.emplace_back(size, seconds); });
    Fish& player = StartedPlayer();
    Fish& victim = StartedBot({0, 1500, 0});
    // The same living victim will do for all the kills: KilledEnemy changes the killer's side,
    // while the victim's death is a separate call to Dead.
    for (int i = 0; i < 3; ++i) player.KilledEnemy(victim);
    EXPECT_EQ(Heads(player), 3);
    EXPECT_EQ(player.level, 0);
    EXPECT_TRUE(views.empty());

    player.KilledEnemy(victim);
    EXPECT_EQ(player.level, 1);
    // A new level starts the count for that level at 0, while the total in killed goes on to 4.
    EXPECT_EQ(player.killedInLevel, 0);
    EXPECT_EQ(player.killed, 4);
    EXPECT_EQ(Heads(player), 0);
    EXPECT_EQ(MainModel::match.playerLevel, 1);
    EXPECT_EQ(MainModel::match.killInSession, 4);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0], std::make_pair(1900.0f, 3.0f));
    // The list of heads is empty at once, but the head objects are given a frame to leave the
    // sword before its children are counted.
    Frames(1);
    EXPECT_EQ(player.myWeapon->transform().childCount(), 1) << "only the hit area is left under the sword";
}

TEST_F(FishTest, HeadsStackUpToThreeFiveAndSevenAndOnlyAStackedKillRenewsTheBonusShield) {
    FishTemplateValues values = Values(FishRole::Bot);
    // Shorter than the 0.3 s waited before each kill, so the shield has run out by then and any
    // immortality seen afterwards comes from that kill.
    values.immortalTime = 0.2f;
    Fish& killer = StartedBot({0, 0, 0}, values);
    Fish& victim = StartedBot({0, 1500, 0});
    killer.bonusShield = true;
    struct After {
        int level;
        int heads;
        bool renewed;
    };
    // Kills 1 to 19.
    const std::vector<After> expected{{0, 1, true},  {0, 2, true}, {0, 3, true},  {1, 0, false},  // level 0
                                      {1, 1, true},  {1, 2, true}, {1, 3, true},  {1, 4, true},  {1, 5, true},
                                      {2, 0, false},  // level 1
                                      {2, 1, true},  {2, 2, true}, {2, 3, true},  {2, 4, true},  {2, 5, true},
                                      {2, 6, true},  {2, 7, true}, {2, 7, false}, {2, 7, false}};  // level 2
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("kill " + std::to_string(i + 1));
        Seconds(0.3f);
        ASSERT_FALSE(killer.IsImmortal());
        killer.KilledEnemy(victim);
        EXPECT_EQ(killer.level, expected[i].level);
        EXPECT_EQ(Heads(killer), expected[i].heads);
        EXPECT_EQ(killer.IsImmortal(), expected[i].renewed);
    }
    // Kills that add no head, such as the 18th, still score.
    EXPECT_EQ(killer.myPoint, 19 * MainModel::basePointPerKill) << "a bot scores each kill itself";
}

TEST_F(FishTest, ThePlayerGrowsByATenthOfItsPointsBetweenZeroAndTwoHundred) {
    struct Case {
        int points;
        float bonus;
    };
    // The bonus is a tenth of the points with the fraction dropped: 155 gives 15 and 1999 gives
    // 199. The ends are held at 0 for negative points and at 200 for 2005.
    for (Case c : {Case{2005, 200}, Case{1999, 199}, Case{155, 15}, Case{-15, 0}, Case{-30, 0}}) {
        SCOPED_TRACE(c.points);
        std::vector<std::pair<std::string, int>> announced;
        std::vector<Vector2> scales;
        // Declared after the two vectors its handlers write to, so it is destroyed before them at
        // the end of the round.
        Subscriptions local;
        local.Add(GameController::updatePointEvent,
                  [&](const std::string& name, int points) { announced.emplace_back(name, points); });
        local.Add(GameController::updateFishScaleEvent,
                  [&](Fish&, Vector2 scale) { scales.push_back(scale); });
        Fish& fish = StartedPlayer();
        // Facing left: the growth keeps the flip.
        fish.transform().SetLocalScale({100, -100, 1});
        fish.EarnPoint(c.points);
        EXPECT_FLOAT_EQ(fish.transform().localScale().x, 100 + c.bonus);
        EXPECT_FLOAT_EQ(fish.transform().localScale().y, -(100 + c.bonus));
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0], std::make_pair(std::string("hero"), c.points));
        // The start may announce a scale of its own, so only the last one counts. It is announced
        // without the flip, with both parts positive, although the fish's own y is negative here.
        ASSERT_FALSE(scales.empty());
        EXPECT_EQ(scales.back(), Vector2(100 + c.bonus, 100 + c.bonus));
        Destroy(fish.gameObject());
        Frames(1);
    }
}

// The player would grow by the full 200 for these points; a bot's score is kept without touching
// its scale.
TEST_F(FishTest, ABotsPointsDoNotChangeItsSize) {
    Fish& bot = StartedBot();
    bot.EarnPoint(2000);
    EXPECT_EQ(bot.myPoint, 2000);
    EXPECT_FLOAT_EQ(bot.transform().localScale().x, 100);
}

TEST_F(FishTest,
       ARespawningBotKeepsItsBaseSizeOrComesBackAtSevenOrThirteenTenthsOfThePlayerCappedAtFourHundred) {
    FishTemplateValues values = Values(FishRole::Bot);
    values.delaySpawnTime = 0.05f;
    Fish& bot = StartedBot({}, values);
    // With the player at 400, seven tenths make 280, while thirteen tenths would make 520 and are
    // cut to 400. Together with the base size of 100 that leaves three sizes that can be told
    // apart.
    MainModel::match.playerCurrentScale = {400, 400};
    std::set<float> sizes;
    // The size is drawn anew at each respawn, so many rounds are needed to see all three; the set
    // also fails on any fourth size. Five frames are enough for the delay of 0.05 s, which is
    // three.
    for (int i = 0; i < 40; ++i) {
        bot.Dead();
        Frames(5);
        ASSERT_FALSE(bot.IsDead());
        Vector3 scale = bot.transform().localScale();
        EXPECT_EQ(scale.x, scale.y);
        sizes.insert(scale.x);
    }
    EXPECT_EQ(sizes, (std::set<float>{100, 280, 400}));
}

TEST_F(FishTest, ARespawnedBotComesBackElsewhereShieldedWithItsScoreAndAnEmptySword) {
    FishTemplateValues values = Values(FishRole::Bot);
    values.immortalTime = 0.5f;
    Fish& bot = StartedBot({}, values);
    Fish& victim = StartedBot({0, 1500, 0});
    // Outlasts the first shield of 0.5 s, so the immortality found after the respawn is a new one.
    Seconds(0.6f);
    bot.KilledEnemy(victim);
    bot.KilledEnemy(victim);
    ASSERT_EQ(Heads(bot), 2);
    bot.Dead();
    EXPECT_FALSE(SwordOf(bot)->enabled());
    EXPECT_TRUE(bot.deadEff->activeSelf());
    // The default respawn delay is 3 s: still dead at 2.9 s, alive again at 3.1 s.
    Seconds(2.9f);
    EXPECT_TRUE(bot.IsDead());
    Seconds(0.2f);
    EXPECT_FALSE(bot.IsDead());
    EXPECT_TRUE(bot.IsImmortal());
    EXPECT_TRUE(SwordOf(bot)->enabled());
    EXPECT_FALSE(bot.deadEff->activeSelf());
    EXPECT_FALSE(GameExtension::PointInCameraView(bot.transform().position()));
    // The heads are lost with the life, but the kill count and the points carry over.
    EXPECT_EQ(Heads(bot), 0);
    EXPECT_EQ(bot.killed, 2);
    EXPECT_EQ(bot.myPoint, 2 * MainModel::basePointPerKill);
}

TEST_F(FishTest, DeathSwapsTheChildrenForTheDeathEffectAndLeavesTheMagnetAlone) {
    for (bool magnetOn : {true, false}) {
        SCOPED_TRACE(magnetOn);
        FishTemplateValues values = Values(FishRole::Bot);
        values.delaySpawnTime = 0.5f;
        Fish& bot = StartedBot({}, values);
        // Run with the magnet on and off, because death and respawn must each leave it as it was
        // instead of switching it along with the other children.
        bot.ActivateMagnet(magnetOn, 5);
        bot.Dead();
        Transform& root = bot.transform();
        for (int i = 0; i < root.childCount(); ++i) {
            GameObject& child = root.GetChild(i).gameObject();
            SCOPED_TRACE(child.name());
            // While the fish is dead only the death effect shows, plus the magnet if it was on
            // before.
            bool expected = child.name() == "dead-eff" || (child.name() == "magnet" && magnetOn);
            EXPECT_EQ(child.activeSelf(), expected);
        }
        Seconds(0.6f);
        for (int i = 0; i < root.childCount(); ++i) {
            GameObject& child = root.GetChild(i).gameObject();
            SCOPED_TRACE(child.name());
            // After the respawn it is the other way round: all children are back except the death
            // effect, and the magnet still has its earlier state.
            bool expected = child.name() == "magnet" ? magnetOn : child.name() != "dead-eff";
            EXPECT_EQ(child.activeSelf(), expected);
        }
        EXPECT_FLOAT_EQ(bot.magnet->GetComponent<CircleCollider2D>()->radius, 5);
        Destroy(bot.gameObject());
        Frames(1);
    }
}

TEST_F(FishTest, TheBoostTrailStopsAndTheSpeedDropsInTheFrameTheManaRunsOut) {
    FishTemplateValues values = Values(FishRole::Player);
    values.baseMovementSpeed = 500;
    values.reduceManaSpeed = 600;  // a full pool lasts about ten frames
    Fish& fish = StartedPlayer(values);
    fish.UpdateSpeed(1000, true);
    ASSERT_TRUE(fish.mySpeedUpEff->isPlaying());
    int frames = 0;
    // The checks run before each frame, so when the loop ends, the lines below see the very frame
    // in which the pool ran dry: speed and trail must already have changed. The limit of 30 stops
    // the loop if the mana does not run out.
    while (fish.myMana->GetCurrentMana() > 0 && frames < 30) {
        EXPECT_FLOAT_EQ(fish.movementSpeed, 1500);
        EXPECT_TRUE(fish.mySpeedUpEff->isPlaying());
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 9);
    EXPECT_TRUE(fish.myMana->exhausted);
    EXPECT_FLOAT_EQ(fish.movementSpeed, 500);
    EXPECT_FALSE(fish.mySpeedUpEff->isPlaying());
    EXPECT_TRUE(fish.sliding) << "base speed until the boost is pressed again";

    // Refilled so that an empty pool cannot be what holds the speed down. Only the sliding state
    // is left, and it lasts until the boost is released with UpdateSpeed(0, false).
    fish.EarnMana(50);
    fish.UpdateSpeed(1000, true);
    EXPECT_FLOAT_EQ(fish.movementSpeed, 500) << "still sliding: pressing on does nothing";
    fish.UpdateSpeed(0, false);
    fish.UpdateSpeed(1000, true);
    EXPECT_FLOAT_EQ(fish.movementSpeed, 1500);
}

TEST_F(FishTest, ABossSwimsFastWhileBoostingAndGoesAwayForGoodOnceItsDeathHasPlayed) {
    FishTemplateValues values = Values(FishRole::Boss);
    values.delaySpawnTime = 0.5f;
    Fish& boss = *Instantiate(BossTemplate(values), {0, 0, 0}).GetComponent<Fish>();
    Frames(1);
    AnimationState& body = *boss.myBodySkeleton->animationState();
    // Boosting swaps the looping swim animation on track 0, and releasing the boost puts the
    // normal one back.
    boss.UpdateSpeed(800, true);
    EXPECT_EQ(body.GetCurrent(0)->animationName(), "Swim_fast");
    EXPECT_TRUE(body.GetCurrent(0)->loop);
    boss.UpdateSpeed(0, false);
    EXPECT_EQ(body.GetCurrent(0)->animationName(), "Swim");

    // Outlives the boss: the plain reference is no longer valid once the object has gone, while
    // this can still be tested.
    Ref<GameObject> object = boss.gameObject();
    boss.Dead();
    EXPECT_TRUE(boss.deadEff->transform().Find("blood")->gameObject().activeSelf());
    // The respawn delay of 0.5 s is long past here, yet the boss is still present and dead. Its
    // removal comes between 2.4 s and 2.6 s, after the death effect.
    Seconds(2.4f);
    ASSERT_TRUE(object);
    EXPECT_TRUE(boss.IsDead()) << "a boss never comes back";
    Seconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(FishTest, TheDeathEffectsHalvesPartAndFade) {
    Fish& bot = StartedBot({300, 200, 0});
    bot.transform().SetLocalScale({100, -100, 1});  // facing left: the halves keep the flip
    bot.Dead();
    Frames(1);
    EXPECT_GT(bot.boneUpRenderer->color.a, 0.95f) << "shown, and fading from the first frame";
    EXPECT_FLOAT_EQ(bot.boneDownRenderer->color.a, 1);
    Seconds(1.45f);
    EXPECT_FLOAT_EQ(bot.boneDownRenderer->color.a, 1) << "the lower half fades only once it has sunk";
    // By now 1.5 s have passed. From y 200 the upper half has risen by 300 and is fully faded,
    // while the lower half has sunk by 100 and only now begins to fade, to be gone 1.1 s later.
    Seconds(0.05f);
    EXPECT_NEAR(bot.boneUp->position().y, 500, 0.01f);
    EXPECT_NEAR(bot.boneDown->position().y, 100, 0.01f);
    EXPECT_FLOAT_EQ(bot.boneUp->localScale().x, 3);
    EXPECT_FLOAT_EQ(bot.boneUp->localScale().y, -3);
    EXPECT_FLOAT_EQ(bot.boneUpRenderer->color.a, 0);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(bot.boneDownRenderer->color.a, 0);
}

TEST_F(FishTest, ImmortalityRenewedWhileImmortalLastsTheWholeNewTime) {
    Fish& bot = StartedBot();  // immortal for 3 s from its start
    Seconds(1.5f);
    bot.Immortal(2);
    // This is 3.4 s after the start, past the first end at 3 s but before the new one at 3.5 s. An
    // old timer left running would have switched the shield off already.
    Seconds(1.9f);
    EXPECT_TRUE(bot.IsImmortal()) << "past the first end";
    EXPECT_TRUE(bot.myShield->enabled());
    Seconds(0.2f);
    EXPECT_FALSE(bot.IsImmortal());
    EXPECT_FALSE(bot.myShield->enabled());
}

TEST_F(FishTest, ThePlayersDeathSlowsTheGameForTwoRealSecondsThenEndsTheMatchWithoutAnExtraLife) {
    int deaths = 0;
    std::vector<std::pair<float, float>> views;
    listening.Add(GameController::playerDeadEvent, [&] { ++deaths; });
    listening.Add(GameController::updateCameraSizeEvent,
                  [&](float size, float seconds) { views.emplace_back(size, seconds); });
    Fish& fish = StartedPlayer();
    fish.Dead();
    EXPECT_FLOAT_EQ(Time::timeScale(), Fish::DEAD_TIME_SCALE);
    EXPECT_FLOAT_EQ(MainModel::match.currentTimeScale, Fish::DEAD_TIME_SCALE);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0], std::make_pair(900.0f, 2.0f));
    // The slow motion is measured in real time: 118 frames are 1.97 s, just short of its end, and
    // four more bring it to 2.03 s. The death is announced only after that, not at the moment of
    // dying.
    Frames(118);
    EXPECT_FLOAT_EQ(Time::timeScale(), Fish::DEAD_TIME_SCALE);
    EXPECT_EQ(deaths, 0);
    Frames(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(MainModel::match.currentTimeScale, 1);
    EXPECT_EQ(deaths, 1);
    // Longer than the respawn delay, to show that no respawn was started.
    Seconds(5);
    EXPECT_TRUE(fish.IsDead()) << "only a revive brings it back";
}

TEST_F(FishTest, AnExtraLifeOrAReviveBringsThePlayerBackAfterTheRespawnDelay) {
    for (bool byRevive : {false, true}) {
        SCOPED_TRACE(byRevive);
        int deaths = 0;
        std::vector<int> kills;
        Subscriptions local;
        local.Add(GameController::playerDeadEvent, [&] { ++deaths; });
        Fish& fish = StartedPlayer();
        // With a life in hand the fish returns by itself and playerDeadEvent stays silent; without
        // one it waits for the revive.
        fish.live = byRevive ? 0 : 1;
        fish.killed = 5;
        // Added only after the start, which announces the kills once itself. The single 5 recorded
        // is therefore the announcement made at the respawn.
        local.Add(GameController::updatePlayerKillEvent, [&](int value) { kills.push_back(value); });
        fish.Dead();
        // The two seconds of slow motion are over, with about 0.1 s to spare.
        Seconds(2.1f);
        EXPECT_EQ(deaths, byRevive ? 1 : 0);
        if (byRevive) GameController::Revive();
        // The delay of 3 s of game time starts with the revive, or once the slow motion is over.
        Seconds(byRevive ? 2.9f : 2.8f);
        EXPECT_TRUE(fish.IsDead());
        Seconds(0.2f);
        EXPECT_FALSE(fish.IsDead());
        EXPECT_TRUE(fish.IsImmortal());
        EXPECT_EQ(fish.live, 0);
        EXPECT_EQ(kills, std::vector<int>{5});
        Destroy(fish.gameObject());
        Frames(1);
    }
}

TEST_F(FishTest, TheTopThreeWearCrownsThatShrinkWithTheirRank) {
    Fish& bot = StartedBot();
    Fish& other = StartedBot({0, 1500, 0});
    const SkeletonData& data = *bot.myBodySkeleton->skeletonDataAsset;
    int crownSlot = data.FindSlotIndex("crown");
    // Asks the skeleton again at each call, since a change of rank can replace what the slot
    // shows.
    auto shownCrown = [&]() { return bot.myBodySkeleton->skeleton()->GetAttachment(crownSlot, "crown"); };
    struct Case {
        int rank;
        std::string crown;
    };
    // The crowns count against the rank: rank 1 wears crown_3 and rank 3 wears crown_1. Rank 4 and
    // rank 0 wear none.
    for (const Case& c :
         {Case{1, "crown_3"}, Case{2, "crown_2"}, Case{3, "crown_1"}, Case{4, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.rank);
        GameController::UpdatePlayerRank(bot, c.rank);
        // Sent after the bot's own rank, so a bot that listened to other fish's ranks would end up
        // with crown_3 in the later cases.
        GameController::UpdatePlayerRank(other, 1);  // another fish's rank is not this one's
        if (c.crown.empty())
            EXPECT_EQ(shownCrown(), nullptr);
        else
            EXPECT_EQ(shownCrown(), data.FindSkin(c.crown)->GetAttachment(crownSlot, "crown"));
    }
}

// Ranks come again with every point scored: the skin is put on again only when the crown changes, and the
// crown always follows the latest rank, back and forth.
TEST_F(FishTest, ACrownIsPutOnAgainOnlyWhenItChanges) {
    Fish& bot = StartedBot();
    const SkeletonData& data = *bot.myBodySkeleton->skeletonDataAsset;
    int crownSlot = data.FindSlotIndex("crown");
    Skeleton& body = *bot.myBodySkeleton->skeleton();
    struct Case {
        int rank;
        std::string crown;
        bool newSkin;
    };
    // The cases build on each other, as the bot keeps its crown from one to the next. Going from
    // rank 4 to 6 means no crown before and after, so the skin stays; 1 to 2 swaps crowns and 2 to
    // 0 takes the crown off, and both need a new skin.
    for (const Case& c : {Case{1, "crown_3", true}, Case{1, "crown_3", false}, Case{4, "", true},
                          Case{6, "", false}, Case{1, "crown_3", true}, Case{2, "crown_2", true},
                          Case{0, "", true}, Case{3, "crown_1", true}, Case{3, "crown_1", false}}) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank);
        // Comparing the address shows whether a skin was put on again, even where the crown would
        // look the same.
        const Skin* before = body.skin();
        GameController::UpdatePlayerRank(bot, c.rank);
        EXPECT_EQ(body.skin() != before, c.newSkin);
        const auto shown = body.GetAttachment(crownSlot, "crown");
        if (c.crown.empty())
            EXPECT_EQ(shown, nullptr);
        else
            EXPECT_EQ(shown, data.FindSkin(c.crown)->GetAttachment(crownSlot, "crown"));
    }
}

TEST_F(FishTest, AKilledFishShowsThePointsItWasWorthRisingFromItsDeathEffect) {
    Fish& player = StartedPlayer();
    Fish& victim = StartedBot({600, 0, 0});
    Fish& bystander = StartedBot({0, 1500, 0});
    // The kill comes first and gives the victim's text its worth; Dead then shows the text
    // together with the death effect. A fish that was not killed must not show it.
    player.KilledEnemy(victim);
    victim.Dead();
    TextMesh& text = *victim.pointText;
    EXPECT_EQ(text.text, "+50");
    // Checks the whole chain of parents, so the death effect above the text must be switched on as
    // well.
    EXPECT_TRUE(text.gameObject().activeInHierarchy());
    EXPECT_FALSE(bystander.pointText->gameObject().activeSelf());
    // Read after the death, because the rise of 200 units is measured from where the text first
    // appears.
    float startY = text.transform().position().y;
    Seconds(1.55f);
    EXPECT_NEAR(text.transform().position().y, startY + 200, 0.01f);
    EXPECT_FALSE(text.gameObject().activeSelf());
}

TEST_F(FishTest, ABoostingFishWithTheStarBoostThrowsAStarToTheRightEverySecond) {
    FishTemplateValues values = Values(FishRole::Bot);
    values.shurikenPrefab = [](Scene& s) -> GameObject& {
        GameObject& star = s.CreateGameObject("star");
        star.AddComponent<Rigidbody2D>().mass = 0.01f;
        star.AddComponent<ObjectShuriken>();
        return star;
    };
    Fish& bot = StartedBot({}, values);
    bot.hasShuriken = true;
    // Two idle seconds must not count towards the first throw. If they did, a star would fly as
    // soon as the boost began instead of a full second later.
    Seconds(2);
    EXPECT_EQ(CountNamed("star"), 0) << "only while boosting";
    bot.UpdateSpeed(800, true);
    Seconds(0.95f);
    EXPECT_EQ(CountNamed("star"), 0);
    Seconds(0.1f);
    ASSERT_EQ(CountNamed("star"), 1);
    GameObject* star = scene().Find("star");
    // The star has to know its thrower, which the spawning fish fills in, as the prefab above
    // leaves it unset.
    EXPECT_EQ(star->GetComponent<ObjectShuriken>()->myFish.get(), &bot);
    EXPECT_GT(star->GetComponent<Rigidbody2D>()->velocity.x, 0);
    EXPECT_FLOAT_EQ(star->GetComponent<Rigidbody2D>()->velocity.y, 0);
    Seconds(1);
    EXPECT_EQ(CountNamed("star"), 2);
}

TEST_F(FishTest, ThePlayersFishHearsGodlikeAndEveryFishLeavesTheHubsWhenDestroyed) {
    // The events may have other listeners, so the counts are compared with those found here and
    // not with fixed numbers.
    size_t ranks = GameController::updatePlayerRankEvent.count();
    size_t points = GameController::showPointEarnEvent.count();
    size_t revives = GameController::reviveEvent.count();
    FishTemplateValues values = Values(FishRole::Player);
    values.immortalTime = 0.5f;
    Fish& player = StartedPlayer(values);
    Fish& bot = StartedBot({0, 1500, 0});
    EXPECT_EQ(GameController::updatePlayerRankEvent.count(), ranks + 2);
    EXPECT_EQ(GameController::showPointEarnEvent.count(), points + 1) << "the player's fish shows no points";
    EXPECT_EQ(GameController::reviveEvent.count(), revives + 1);

    // The start shield of 0.5 s must be gone, or the immortality after GodLike would prove
    // nothing.
    Seconds(0.6f);
    ASSERT_FALSE(player.IsImmortal());
    GameController::GodLike();
    EXPECT_TRUE(player.IsImmortal());

    Destroy(player.gameObject());
    Destroy(bot.gameObject());
    // A handler left behind in an event would later be called for a fish that no longer exists, so
    // all three counts must fall back to where they began.
    Frames(1);
    EXPECT_EQ(GameController::updatePlayerRankEvent.count(), ranks);
    EXPECT_EQ(GameController::showPointEarnEvent.count(), points);
    EXPECT_EQ(GameController::reviveEvent.count(), revives);
}

TEST_F(FishTest, AMatchEndingDuringThePlayersSlowMotionLeavesTheGameAtFullSpeed) {
    Fish& fish = StartedPlayer();
    fish.Dead();
    // Half a second into the two seconds of slow motion. The fish that would have ended it is
    // destroyed, so its removal has to restore the normal speed, both in Time and in the match
    // data.
    Frames(30);
    ASSERT_FLOAT_EQ(Time::timeScale(), Fish::DEAD_TIME_SCALE);
    Destroy(fish.gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(MainModel::match.currentTimeScale, 1);
}

TEST_F(FishTest, TheTemplatesLayOutTheFishInTheOrderTheMatchReliesOn) {
    Fish& player = StartedPlayer();
    Fish& bot = StartedBot({0, 1500, 0});
    Frames(1);  // the hit areas are built from the art a frame after the start
    std::vector<std::string> names{"body",   "weapon-mount", "shield",   "name",     "speed-up",
                                   "bubble", "magnet",       "dead-eff", "level-up", "observer"};
    for (Fish* fish : {&player, &bot}) {
        SCOPED_TRACE(fish->gameObject().name());
        std::vector<std::string> children;
        for (int i = 0; i < fish->transform().childCount(); ++i)
            children.push_back(fish->transform().GetChild(i).gameObject().name());
        // The last name, the observer, belongs to bots only, so the player's list ends one
        // earlier. Comparing whole lists checks the order as well as the presence of the children.
        std::vector<std::string> expected(names.begin(), names.end() - (fish->isPlayer ? 1 : 0));
        EXPECT_EQ(children, expected);
        // Sword, body and magnet each need a layer of their own; a child on the wrong one would
        // take part in the wrong contacts.
        EXPECT_EQ(SwordOf(*fish)->gameObject().layer(), Layer("Weapon"));
        EXPECT_EQ(BodyOf(*fish)->gameObject().layer(), Layer("Fish"));
        EXPECT_EQ(fish->magnet->layer(), Layer("Magnet"));
    }
    EXPECT_EQ(player.gameObject().tag(), GameConstant::TAG_PLAYER);
    EXPECT_EQ(bot.gameObject().tag(), GameConstant::TAG_ENEMY);
    EXPECT_EQ(bot.transform().Find("observer")->gameObject().layer(), Layer("Observer"));
}

}  // namespace

// The bubble shield surrounds the fish as drawn: its centre is the middle of the skin's body outline, for
// short and long skins alike.
class FishShieldTest : public FishTest, public testing::WithParamInterface<int> {};

// Compares the shield's position with the middle of the box around the body outline, both in world
// space. The parameter is the number of the player's fish, so each value runs the test with a
// different skin.
TEST_P(FishShieldTest, TheShieldIsCentredOnTheBody) {
    PlayerProfile(GetParam(), 1);
    Fish& fish = Spawn(Values(FishRole::Player));
    Frames(2);
    const Skeleton* skeleton = fish.myBodySkeleton->skeleton();
    ASSERT_NE(skeleton, nullptr);
    std::vector<Vector2> outline = skeleton->GetBoundingBoxWorldVertices("bounding_fish", "bounding_fish");
    ASSERT_FALSE(outline.empty());
    Aabb box;
    for (Vector2 p : outline) box.Include(p);
    // The outline is given in the skeleton's own space, so its middle is carried through the
    // transform before it can be compared with the shield.
    Vector2 middle =
        fish.myBodySkeleton->transform().localToWorldMatrix().MultiplyPoint((box.min + box.max) * 0.5f);
    Vector2 shield = fish.myShield->transform().position().xy();
    // The absolute value keeps the length positive for a mirrored fish. The tolerance is 2 percent
    // of this length, so short and long skins are judged alike: a body 200 units long allows 4.
    float length = (box.max.x - box.min.x) * std::fabs(fish.myBodySkeleton->transform().lossyScale().x);
    EXPECT_LT(Vector2::Distance(shield, middle), 0.02f * length)
        << "shield at " << shield.x << "," << shield.y << ", body middle at " << middle.x << "," << middle.y;
}

INSTANTIATE_TEST_SUITE_P(Skins, FishShieldTest, testing::Values(1, 5, 8, 14, 23));
