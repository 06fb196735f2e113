#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

// A treasure key in its bubble, rising from the sea floor to the top of the arena, where it escapes. The
// player's sword bursts the bubble: the key is counted at once and, when the burst has played, flies to
// the HUD. Bots' swords pass through it.
class KeyTreasure final : public engine::Component {
public:
    static constexpr float TOP_Y = 3400;  // where the key escapes
    static constexpr float RISE_SECONDS = 10;
    static inline const std::string ANIM_BROKEN = "Broken";

    engine::Ref<engine::SkeletonAnimation> mySkeleton;

    // Rises linearly to TOP_Y in RISE_SECONDS, then destroys the key.
    void MoveUp();
    // Bursts the bubble: no more contacts, the key is announced and counted, the burst plays.
    void Broken();

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void OnAnimationComplete(engine::TrackEntry& entry);

    engine::Subscriptions subscriptions;
};

}  // namespace game
