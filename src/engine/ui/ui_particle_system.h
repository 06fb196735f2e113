#pragma once

#include "engine/render/particle_system.h"

namespace engine {

// A particle effect on a UI canvas (a sparkle on a key of the HUD, a burst over a popup): the same
// simulation as ParticleSystem, drawn in the canvas's units and hierarchy order instead of in the world.
// Outside every canvas it draws nothing.
class UiParticleSystem : public ParticleSystem {
public:
    UiParticleSystem() : ParticleSystem(Role::Ui) {}
};

}  // namespace engine
