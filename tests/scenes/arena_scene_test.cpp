#include "scenes/arena_scene.h"

#include <gtest/gtest.h>

#include "art/skeleton_library.h"
#include "core/exp_object.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "core/player.h"
#include "engine/object/scene.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_values.h"
#include "support/model_fixture.h"
#include "support/scratch_content.h"

using namespace game;

namespace {

class ArenaSceneTest : public test::ModelTest {
protected:
    ArenaSceneTest() {
        SkeletonLibrary::RegisterAll();
        PlayerPrefController::SetTutorialDone();
        MainModel::LoadConfig(engine::Resources::LoadText("Fake_Name").value_or("{}"));
        MainModel::LoadFakePlayer();
    }
};

TEST_F(ArenaSceneTest, ShippedValuesLoadWithoutComplaint) {
    testing::internal::CaptureStderr();
    ArenaValues v = ArenaValues::Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(v.match.sessionTime, 90);
    EXPECT_EQ(v.match.fakePlayerAmount, 9);
    EXPECT_EQ(v.player.role, FishRole::Player);
    EXPECT_FALSE(v.bossTypes.empty());
}

// A damaged or missing file plays the arena as it shipped, not the components' plain defaults (a fish
// turning three degrees a second), and says so once.
TEST_F(ArenaSceneTest, WithoutItsFileTheArenaPlaysAsShipped) {
    const ArenaValues shipped = ArenaValues::Load();
    const test::ScratchContent::File cases[] = {{"scenes/arena.json", "{\"match\": {\"sessionTime\": "},
                                                {"scenes/arena.json", "{\"match\": {\"sessionTime\": 0}}"},
                                                {"scenes/arena.json", ""},
                                                {"scenes/elsewhere.json", "{}"}};
    for (const auto& file : cases) {
        test::ScratchContent content({file});
        testing::internal::CaptureStderr();
        ArenaValues v = ArenaValues::Load();
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << file.text;
        EXPECT_EQ(v.match.sessionTime, shipped.match.sessionTime);
        EXPECT_EQ(v.player.rotationSpeed, shipped.player.rotationSpeed) << file.name << ": " << file.text;
        EXPECT_EQ(v.player.artScale, shipped.player.artScale);
        EXPECT_EQ(v.bot.baseMovementSpeed, shipped.bot.baseMovementSpeed);
        EXPECT_EQ(v.boss.baseScale, shipped.boss.baseScale);
        EXPECT_EQ(v.bossTypes, shipped.bossTypes);
        EXPECT_EQ(v.physicsCellSize, shipped.physicsCellSize);
    }
}

TEST_F(ArenaSceneTest, MalformedValueNamesItsField) {
    nlohmann::json doc = {{"match", {{"sessionTime", "ninety"}}}};
    try {
        ArenaValues::FromJson(engine::JsonReader("scenes/arena.json", doc));
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("match.sessionTime"), std::string::npos) << e.what();
    }
}

TEST_F(ArenaSceneTest, AMatchStartsWithTheBotsOutOfViewAndFiftyManaPoints) {
    int spawned = 0;
    engine::Connection c = GameController::spawnEnemiesCompleteEvent.Add([&] { ++spawned; });
    ArenaScene::Register(ArenaValues::Load());
    eng->sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
    engine::Scene& arena = engine::SceneManager::GetActiveScene();
    Frames(1);
    int bots = 0;
    for (Fish* f : arena.FindObjectsOfType<Fish>()) {
        if (f->isPlayer) continue;
        ++bots;
        EXPECT_FALSE(GameExtension::PointInCameraView(f->transform().position())) << f->myName;
    }
    EXPECT_EQ(bots, 1) << "one bot per frame";
    Frames(70);
    EXPECT_EQ(spawned, 1);
    bots = 0;
    for (Fish* f : arena.FindObjectsOfType<Fish>()) bots += f->isPlayer ? 0 : 1;
    EXPECT_EQ(bots, 9);
    EXPECT_EQ(arena.FindObjectsOfType<ExpObject>().size(), 50u);
    ASSERT_EQ(arena.FindObjectsOfType<Player>().size(), 1u);
    EXPECT_TRUE(arena.FindObjectsOfType<Player>()[0]->gameObject().activeInHierarchy());
}

}  // namespace
