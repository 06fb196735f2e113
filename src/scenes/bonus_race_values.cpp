#include "scenes/bonus_race_values.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

namespace {

constexpr size_t MAX_GROUP_REWARDS = 30;
constexpr float MAX_GROUP_LENGTH = 12000;  // a group longer than this drifts off before the fish is through

MStartRewardType KindOf(const JsonReader& reward) {
    const std::string kind = reward.String("kind");
    if (kind == "fish") return MStartRewardType::Fish;
    if (kind == "booster") return MStartRewardType::Booster;
    reward.Fail("kind", "expected \"fish\" or \"booster\"");
}

// A group's rewards, each within the fish's reach: ahead of the group's origin, no farther than a group may
// be long, and no higher or lower than the fish can swim.
std::vector<RaceRewardSpot> ReadGroup(const JsonReader& group, float limitY) {
    std::vector<JsonReader> rewards = group.Array("rewards");
    if (rewards.empty() || rewards.size() > MAX_GROUP_REWARDS)
        group.Fail("rewards", "expected 1 to " + std::to_string(MAX_GROUP_REWARDS) + " rewards");
    std::vector<RaceRewardSpot> spots;
    for (const JsonReader& reward : rewards) {
        RaceRewardSpot spot{KindOf(reward), {reward.Float("x"), reward.Float("y")}};
        if (!(spot.position.x >= 0 && spot.position.x <= MAX_GROUP_LENGTH))
            reward.Fail("x", "expected 0.." + std::to_string(static_cast<int>(MAX_GROUP_LENGTH)));
        if (!(std::fabs(spot.position.y) <= limitY)) reward.Fail("y", "expected within the fish's limitY");
        spots.push_back(spot);
    }
    return spots;
}

}  // namespace

// clang-format off
std::vector<std::vector<RaceRewardSpot>> BonusRaceValues::BuiltInGroups() {
    using K = MStartRewardType;
    constexpr K F = K::Fish, B = K::Booster;
    return {
        // A wave: climb, dive, climb again, a booster on each crest.
        {{F, {1200, 0}}, {F, {1850, 250}}, {B, {2500, 420}}, {F, {3150, 250}}, {F, {3800, 0}},
         {F, {4450, -250}}, {B, {5100, -420}}, {F, {5750, -250}}, {F, {6400, 0}}, {F, {7050, 250}},
         {F, {7700, 420}}, {F, {8350, 250}}},
        // A zigzag of pairs, with the boosters on the centre line between them.
        {{F, {1200, 300}}, {F, {1700, 300}}, {B, {2350, 0}}, {F, {3000, -300}}, {F, {3500, -300}},
         {F, {4150, 0}}, {F, {4800, 300}}, {F, {5300, 300}}, {B, {5950, 0}}, {F, {6600, -300}},
         {F, {7100, -300}}, {F, {7750, 0}}},
        // Two lanes: the top one all fish, the bottom one fish with the boosters.
        {{F, {1200, 380}}, {F, {1800, -380}}, {F, {2400, 380}}, {B, {3000, -380}}, {F, {3600, 380}},
         {F, {4200, -380}}, {F, {4800, 380}}, {F, {5400, -380}}, {F, {6000, 380}}, {B, {6600, -380}},
         {F, {7200, 380}}, {F, {7800, -380}}},
    };
}
// clang-format on

BonusRaceValues BonusRaceValues::FromJson(const JsonReader& root) {
    root.ExpectObject();
    BonusRaceValues v;
    root.ReadInSpan("movementSpeed", v.movementSpeed, 700, 6000);
    root.ReadInSpan("rotationSpeed", v.rotationSpeed, 10, 2000);
    root.ReadInSpan("limitY", v.limitY, 100, 1500);
    root.ReadInSpan("fishScale", v.fishScale, 10, 1000);
    root.ReadInSpan("artScale", v.artScale, 0.01f, 10);
    root.ReadInSpan("fishStart", v.fishStart, {-12000, -v.limitY}, {0, v.limitY});
    root.ReadInSpan("fishBox", v.fishBox, {0.1f, 0.1f}, {20, 20});
    root.ReadInSpan("fishBoxOffset", v.fishBoxOffset, {-10, -10}, {10, 10});
    root.ReadInSpan("finishX", v.finishX, 2000, 100000);
    root.ReadInSpan("backgroundSpeed", v.backgroundSpeed, 0, 10000);
    root.ReadInSpan("cameraLead", v.cameraLead, -3000, 3000);
    root.ReadInSpan("cameraHalfHeight", v.cameraHalfHeight, 200, 5000);
    root.ReadInSpan("cameraHalfWidth", v.cameraHalfWidth, 200, 8000);
    root.ReadInSpan("rewardRadius", v.rewardRadius, 10, 1000);
    root.ReadInSpan("rewardArtScale", v.rewardArtScale, 0.5f, 100);
    if (root.Has("groups")) {
        std::vector<std::vector<RaceRewardSpot>> groups;
        for (const JsonReader& group : root.Array("groups")) groups.push_back(ReadGroup(group, v.limitY));
        if (groups.empty()) root.Fail("groups", "expected at least one group");
        v.groups = std::move(groups);
    }
    return v;
}

BonusRaceValues BonusRaceValues::Load() {
    try {
        return FromJson(JsonReader("scenes/bonus_race.json", Resources::LoadJson("scenes/bonus_race")));
    } catch (const ContentError& e) {
        std::fprintf(stderr, "content: %s (the bonus race uses its built-in values)\n", e.what());
        return BonusRaceValues();
    }
}

}  // namespace game
