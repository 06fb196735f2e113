#pragma once

#include <string>

#include "engine/object/prefab.h"

namespace game {

// Values of the coin rain.
struct CoinParticleValues {
    int burstCount = 40;
    float startSpeed = 700;
    float lifetime = 1.2f;
    float size = 40;
    std::string spriteName = "coin";
};

// The coin rain: CoinParticle + a one-shot ParticleSystem that waits to be played (on real time, since the
// menu may have stopped the game clock).
engine::Prefab CoinParticleTemplate(const CoinParticleValues& values);

}  // namespace game
