#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

// The cage on the sea floor holding a captive boss. The first contact (the player's view reaching it)
// books the boss for the end of the match and opens the cage: both halves shake and swing open, the boss
// thanks the player, fades away and leaves a burst of bubbles. It opens once.
class ObjectJail final : public engine::Component {
public:
    static inline const std::string ANIM_OPEN = "open";
    static inline const std::string ANIM_IDLE_OPEN = "idle_open";
    static inline const std::string ANIM_HELP = "help";
    static inline const std::string ANIM_THANKS = "thanks";
    static inline const std::string ANIM_IDLE = "idle";
    static constexpr float FADE_SECONDS = 1;

    engine::Ref<engine::SkeletonAnimation> skeleton;  // the caged boss
    engine::Ref<engine::ParticleSystem> bubble;       // played once the boss has gone
    engine::Ref<engine::SkeletonAnimation> outterCage;
    engine::Ref<engine::SkeletonAnimation> innerCage;
    engine::Ref<engine::GameObject> arrow;  // optional pointer over the cage
    int myBossType = -1;                    // none until Init
    engine::Color tempColor = engine::Color::white();

    // Puts boss skin `bossSkin` in the cage, calling for help (the match manager, when it places the cage).
    void Init(int bossSkin);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void OnOuterComplete(engine::TrackEntry& entry);
    void OnInnerComplete(engine::TrackEntry& entry);
    void OnBossComplete(engine::TrackEntry& entry);
    // Fades the boss out through its tint, then the bubbles play.
    void FadeOutBoss();

    engine::Subscriptions subscriptions;
};

}  // namespace game
