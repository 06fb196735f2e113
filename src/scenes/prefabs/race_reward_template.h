#pragma once

#include <vector>

#include "engine/object/prefab.h"
#include "model/game_types.h"
#include "scenes/bonus_race_values.h"

namespace game {

// Values of the bonus race's rewards, from its scene values.
struct RaceRewardValues {
    float radius = 110;  // the touch circle, world units
    float artScale = 9;  // a fish reward's body, world units per art unit
    float boosterScale = 1.1f;
};

// One reward, laid out as MStartReward expects: the root (MStartReward, CircleCollider2D on the layer
// "Pickup") with the children "fish" (a swimming fish skeleton), "booster" (a bubble holding the booster's
// icon) and "hit" (the burst played when a fish is eaten); its bones effect and bubble trail are templates.
engine::Prefab RaceRewardTemplate(MStartRewardType kind, const RaceRewardValues& values);

// A reward group: an empty root with one reward per spot as its children, placed at the spot.
engine::Prefab RaceRewardGroupTemplate(const std::vector<RaceRewardSpot>& spots,
                                       const RaceRewardValues& values);

}  // namespace game
