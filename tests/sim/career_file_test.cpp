#include "sim/career_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using game::CareerFile;
using game::CareerReport;

class CareerFileTest : public ::testing::Test {
protected:
    CareerFileTest()
        : dir(fs::temp_directory_path() / ("reefblade-career-file-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~CareerFileTest() override { fs::remove_all(dir); }

    // Everything the report prints, but the machine's time (which is not kept).
    static std::string Printed(const CareerReport& report) {
        std::string text;
        for (const game::CareerMatch& match : report.matches) text += match.ToJson() + "\n";
        return text + report.SummaryJson();
    }

    static CareerReport TwoMatches() {
        CareerReport report;
        game::CareerMatch first;
        first.seed = 4;
        first.won = true;
        first.highestRank = 1;
        first.kills = 12;
        first.heads = 24;
        first.bossKills = 1;
        first.keysEarned = 2;
        first.keysHeld = 2;
        first.coinsAfter = 50;
        first.simSeconds = 101.5;
        first.frames = 6090;
        report.Add(first, {1, 2, 5}, {1}, {0});
        game::CareerMatch second = first;
        second.match = 1;
        second.seed = 5;
        second.won = false;
        second.chestOpened = true;
        report.Add(second, {1, 2, 5, 3}, {1, 2}, {0, 4});
        report.purchases.push_back({1, "fish", 3, 1000});
        report.coinsEarned = 1050;
        report.coinsSpent = 1000;
        return report;
    }

    fs::path dir;
};

// A kept report reads back as it was written, the unlocks of every match and the progression with it.
TEST_F(CareerFileTest, AKeptReportReadsBackAsWritten) {
    const CareerReport report = TwoMatches();
    CareerFile::Save(dir.string(), report);
    EXPECT_FALSE(fs::exists(dir / (CareerFile::FILE_NAME + "." + std::to_string(::getpid()) + ".tmp")));
    const CareerReport loaded = CareerFile::Load(dir.string());
    EXPECT_EQ(Printed(loaded), Printed(report));
    EXPECT_EQ(loaded.fishUnlocked.at(3), 2);
    EXPECT_EQ(loaded.bossCollected.at(4), 2);
}

// No directory or no file: a new career. A file that is no career's report: a new report and one line.
TEST_F(CareerFileTest, AMissingOrDamagedReportStartsEmpty) {
    EXPECT_TRUE(CareerFile::Load("").matches.empty());
    EXPECT_TRUE(CareerFile::Load(dir.string()).matches.empty());
    for (const char* text : {"not json", "{}", "[1, 2]", R"({"matches": [{"match": "one"}]})"}) {
        SCOPED_TRACE(text);
        std::ofstream(dir / CareerFile::FILE_NAME) << text;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(CareerFile::Load(dir.string()).matches.empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("career.json"), std::string::npos);
    }
}

}  // namespace
