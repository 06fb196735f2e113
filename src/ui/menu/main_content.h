#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Skeleton;
class SkeletonGraphic;
}  // namespace engine

namespace game {

// The menu's picture of the player's fish holding the chosen sword: the saved fish skin on `fishSkeleton`
// and the saved sword on `swordSkeleton`, a child of the fish placed at the fish skin's "weapon" point.
class MainContent : public engine::Component {
public:
    static inline const std::string WEAPON_POINT = "weapon";

    engine::Ref<engine::SkeletonGraphic> fishSkeleton;   // set in the scene
    engine::Ref<engine::SkeletonGraphic> swordSkeleton;  // set in the scene, a child of the fish
    float tempX = 0;
    float tempY = 0;

    // Where the skin `skinName` of `fish` carries its sword, in the fish's skeleton units; none when the
    // skin has no weapon point.
    static std::optional<engine::Vector2> WeaponPoint(engine::Skeleton& fish, const std::string& skinName);

protected:
    void OnEnable() override;

private:
    engine::Routine ShowPreview();
};

}  // namespace game
