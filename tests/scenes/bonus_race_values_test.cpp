/*
 * Checks how the bonus race's settings are loaded from JSON: the shipped file against the built-in
 * defaults, a table of bad files, and one good file. The bad and good cases put their own text in
 * place through a ScratchContent object, which has to stay alive while Load runs. Complaints go to
 * stderr, so capturing starts before Load and is read straight after it.
 */
#include "scenes/bonus_race_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/scratch_content.h"

using game::BonusRaceValues;
using game::MStartRewardType;
using game::RaceRewardSpot;

namespace {

// Compares group by group and spot by spot, in order. The four-iterator form of std::equal also
// compares lengths, so a missing or extra group or reward makes the result false instead of
// reading past the shorter list.
bool SameGroups(const std::vector<std::vector<RaceRewardSpot>>& a,
                const std::vector<std::vector<RaceRewardSpot>>& b) {
    auto sameSpot = [](const RaceRewardSpot& x, const RaceRewardSpot& y) {
        return x.kind == y.kind && x.position.x == y.position.x && x.position.y == y.position.y;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& ga, const auto& gb) {
        return std::equal(ga.begin(), ga.end(), gb.begin(), gb.end(), sameSpot);
    });
}

// The shipped file and the values built in as its fallback say the same, so a damaged file changes nothing
// a player sees.
TEST(BonusRaceValuesTest, TheShippedFileIsTheBuiltInRace) {
    testing::internal::CaptureStderr();
    const BonusRaceValues shipped = BonusRaceValues::Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A default-constructed object carries the built-in race, which makes it the reference for the
    // loaded one.
    const BonusRaceValues built;
    EXPECT_EQ(shipped.movementSpeed, built.movementSpeed);
    EXPECT_EQ(shipped.limitY, built.limitY);
    EXPECT_EQ(shipped.finishX, built.finishX);
    EXPECT_EQ(shipped.cameraHalfWidth, built.cameraHalfWidth);
    EXPECT_EQ(shipped.rewardArtScale, built.rewardArtScale);
    EXPECT_TRUE(SameGroups(shipped.groups, built.groups));
}

struct FileCase {
    const char* name;
    std::string text;
    const char* complaint;  // in the one stderr line
    float movementSpeed;
    size_t groups;
};

class BonusRaceFileTest : public ::testing::TestWithParam<FileCase> {};

// A value out of its span keeps its default; a group the fish cannot reach, or a file that is no race,
// leaves the built-in race; each says so in one line.
TEST_P(BonusRaceFileTest, BadValuesFallBack) {
    const FileCase& c = GetParam();
    test::ScratchContent content({{"scenes/bonus_race.json", c.text}});
    testing::internal::CaptureStderr();
    const BonusRaceValues v = BonusRaceValues::Load();
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one newline means exactly one complaint. In SpeedOutOfSpan that also shows finishX
    // 9000 passing without a word, while the speed of 1e9 falls back to 1800.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.complaint), std::string::npos) << err;
    EXPECT_EQ(v.movementSpeed, c.movementSpeed);
    EXPECT_EQ(v.groups.size(), c.groups);
}

// Each case expects the default speed of 1800 and the three built-in groups. RewardAboveTheFish
// shows that a bad group rejects the whole file: its speed of 1500 is a value AGoodFileIsRead
// accepts, yet 1800 is expected here.
INSTANTIATE_TEST_SUITE_P(
    Files, BonusRaceFileTest,
    ::testing::Values(
        FileCase{"SpeedOutOfSpan", R"({"movementSpeed": 1e9, "finishX": 9000})", "movementSpeed", 1800, 3},
        FileCase{"RewardAboveTheFish",
                 R"({"movementSpeed": 1500, "groups": [{"rewards": [{"kind": "fish", "x": 10, "y": 900}]}]})",
                 "groups[0].rewards[0].y", 1800, 3},
        FileCase{"UnknownKind", R"({"groups": [{"rewards": [{"kind": "shell", "x": 10, "y": 0}]}]})", "kind",
                 1800, 3},
        FileCase{"EmptyGroup", R"({"groups": [{"rewards": []}]})", "rewards", 1800, 3},
        FileCase{"NoGroups", R"({"groups": []})", "groups", 1800, 3},
        FileCase{"NotAnObject", "[1, 2]", "bonus_race", 1800, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BonusRaceValuesTest, AGoodFileIsRead) {
    test::ScratchContent content({{"scenes/bonus_race.json",
                                   R"({"movementSpeed": 1500, "groups": [{"rewards": [
                                       {"kind": "booster", "x": 100, "y": -200}, {"kind": "fish", "x": 700, "y": 0}]}]})"}});
    const BonusRaceValues v = BonusRaceValues::Load();
    EXPECT_EQ(v.movementSpeed, 1500);
    // The sizes are asserted, not just expected, because the lines below index into the groups and
    // would read out of bounds on a shorter list.
    ASSERT_EQ(v.groups.size(), 1u);
    ASSERT_EQ(v.groups[0].size(), 2u);
    EXPECT_EQ(v.groups[0][0].kind, MStartRewardType::Booster);
    EXPECT_EQ(v.groups[0][0].position.y, -200);
    EXPECT_EQ(v.groups[0][1].kind, MStartRewardType::Fish);
}

}  // namespace
