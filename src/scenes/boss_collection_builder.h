#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class Scene;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class PopupBossCollection;

// The boss collection's popup, the same in the arena (after a claim) and in the menu: one cell per boss in
// a row, each boss lit when owned and a black silhouette when not, and a Continue button. Built inactive.
class BossCollectionBuilder {
public:
    BossCollectionBuilder() = delete;

    static PopupBossCollection& Build(engine::Scene& scene, engine::RectTransform& parent, int bossCount);
    // A boss in a UI cell: the caged boss skeleton at `scale` canvas units per skeleton unit.
    static engine::SkeletonGraphic& BossPicture(engine::Scene& scene, engine::RectTransform& parent,
                                                engine::Vector2 position, float scale);

    static constexpr float BOSS_SCALE = 28;
};

}  // namespace game
