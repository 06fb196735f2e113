/*
 * Loads the game's content through MainModel::LoadConfig in three conditions: as shipped, from an
 * empty directory and with one table damaged at a time. Shipped content must load without a word
 * on stderr, and anything wrong must be reported by file name while the game still gets its nine
 * bots. The content directory is a process-wide setting that the cases redirect, so the fixture
 * remembers it and puts it back.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "model/main_model.h"
#include "support/model_fixture.h"
#include "support/scratch_content.h"

using namespace game;

namespace {

class LoadConfigTest : public test::ModelTest {
protected:
    // Runs even when an ASSERT leaves a test early, so a redirected content directory does not
    // carry over into the next test.
    ~LoadConfigTest() override { engine::Resources::SetContentDirectory(original); }

    // Reads from whichever content directory is current, so a damaged Fake_Name.json reaches
    // LoadConfig through this text; a missing file becomes an empty object.
    std::string BotNames() { return engine::Resources::LoadText("Fake_Name.json").value_or("{}"); }

    // Initialised while the fixture is built, which is before a test body can redirect the
    // directory.
    std::filesystem::path original = engine::Resources::ContentDirectory();
};

TEST_F(LoadConfigTest, ShippedContentLoadsCleanly) {
    testing::internal::CaptureStderr();
    MainModel::LoadConfig(BotNames());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(MainModel::justOpenApp);
    EXPECT_EQ(MainModel::fishLevelConfig.configs.size(), 23u);
    EXPECT_EQ(MainModel::swordConfig.swords.size(), 15u);
    EXPECT_EQ(MainModel::multiKillSounds.back(), "announcer_godlike");
    EXPECT_EQ(MainModel::fakePlayers.size(), 9u) << "the tutorial's bots need identities";
    // Together with the count of 23 above, finding each type from 1 to 23 proves that there are no
    // gaps and no duplicates.
    for (int type = 1; type <= 23; ++type)
        ASSERT_NE(MainModel::fishLevelConfig.GetConfigByInt(type), nullptr) << type;
    for (int type = 1; type <= 15; ++type)
        ASSERT_NE(MainModel::swordConfig.GetConfigByType(static_cast<SwordType>(type)), nullptr) << type;
    // The booster lookup falls back to the first row for an unknown type, so a null check would
    // prove nothing; the type of the returned row is compared instead.
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(
            ToInt(MainModel::boosterInforConfig.GetBoosterByType(static_cast<BoostType>(type))->boosterType),
            type);
    for (int type = 0; type <= 2; ++type)
        EXPECT_NE(MainModel::startBoostConfig.GetBoostByType(type), nullptr);
    // The starter is earned by heads and costs none, so a new player can own it from the start.
    const FishConfig& starter = *MainModel::fishLevelConfig.GetConfigByInt(1);
    EXPECT_EQ(starter.conditionType, ConditionType::Head);
    EXPECT_EQ(starter.headToUnlock, 0);
    for (const NameByRegion& row : MainModel::nameManager.namesByRegion)
        EXPECT_FALSE(MainModel::nameManager.GetAllNameByRegion(row.region).empty()) << row.region;
}

TEST_F(LoadConfigTest, MissingContentIsReportedPerTableAndTheGameCarriesOn) {
    // The process id keeps test processes running at the same time from sharing, and deleting,
    // each other's directory.
    auto empty = std::filesystem::temp_directory_path() / ("reefblade-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources::SetContentDirectory(empty);
    testing::internal::CaptureStderr();
    MainModel::LoadConfig("{}");
    std::string err = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(empty);
    for (const char* table : {"Fish_Level_Config.json", "Sword_Config.json", "Booster_Infor.json",
                              "Name_Manager.json", "Start_Boost_Config.json"})
        EXPECT_NE(err.find(table), std::string::npos) << table;
    EXPECT_TRUE(MainModel::fishLevelConfig.configs.empty());
    // With empty tables there is no first row to fall back to, so the searches must leave the
    // picks empty.
    MainModel::FindNextReward();
    MainModel::FindNextBossSkin();
    EXPECT_FALSE(MainModel::nextFish || MainModel::nextSword || MainModel::nextBossFish);
    ASSERT_EQ(MainModel::fakePlayers.size(), 9u);
    // With no fish table to draw from, a bot gets type 1.
    EXPECT_EQ(MainModel::fakePlayers[0].fakePlayerFishType, 1);
}

// Each damaged table, with the rest of the content as shipped: one line naming it, and a game that still
// draws its bots and their names.
TEST_F(LoadConfigTest, EachDamagedTableSaysSoOnceAndTheGameCarriesOn) {
    const char* tables[] = {"Fish_Level_Config.json", "Sword_Config.json",       "Booster_Infor.json",
                            "Name_Manager.json",      "Start_Boost_Config.json", "Fake_Name.json"};
    // Covers broken syntax, a number beyond the range of a double in otherwise valid JSON, an
    // empty file, bytes that are not UTF-8, an array where an object belongs, and known keys
    // holding values of the wrong type.
    const std::string damage[] = {"[1e400", R"({"configs": [{"fishType": 1e400}]})",
                                  "",       "\x01\xff garbage",
                                  "[1, 2]", R"({"Name": 5, "configs": {}, "swords": "x"})"};
    for (const char* damaged : tables) {
        for (const std::string& text : damage) {
            SCOPED_TRACE(std::string(damaged) + ": " + text);
            std::vector<test::ScratchContent::File> files;
            // The good texts are read before this round's scratch content is set up; value()
            // throws if one of them cannot be loaded.
            for (const char* table : tables)
                files.push_back(
                    {table, table == damaged ? text : engine::Resources::LoadText(table).value()});
            test::ScratchContent content(files);
            testing::internal::CaptureStderr();
            MainModel::LoadConfig(BotNames());
            std::string err = testing::internal::GetCapturedStderr();
            // Exactly one newline: a damaged table must neither stay silent nor be reported again
            // by code that later uses it.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(damaged), std::string::npos) << err;
            ASSERT_EQ(MainModel::fakePlayers.size(), 9u);
            for (const FakePlayer& bot : MainModel::fakePlayers) EXPECT_FALSE(bot.fakePlayerName.empty());
        }
    }
}

}  // namespace
