#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/event.h"
#include "engine/render/particle.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Painter;

// A light particle effect (a boost trail, bubbles, a hit burst). While it plays it runs emission cycles of
// `duration` seconds, each opening with `burstCount` particles and emitting `rateOverTime` per second;
// a looping system starts the next cycle at once, a non-looping one ends its emission after one cycle.
// Particles live `startLifetime` seconds, drift with their speed and `acceleration`, and blend from the
// start colour and size toward `endColor` x start colour and `endSize` x start size. The simulation runs
// in Update on scaled time (unscaled with `useUnscaledTime`) and draws its randomness from its own
// generator seeded by `randomSeed`, so a run repeats exactly and never disturbs the game's Random.
// The system has ended once it emits no more and its last particle has died (a finished cycle, or Stop);
// `stoppedEvent` is raised then, from Update, once per ending, followed by `stopAction`.
// It draws in the world pass; UiParticleSystem is the same effect on a UI canvas.
// In an engine that never draws (FrameDrawing) particles keep only their age and lifetime: births,
// deaths and the system's ending come at the same frames, but nothing places, moves or tints them.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;

    enum class SimulationSpace { Local, World };
    // What happens to the object once the system has ended (after stoppedEvent).
    enum class StopAction { None, Disable, Destroy };

    float duration = 1;
    bool loop = true;
    // Plays whenever the component is switched on (its object activated).
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // World: particles stay where they were born when the object moves (a trail). Local: they move with it.
    SimulationSpace simulationSpace = SimulationSpace::World;
    StopAction stopAction = StopAction::None;
    // Emission pauses while this many particles live.
    int maxParticles = 1000;
    // Seeds the system's generator on its first Play; 0 counts as 1.
    std::uint32_t randomSeed = 1;

    float rateOverTime = 10;
    int burstCount = 0;

    float startLifetime = 1;
    // Units per second along the birth direction.
    float startSpeed = 100;
    float startSize = 10;
    Color startColor = Color::white();
    // Births are spread uniformly over a disc of this radius around the object's origin...
    float shapeRadius = 0;
    // ...heading within this many degrees around the object's x axis (360: every direction).
    float shapeArc = 360;

    // Units per second squared, in the simulation space (bubbles rise with a positive y).
    Vector2 acceleration;
    // Colour and size multipliers reached at the end of a particle's life; by default particles fade out.
    Color endColor = Color{1, 1, 1, 0};
    float endSize = 1;
    // Picture of one particle; without one a renderer draws a round dot.
    SpriteRef sprite;

    // Starts a new emission cycle. Ignored while playing; after Stop it plays again, keeping the particles
    // still alive (Stop then Play restarts a playing system).
    void Play();
    // Ends the emission; the live particles play out (or vanish at once with `clear`), then the system ends.
    // Ignored when it is not playing.
    void Stop(bool clear = false);
    // Removes every live particle; a playing system keeps emitting.
    void Clear();
    // Emits `count` particles now, whether playing or not (a count <= 0 does nothing).
    void Emit(int count);

    // From Play until Stop or the natural end of a non-looping system (its last particle's death).
    bool isPlaying() const { return state == State::Playing || state == State::Finishing; }
    bool isEmitting() const { return state == State::Playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return state != State::Stopped || !live.empty(); }
    // Seconds into the current emission cycle.
    float time() const { return cycleTime; }
    const std::vector<Particle>& particles() const { return live; }
    int particleCount() const { return static_cast<int>(live.size()); }

    // Raised each time the system ends after playing (see above); not when it is switched off.
    Event<> stoppedEvent;

protected:
    explicit ParticleSystem(Role role) : Renderer(role) {}

    void OnEnable() override;
    // Switching the system off stops it and clears its particles silently.
    void OnDisable() override;
    void Update() override;
    // In the world each live particle is culled and counted on its own; on a canvas all of them draw.
    void Render(RenderContext& context) override;

private:
    enum class State { Stopped, Playing, Finishing, Stopping };

    void Simulate(float dt);
    void AgeParticles(float dt);
    void RunEmission(float dt);
    void EmitOne();
    // Gives a new particle its place, heading, size and colour, drawing from the system's generator.
    void Place(Particle& p);
    // Ends a finished or stopped system once its last particle has died.
    void CheckEnded();
    void RenderWorld(RenderContext& context);
    void RenderUi(RenderContext& context);
    float NextUnit();
    // One particle in the painter's space (the simulation space): its sprite fitted to its size, else a dot.
    void Paint(Painter& painter, const Particle& p) const;

    State state = State::Stopped;
    float cycleTime = 0;
    float emissionDebt = 0;  // fractional particles owed by the rate
    bool burstDue = false;
    bool seeded = false;
    std::uint32_t generator = 1;
    std::vector<Particle> live;
};

}  // namespace engine
