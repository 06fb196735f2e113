/*
 * Runs a particle emitter: each Update ages the live particles, emits new ones while playing, then
 * checks whether the run is over, and Render paints what is alive. A non-looping cycle that runs
 * out leads to Finishing and Stop leads to Stopping; both wait for the last particle to die before
 * the stopped event and the stop action. Disabling goes straight to Stopped with neither. Emission
 * and ageing go on when frames are not drawn, while motion, colour, size and random placement are
 * skipped.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/scene.h"
#include "engine/physics/aabb.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/render_context.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_art.h"
#include "engine/time/time.h"

namespace engine {

void ParticleSystem::Play() {
    if (isPlaying()) return;
    // Seeding happens once, so a replay continues the random sequence. Zero is replaced because
    // xorshift would stay at zero for good.
    if (!seeded) {
        generator = randomSeed ? randomSeed : 1;
        seeded = true;
    }
    state = State::Playing;
    cycleTime = 0;
    emissionDebt = 0;
    burstDue = true;
}

void ParticleSystem::Stop(bool clear) {
    if (!isPlaying()) return;
    state = State::Stopping;
    // Even with nothing left alive, the end is announced by CheckEnded in a later Update, not from
    // here.
    if (clear) live.clear();
}

void ParticleSystem::Clear() { live.clear(); }

// Works in any state. Particles beyond maxParticles are lost, not queued: RunEmission has already
// taken them off its debt.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    state = State::Stopped;
    live.clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Render(RenderContext& context) {
    if (live.empty()) return;
    if (drawRole() == Role::Ui)
        RenderUi(context);
    else
        RenderWorld(context);
}

// On a canvas the simulation space is the canvas's own world, where every UI object has its place.
void ParticleSystem::RenderUi(RenderContext& context) {
    const bool local = simulationSpace == SimulationSpace::Local;
    Painter& painter = context.BeginUi(local ? transform().localToWorldMatrix() : Matrix2D{});
    for (const Particle& p : live)
        if (p.color.a > 0 && p.size > 0) Paint(painter, p);
}

void ParticleSystem::RenderWorld(RenderContext& context) {
    const bool local = simulationSpace == SimulationSpace::Local;
    const Matrix2D& toWorld = transform().localToWorldMatrix();
    const float worldScale = local ? std::sqrt(std::fabs(toWorld.determinant())) : 1;
    Painter& painter = context.BeginWorld(SortingLayers::IndexOf(sortingLayerName), sortingOrder,
                                          local ? toWorld : Matrix2D{});
    for (const Particle& p : live) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        // Needed for the view test only; Paint gets the untransformed particle because the painter
        // was begun with `toWorld`.
        Vector2 centre = local ? toWorld.MultiplyPoint(p.position) : p.position;
        if (!context.InView(Aabb::Around(centre, p.size * worldScale / 2))) continue;
        context.CountDrawn();
        Paint(painter, p);
    }
}

void ParticleSystem::Paint(Painter& painter, const Particle& p) const {
    if (!sprite) {
        painter.FillCircle(p.position, p.size / 2, p.color);
        return;
    }
    // The longer side becomes the particle's size: a 4 by 2 sprite at size 1 is drawn 1 by 0.5.
    float longest = std::max(sprite->size.x, sprite->size.y);
    if (longest <= 0) return;
    painter.Save();
    // Read from the last call up: the art is shifted back by half its size, shrunk, then moved to
    // the particle.
    painter.Translate(p.position);
    painter.Scale({p.size / longest, p.size / longest});
    painter.Translate(-sprite->size * 0.5f);
    SpriteArt::Paint(painter, *sprite, p.color);
    painter.Restore();
}

void ParticleSystem::Simulate(float dt) {
    // Ageing comes before emission, so a new particle is first drawn at its birth place with age
    // 0.
    AgeParticles(dt);
    if (state == State::Playing) RunEmission(dt);
    CheckEnded();
}

void ParticleSystem::AgeParticles(float dt) {
    // Removing these first leaves only particles whose new age is below their lifetime, so `t`
    // stays under 1.
    std::erase_if(live, [dt](const Particle& p) { return p.age + dt >= p.lifetime; });
    if (!FrameDrawing::FramesDrawn()) {
        // Age alone decides when a particle dies, so it must advance even when nothing is drawn.
        for (Particle& p : live) p.age += dt;
        return;
    }
    for (Particle& p : live) {
        p.age += dt;
        float t = p.age / p.lifetime;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
        // The end values are factors on the birth values: endSize 0 halves the size at t = 0.5.
        p.color = p.startColor * Color::Lerp(Color::white(), endColor, t);
        p.size = p.startSize * Mathf::LerpUnclamped(1, endSize, t);
    }
}

void ParticleSystem::RunEmission(float dt) {
    if (burstDue) {
        burstDue = false;
        Emit(burstCount);
    }
    float cycleLeft = std::max(duration - cycleTime, 0.0f);
    // Only time inside the cycle earns particles. At rate 10 a step of 0.25 s adds 2.5: two are
    // emitted and 0.5 carries over.
    emissionDebt += std::max(rateOverTime, 0.0f) * std::min(dt, cycleLeft);
    // A hair of slack so that a rate times a cycle gives its whole count despite rounding in the steps.
    int owed = static_cast<int>(emissionDebt + 1e-4f);
    emissionDebt -= static_cast<float>(owed);
    Emit(owed);
    cycleTime += dt;
    if (cycleTime < duration) return;
    if (!loop) {
        state = State::Finishing;
        return;
    }
    // A cycle of 2 s reaching 2.1 starts the next one at 0.1. Zero duration is kept away from
    // fmod, and the burst waits for the next step.
    cycleTime = duration > 0 ? std::fmod(cycleTime, duration) : 0;
    burstDue = true;
}

void ParticleSystem::EmitOne() {
    Particle p;
    p.lifetime = startLifetime;
    if (FrameDrawing::FramesDrawn()) Place(p);
    live.push_back(p);
}

void ParticleSystem::Place(Particle& p) {
    // The square root spreads births evenly over the disc; a plain random radius would crowd the
    // centre.
    float radius = std::max(shapeRadius, 0.0f) * std::sqrt(NextUnit());
    float around = NextUnit() * 2 * Mathf::PI;
    // Centred on the local +x axis: an arc of 90 gives headings from -45 to 45 degrees.
    float heading = (NextUnit() - 0.5f) * std::clamp(shapeArc, 0.0f, 360.0f) * Mathf::Deg2Rad;
    Vector2 offset{radius * std::cos(around), radius * std::sin(around)};
    Vector2 velocity = Vector2{std::cos(heading), std::sin(heading)} * startSpeed;
    p.position = offset;
    p.velocity = velocity;
    p.size = startSize;
    if (simulationSpace == SimulationSpace::World) {
        // A world particle is born as the local one would be, then left behind by its object.
        const Matrix2D& m = transform().localToWorldMatrix();
        Vector3 scale = transform().lossyScale();
        p.position = m.MultiplyPoint(offset);
        p.velocity = m.MultiplyVector(velocity);
        // Size is one number, so under uneven scaling the larger axis decides.
        p.size = startSize * std::max(std::fabs(scale.x), std::fabs(scale.y));
    }
    p.startSize = p.size;
    p.color = p.startColor = startColor;
}

void ParticleSystem::CheckEnded() {
    // No live particles is not enough: a playing system may simply be between emissions.
    if ((state != State::Finishing && state != State::Stopping) || !live.empty()) return;
    // Set before the event, so listeners already find the system stopped and the end is announced
    // once per run.
    state = State::Stopped;
    stoppedEvent.Raise();
    if (stopAction == StopAction::Disable)
        gameObject().SetActive(false);
    else if (stopAction == StopAction::Destroy)
        Destroy(gameObject());
}

float ParticleSystem::NextUnit() {
    // xorshift32: tiny, and the same on every compiler.
    generator ^= generator << 13;
    generator ^= generator >> 17;
    generator ^= generator << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and is never rounded up to
    // 1.
    return static_cast<float>(generator >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
