#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace game {

// The game's other skeletons, each with the animation names the scenes play on it:
// - "key": the treasure key in its bubble; "idle" (loop), "Broken" (the bubble bursts);
// - "cage": the two halves of the boss cage as skins "outer" and "inner"; "idle" (loop), "idle_open" (the
//   lock shakes), "open" (the door swings open and stays open);
// - "caged_boss": the captive bosses, skins "1".."6"; "help" (loop), "thanks", "idle";
// - "chest_box": a treasure chest box cover; "idle" (loop), "open";
// - "loading": the loading screen's fish; "animation" (3 s, once);
// - "mermaid": the tutorial guide; "idle" (loop).
class PropSkeletons {
public:
    static inline const std::string KEY = "key";
    static inline const std::string CAGE = "cage";
    static inline const std::string CAGED_BOSS = "caged_boss";
    static inline const std::string CHEST_BOX = "chest_box";
    static inline const std::string LOADING = "loading";
    static inline const std::string MERMAID = "mermaid";
    static inline const std::string CAGE_OUTER_SKIN = "outer";
    static inline const std::string CAGE_INNER_SKIN = "inner";
    static constexpr int CAGED_BOSS_COUNT = 6;

    static std::shared_ptr<const engine::SkeletonData> TreasureKey();
    static std::shared_ptr<const engine::SkeletonData> Cage();
    static std::shared_ptr<const engine::SkeletonData> CagedBoss();
    static std::shared_ptr<const engine::SkeletonData> ChestBox();
    static std::shared_ptr<const engine::SkeletonData> Loading();
    static std::shared_ptr<const engine::SkeletonData> Mermaid();
};

}  // namespace game
