/*
 * Checks two stages of the arena: reading its values from scenes/arena.json, and the scene that
 * starts from them. The loading tests put altered JSON in the file's place, capture what
 * ArenaValues::Load writes to stderr and compare the result with the shipped values. The scene
 * tests pass loaded values to ArenaScene::Register, load the scene by its build index and then
 * step frames to watch it fill and move. The shipped values are the yardstick, so a test that
 * needs them loads them before it sets up any scratch content.
 */
#include "scenes/arena_scene.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/skeleton_library.h"
#include "core/exp_object.h"
#include "core/fish.h"
#include "core/game_controller.h"
#include "core/player.h"
#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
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
    // A config resource that cannot be loaded counts as an empty JSON object, so the fixture still
    // gives LoadConfig something to parse.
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
    // Loaded before any ScratchContent exists, so this is the real file's content; inside the loop
    // the same call would read the damaged text.
    const ArenaValues shipped = ArenaValues::Load();
    // In order: text cut off mid-object, a session time of zero, an empty file, an array where an
    // object belongs, an empty boss list, a number too large for a double, one that fits a double
    // but not a float, and a file under another name, which leaves arena.json missing.
    const test::ScratchContent::File cases[] = {{"scenes/arena.json", "{\"match\": {\"sessionTime\": "},
                                                {"scenes/arena.json", "{\"match\": {\"sessionTime\": 0}}"},
                                                {"scenes/arena.json", ""},
                                                {"scenes/arena.json", "[1, 2]"},
                                                {"scenes/arena.json", "{\"boss\": {\"types\": []}}"},
                                                {"scenes/arena.json", "{\"decorCount\": 1e400}"},
                                                {"scenes/arena.json", "{\"view\": {\"startSize\": 1e300}}"},
                                                {"scenes/elsewhere.json", "{}"}};
    for (const auto& file : cases) {
        test::ScratchContent content({file});
        testing::internal::CaptureStderr();
        ArenaValues v = ArenaValues::Load();
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << file.text;
        // Most of the cases never mention these fields, so the checks also show that a value
        // absent from the file comes out as shipped.
        EXPECT_EQ(v.match.sessionTime, shipped.match.sessionTime);
        EXPECT_EQ(v.player.rotationSpeed, shipped.player.rotationSpeed) << file.name << ": " << file.text;
        EXPECT_EQ(v.player.artScale, shipped.player.artScale);
        EXPECT_EQ(v.bot.baseMovementSpeed, shipped.bot.baseMovementSpeed);
        EXPECT_EQ(v.boss.baseScale, shipped.boss.baseScale);
        EXPECT_EQ(v.bossTypes, shipped.bossTypes);
        EXPECT_EQ(v.physicsCellSize, shipped.physicsCellSize);
    }
}

// A count or size out of its span would exhaust memory or blank the view: it is reported once and the
// shipped value stands in for it, while the file's other values still apply.
TEST_F(ArenaSceneTest, ACountOrSizeOutOfItsSpanKeepsTheShippedValue) {
    const ArenaValues shipped = ArenaValues::Load();
    // The text is a fragment without outer braces, field is the dotted path the message must
    // contain, and read returns a double so that whole and fractional fields compare through one
    // type.
    struct Case {
        std::string text;
        const char* field;
        std::function<double(const ArenaValues&)> read;
    };
    const std::vector<Case> cases = {
        {R"("decorCount": 10000000)", "decorCount", [](const ArenaValues& v) { return v.decorCount; }},
        {R"("decorCount": -3)", "decorCount", [](const ArenaValues& v) { return v.decorCount; }},
        {R"("view": {"startSize": 0})", "view.startSize",
         [](const ArenaValues& v) { return v.view.startSize; }},
        {R"("view": {"startSize": -400})", "view.startSize",
         [](const ArenaValues& v) { return v.view.startSize; }},
        {R"("physicsCellSize": 0)", "physicsCellSize",
         [](const ArenaValues& v) { return v.physicsCellSize; }},
        {R"("match": {"sessionTime": 60, "fakePlayerAmount": 5000000})", "match.fakePlayerAmount",
         [](const ArenaValues& v) { return v.match.fakePlayerAmount; }},
        {R"("match": {"sessionTime": 60, "fakePlayerAmount": -1})", "match.fakePlayerAmount",
         [](const ArenaValues& v) { return v.match.fakePlayerAmount; }},
        {R"("bot": {"baseScale": 0})", "bot.baseScale", [](const ArenaValues& v) { return v.bot.baseScale; }},
        {R"("player": {"maxMana": -1})", "player.maxMana",
         [](const ArenaValues& v) { return v.player.maxMana; }},
        {R"("shuriken": {"mass": 0})", "shuriken.mass", [](const ArenaValues& v) { return v.shuriken.mass; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each fragment is joined to a valid meat value. The second case, for example, becomes
        // {"meat": {"myValue": 7}, "decorCount": -3}, where the 7 must survive and the -3 must
        // not.
        test::ScratchContent content({{"scenes/arena.json", "{\"meat\": {\"myValue\": 7}, " + c.text + "}"}});
        testing::internal::CaptureStderr();
        ArenaValues v = ArenaValues::Load();
        std::string err = testing::internal::GetCapturedStderr();
        // One newline means one reported line, so a value complained about twice would fail here.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.field), std::string::npos) << err;
        EXPECT_EQ(c.read(v), c.read(shipped));
        EXPECT_EQ(v.meat.myValue, 7) << "the file's other values still apply";
    }
}

TEST_F(ArenaSceneTest, BossTypesNoFishHasAreDropped) {
    const ArenaValues shipped = ArenaValues::Load();
    struct Case {
        std::string types;
        std::vector<FishType> expected;
    };
    // Of 2, 0, 24 and -7 only 2 is kept, and the three dropped entries share a single line of
    // stderr. Dropping 999 leaves nothing, and an empty result gives way to the shipped list.
    const std::vector<Case> cases = {{"[2, 0, 24, -7]", {FishType::Fish_2}}, {"[999]", shipped.bossTypes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types);
        test::ScratchContent content({{"scenes/arena.json", R"({"boss": {"types": )" + c.types + "}}"}});
        testing::internal::CaptureStderr();
        ArenaValues v = ArenaValues::Load();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(v.bossTypes, c.expected);
    }
}

TEST_F(ArenaSceneTest, MalformedValueNamesItsField) {
    // The nested braces build the object {"match": {"sessionTime": "ninety"}}: nlohmann reads a
    // list of pairs that each start with a string as an object.
    nlohmann::json doc = {{"match", {{"sessionTime", "ninety"}}}};
    try {
        // FromJson is called directly because it lets the ContentError out, whereas Load reports
        // bad content on stderr and still returns values.
        ArenaValues::FromJson(engine::JsonReader("scenes/arena.json", doc));
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("match.sessionTime"), std::string::npos) << e.what();
    }
}

TEST_F(ArenaSceneTest, AMatchStartsWithTheBotsOutOfViewAndFiftyManaPoints) {
    int spawned = 0;
    // Subscribed before the scene loads, so a completion announced at any point from then on is
    // counted.
    engine::Connection c = GameController::spawnEnemiesCompleteEvent.Add([&] { ++spawned; });
    ArenaScene::Register(ArenaValues::Load());
    eng->sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
    engine::Scene& arena = engine::SceneManager::GetActiveScene();
    Frames(1);
    int bots = 0;
    // Positions are checked after a single frame, when just the first bot exists and has had
    // hardly any time to swim. The later loop only counts bots, since by then they may have moved
    // into view.
    for (Fish* f : arena.FindObjectsOfType<Fish>()) {
        if (f->isPlayer) continue;
        ++bots;
        EXPECT_FALSE(GameExtension::PointInCameraView(f->transform().position())) << f->myName;
    }
    EXPECT_EQ(bots, 1) << "one bot per frame";
    // At one bot a frame, nine bots need at least nine frames; seventy more leave ample room for
    // the rest and for the completion event, which must have fired exactly once.
    Frames(70);
    EXPECT_EQ(spawned, 1);
    bots = 0;
    for (Fish* f : arena.FindObjectsOfType<Fish>()) bots += f->isPlayer ? 0 : 1;
    EXPECT_EQ(bots, 9);
    EXPECT_EQ(arena.FindObjectsOfType<ExpObject>().size(), 50u);
    ASSERT_EQ(arena.FindObjectsOfType<Player>().size(), 1u);
    EXPECT_TRUE(arena.FindObjectsOfType<Player>()[0]->gameObject().activeInHierarchy());
}

// The light rays sway only in drawn frames, and building them takes the same random numbers either way.
TEST_F(ArenaSceneTest, LightRaysSwayOnlyWhereFramesAreDrawn) {
    struct Sway {
        std::vector<float> turned;  // each ray's rotation after a second, less its rotation at the start
        std::uint32_t nextRandom;
    };
    auto play = [this](bool drawn) {
        // The old engine is destroyed before the new one is made. Assigning alone would construct
        // the second while the first was still alive.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        // Set before the scene loads, so the rays are built under the setting being tested.
        eng->drawing.drawsFrames = drawn;
        engine::Random::InitState(7);
        ArenaScene::Register(ArenaValues::Load());
        eng->sceneManager.LoadSceneNow(ArenaScene::BUILD_INDEX);
        // Both runs start from seed 7, so an equal next number after loading shows that building
        // drew equally from the generator. It is taken before any frame runs, which keeps draws
        // made during play out of the comparison.
        Sway sway{{}, engine::Random::NextUInt()};
        std::vector<std::pair<engine::Transform*, float>> rays;
        for (engine::Transform* t :
             engine::SceneManager::GetActiveScene().FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name() == "LightRay") rays.emplace_back(t, t->rotation());
        Frames(60);
        for (auto [ray, start] : rays) sway.turned.push_back(ray->rotation() - start);
        return sway;
    };
    Sway drawn = play(true);
    Sway undrawn = play(false);
    // With no rays found the loop below would check nothing and pass.
    ASSERT_FALSE(drawn.turned.empty());
    EXPECT_EQ(undrawn.nextRandom, drawn.nextRandom);
    ASSERT_EQ(undrawn.turned.size(), drawn.turned.size());
    for (size_t i = 0; i < drawn.turned.size(); ++i) {
        // A ray may turn either way, so its size of turn is tested; without drawing, the rotation
        // must be exactly unchanged.
        EXPECT_GT(std::fabs(drawn.turned[i]), 0) << i;
        EXPECT_EQ(undrawn.turned[i], 0) << i;
    }
}

}  // namespace
