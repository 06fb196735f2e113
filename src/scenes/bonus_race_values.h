#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "model/game_types.h"

namespace engine {
class JsonReader;
}

namespace game {

// One reward of a reward group: its kind and its place in the group (x ahead of the group's origin, y from
// the race's centre line).
struct RaceRewardSpot {
    MStartRewardType kind = MStartRewardType::Fish;
    engine::Vector2 position;
};

// The bonus race's scene values, read from content/scenes/bonus_race.json; a value the file leaves out or
// has out of its span keeps the default below (the shipped one).
struct BonusRaceValues {
    // The race fish (world units). Its size is the arena's player fish's, a root scale of `fishScale` over
    // art drawn at `artScale`, so the growth the race adds to the root looks the same in both.
    float movementSpeed = 1800;  // units per second
    float rotationSpeed = 240;   // degrees per second
    float limitY = 550;
    float fishScale = 200;
    float artScale = 0.075f;
    engine::Vector2 fishStart{-1200, 0};
    // Its touch box, in the fish's units: from its tail to its sword's tip, as a sword-fish spears its prey.
    engine::Vector2 fishBox{2.5f, 0.45f};
    engine::Vector2 fishBoxOffset{0.55f, 0};
    // The course.
    float finishX = 18000;
    float backgroundSpeed = 900;  // the backdrop's slide, units per second
    // The view: the fish `cameraLead` left of the middle, at least these half-extents in sight.
    float cameraLead = 450;
    float cameraHalfHeight = 850;
    float cameraHalfWidth = 850;
    // The rewards.
    float rewardRadius = 110;
    float rewardArtScale = 9;  // a fish reward's body, world units per art unit
    std::vector<std::vector<RaceRewardSpot>> groups = BuiltInGroups();

    // The shipped reward groups: three rows of twelve that weave across the course.
    static std::vector<std::vector<RaceRewardSpot>> BuiltInGroups();

    // Reads the file; a missing or damaged file is reported on stderr once and the defaults are used, as is
    // each value outside its span, and every group when one of them is not a row of 1 to 30 rewards within
    // the fish's reach.
    static BonusRaceValues Load();
    // Reads from a parsed document (throws engine::ContentError naming the field).
    static BonusRaceValues FromJson(const engine::JsonReader& root);
};

}  // namespace game
