#pragma once

#include <cstdint>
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
// and the saved sword on `swordSkeleton`, a child of the fish placed at the fish skin's "weapon" point. It
// also holds the launch's offline reward check.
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

    // Once a launch: pays for the time the app was away (more than an hour: one coin per minute beyond it)
    // through the offline reward popup, and starts the recorder of the moment the app last ran.
    void CheckOfflineTime();
    void ShowOfflineReward(std::int64_t passedTime);

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine ShowPreview();
    engine::Routine DelayShowOfflineReward();
};

}  // namespace game
