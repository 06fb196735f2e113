#pragma once

#include <array>

#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "model/game_types.h"

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlayerMBonus;

// One reward of the bonus race. A fish reward shows a fish of a random skin (1..22) in a bubble; eaten, it
// bursts into bones, grows the player's race fish and is gone 2 s later. A booster reward shows the icon of
// a random start booster; eaten, the booster is held for the next match. Only the player's race fish eats.
class MStartReward : public engine::Component {
public:
    static constexpr int FISH_SKINS = 22;      // the skins a fish reward may show, from 1
    static constexpr float EATEN_SECONDS = 2;  // a fish reward's burst plays this long before it goes

    MStartRewardType myType = MStartRewardType::Fish;  // set in the template
    engine::Ref<engine::SkeletonAnimation> fishSkeleton;
    engine::Ref<engine::GameObject> booster;
    engine::Ref<engine::SpriteRenderer> boosterRenderer;
    std::array<engine::SpriteRef, 3> boosterSprites;  // by BoosterType
    engine::Ref<engine::Collider2D> myCollider;
    engine::Ref<engine::ParticleSystem> hitEff;
    engine::Prefab boneObject;
    engine::Prefab bubbleEff;
    int boosterTypeInt = 0;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ShowFish();
    engine::Routine DestroyLater();
    void ShowBooster();
    void EatFish(PlayerMBonus& eater);
    void EatBooster();
};

}  // namespace game
