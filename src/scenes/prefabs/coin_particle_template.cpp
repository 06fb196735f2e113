/*
 * Makes the prefab of the coin rain, a particle system set up to fire once and a CoinParticle that
 * holds it.
 */
#include "scenes/prefabs/coin_particle_template.h"

#include "core/coin_particle.h"
#include "engine/object/scene.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace game {

Prefab CoinParticleTemplate(const CoinParticleValues& values) {
    return [values](Scene& scene) -> GameObject& {
        GameObject& rain = scene.CreateGameObject("coin-particle");
        ParticleSystem& burst = rain.AddComponent<ParticleSystem>();
        burst.playOnAwake = false;
        burst.loop = false;
        burst.useUnscaledTime = true;
        burst.duration = values.lifetime;
        // No steady flow: all the coins, 40 by default, come from the burst.
        burst.rateOverTime = 0;
        burst.burstCount = values.burstCount;
        burst.startLifetime = values.lifetime;
        burst.startSpeed = values.startSpeed;
        burst.startSize = values.size;
        // A coin thrown straight up at 700 peaks after about 0.58 seconds and is back near its
        // starting height when its 1.2 seconds end.
        burst.acceleration = {0, -1200};  // coins fall back down
        burst.endColor = Color{1, 1, 1, 0.2f};
        burst.sprite = Resources::LoadSprite(values.spriteName);
        rain.AddComponent<CoinParticle>().myParticle = burst;
        return rain;
    };
}

}  // namespace game
