#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The rain of coins shown when coins are claimed; the menu hears when it is over (CoinParticleComplete).
class CoinParticle final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> myParticle;

    // For a positive value: plays the burst and its sound. Nothing otherwise.
    void OnClaimCoin(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
