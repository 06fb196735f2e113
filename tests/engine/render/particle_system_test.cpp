/*
 * Runs particle systems frame by frame and checks births, ageing, deaths and the stop report. A
 * system emits while its cycle runs, then lives on until its last particle dies; only then does it
 * raise its stopped event and carry out its stop action. The fixture makes systems that wait for
 * Play and counts their reports. A second group plays the same recipes with drawing on and off and
 * compares them frame by frame, since both must keep the same timing.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    // A system on its own object that does not play until the test says so; its stops are counted.
    ParticleSystem& MakeSystem(const char* name = "Hit") {
        GameObject& go = scene().CreateGameObject(name);
        ParticleSystem* ps = nullptr;
        {
            // playOnAwake has to be false before the component wakes, so it is set while the scope
            // is still open.
            ConstructionScope scope(scene());
            ps = &go.AddComponent<ParticleSystem>();
            ps->playOnAwake = false;
        }
        // One counter and one connection serve the whole fixture, so a test that reads stops
        // should make a single system.
        stopWatch = ps->stoppedEvent.Add([this] { ++stops; });
        return *ps;
    }

    int stops = 0;
    Connection stopWatch;
};

TEST_F(ParticleSystemTest, OneShotEndsWhenItsLastParticleDiesAndReportsOnce) {
    ParticleSystem& ps = MakeSystem();
    ps.loop = false;
    ps.duration = 0.5f;
    ps.burstCount = 5;
    ps.rateOverTime = 0;
    ps.startLifetime = 1;
    ps.Play();
    // 45 frames are 0.75 s: past the duration of 0.5 but short of the lifetime of 1.
    Frames(45);  // the cycle is over, the burst still lives
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(stops, 0);
    // 70 frames in total, about 1.17 s, is past the lifetime of the burst, so the system ends
    // within this stretch.
    Frames(25);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
    Frames(120);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ps.particleCount(), 0) << "a finished one-shot emits no more";
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingAtItsRate) {
    ParticleSystem& ps = MakeSystem("trail");
    ps.loop = true;
    ps.duration = 1;
    ps.rateOverTime = 20;
    ps.startLifetime = 0.5f;
    ps.Play();
    Frames(300);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(stops, 0);
    // 20 per second * 0.5 s = 10 alive at once; the tolerance of 1 covers where a birth or death
    // falls within the frame.
    EXPECT_NEAR(ps.particleCount(), 10, 1) << "20 per second living half a second";
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesPlayOutThenReports) {
    ParticleSystem& ps = MakeSystem("trail");
    ps.rateOverTime = 20;
    ps.startLifetime = 0.5f;
    ps.Play();
    Frames(60);
    ps.Stop();
    // After Stop the two answers part: isPlaying turns false at once, while IsAlive holds until
    // the last particle is gone.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    int left = ps.particleCount();
    // 15 frames are 0.25 s, half a lifetime, so the younger particles remain. The 20 frames below
    // bring it to about 0.58 s, past the last death.
    Frames(15);
    EXPECT_GT(left, 0);
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_EQ(stops, 0);
    Frames(20);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(stops, 1);
    Frames(60);
    EXPECT_EQ(ps.particleCount(), 0) << "a stopped system emits nothing";
    ps.Stop();
    Frames(1);
    EXPECT_EQ(stops, 1) << "stopping a stopped system reports nothing";
    // A stopped system has to start again from Play: 6 frames at 20 per second are enough for a
    // new particle.
    ps.Play();
    Frames(6);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithClearEndsInTheNextFrame) {
    ParticleSystem& ps = MakeSystem();
    ps.burstCount = 8;
    ps.Play();
    Frames(2);
    // Passing true removes the particles inside the call, so the count is 0 before another frame
    // runs.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(stops, 0) << "reported from the system's update, not inside Stop";
    Frames(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, RateTimesCycleGivesTheWholeCount) {
    ParticleSystem& ps = MakeSystem();
    ps.loop = false;
    ps.duration = 1;
    ps.rateOverTime = 30;
    ps.burstCount = 3;
    ps.startLifetime = 10;
    ps.Play();
    Frames(90);
    // 30 per second for one second plus the burst of 3. The 90 frames run past the end of the
    // cycle, and a lifetime of 10 keeps deaths out of the count.
    EXPECT_EQ(ps.particleCount(), 33);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheSameParticlesAndLeavesRandomAlone) {
    ParticleSystem& a = MakeSystem("a");
    ParticleSystem& b = MakeSystem("b");
    ParticleSystem& c = MakeSystem("c");
    for (ParticleSystem* ps : {&a, &b, &c}) {
        ps->burstCount = 6;
        ps->shapeRadius = 50;
        ps->randomSeed = 77;
    }
    // Replaces the seed set in the loop, so c differs from a and b in nothing else.
    c.randomSeed = 78;
    Random::InitState(5);
    // Takes the first value after seeding and then seeds again. If the particles drew from Random,
    // the value read after the frames would be a later one.
    float expectedDraw = Random::value();
    Random::InitState(5);
    for (ParticleSystem* ps : {&a, &b, &c}) ps->Play();
    Frames(3);
    EXPECT_EQ(Random::value(), expectedDraw) << "particles draw from their own generator";
    ASSERT_EQ(a.particleCount(), 6);
    ASSERT_EQ(c.particleCount(), 6);
    bool cDiffers = false;
    for (int i = 0; i < 6; ++i) {
        const Particle& pa = a.particles()[static_cast<size_t>(i)];
        const Particle& pb = b.particles()[static_cast<size_t>(i)];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.velocity, pb.velocity);
        // The particles are born in the first of the three frames and have moved for two. Taking
        // that motion back gives the birth point, which must lie within the radius of 50.
        EXPECT_LE(Vector2::Distance(pa.position - pa.velocity * (2 * test::FRAME), {}), 50.001f);
        cDiffers |= !(c.particles()[static_cast<size_t>(i)].position == pa.position);
    }
    EXPECT_TRUE(cDiffers);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesTravelAlong) {
    ParticleSystem& world = MakeSystem("trail");
    ParticleSystem& local = MakeSystem("bubbles");
    local.simulationSpace = ParticleSystem::SimulationSpace::Local;
    for (ParticleSystem* ps : {&world, &local}) {
        ps->burstCount = 1;
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        ps->startSize = 10;
        ps->transform().SetPosition({100, 20, 0});
        // The negative y checks that size takes the scale's magnitude: 10 * 2 = 20 for the world
        // particle, while the local one keeps 10.
        ps->transform().SetLocalScale({2, -2, 1});
        ps->Play();
    }
    // Both particles are born here, at the old place; the objects move only afterwards.
    Frames(1);
    world.transform().SetPosition({500, 0, 0});
    local.transform().SetPosition({500, 0, 0});
    Frames(1);
    ASSERT_EQ(world.particleCount(), 1);
    EXPECT_EQ(world.particles()[0].position, (Vector2{100, 20}));
    EXPECT_EQ(world.particles()[0].startSize, 20) << "born with the object's scale";
    // Local positions are relative to the object, so moving it to 500 leaves this at zero.
    EXPECT_EQ(local.particles()[0].position, (Vector2{0, 0}));
    EXPECT_EQ(local.particles()[0].startSize, 10);
}

TEST_F(ParticleSystemTest, ParticlesBlendTowardTheirEndColourAndSize) {
    ParticleSystem& ps = MakeSystem();
    ps.burstCount = 1;
    ps.rateOverTime = 0;
    ps.startLifetime = 1;
    ps.startColor = {1, 0, 0, 1};
    ps.startSize = 4;
    ps.endSize = 3;
    ps.acceleration = {0, 120};
    ps.startSpeed = 0;
    ps.Play();
    Frames(31);  // born in the first frame, half a second old now
    ASSERT_EQ(ps.particleCount(), 1);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.age, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.r, 1, 1e-4);
    // endColor is left at its default, which fades the alpha out while red stays: halfway through
    // life it is 0.5.
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    // endSize is a factor on the start size, not a size: from 4 to 4 * 3 = 12, so 8 at half life.
    EXPECT_NEAR(p.size, 8, 1e-3);
    // 120 per second squared for half a second, starting from rest.
    EXPECT_NEAR(p.velocity.y, 60, 1e-3);
}

TEST_F(ParticleSystemTest, UnscaledSystemRunsWhileTheGameIsFrozen) {
    ParticleSystem& scaled = MakeSystem("scaled");
    ParticleSystem& unscaled = MakeSystem("unscaled");
    unscaled.useUnscaledTime = true;
    for (ParticleSystem* ps : {&scaled, &unscaled}) {
        ps->burstCount = 1;
        ps->rateOverTime = 0;
        ps->Play();
    }
    // Both systems give birth in this frame, before time is frozen, so both ages start from 0.
    Frames(1);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(scaled.particles()[0].age, 0);
    EXPECT_NEAR(unscaled.particles()[0].age, 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, StopActionsActOnTheObjectAfterTheReport) {
    ParticleSystem& hidden = MakeSystem("disable");
    ParticleSystem& removed = MakeSystem("destroy");
    hidden.stopAction = ParticleSystem::StopAction::Disable;
    removed.stopAction = ParticleSystem::StopAction::Destroy;
    bool activeWhenReported = false;
    // Reads the flag inside the event: true means the report came before the object was switched
    // off.
    Connection watch =
        hidden.stoppedEvent.Add([&] { activeWhenReported = hidden.gameObject().activeSelf(); });
    // Turns false once the object is destroyed, which makes it the thing to ask afterwards instead
    // of the reference above.
    Ref<GameObject> removedObject(removed.gameObject());
    for (ParticleSystem* ps : {&hidden, &removed}) {
        ps->loop = false;
        ps->duration = 0.1f;
        ps->startLifetime = 0.1f;
        ps->Play();
    }
    // Cycle and lifetime take 0.2 s together, about 12 frames, so both have ended well before 30.
    Frames(30);
    EXPECT_TRUE(activeWhenReported);
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    EXPECT_FALSE(removedObject);
}

TEST_F(ParticleSystemTest, SwitchingOffIsSilentAndPlayOnAwakeRestartsIt) {
    ParticleSystem& ps = MakeSystem("levelUp");
    ps.playOnAwake = true;
    ps.burstCount = 4;
    // The object woke with playOnAwake false, so setting the flag afterwards starts nothing and
    // this first run needs Play.
    ps.Play();
    Frames(2);
    ps.gameObject().SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    Frames(2);
    EXPECT_EQ(stops, 0);
    // Switching on again plays at once, without a frame in between, and the burst of 4 comes anew
    // in the next one.
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 4);
}

}  // namespace

namespace {

// An engine that never draws keeps only the particles' ages: births, deaths, the emission pause at the cap
// and the ending must still come at the very frames a drawn run has them.
struct Recipe {
    const char* name;
    bool loop;
    float duration;
    int burst;
    float rate;
    float lifetime;
    // In the capped recipe 120 per second means 2 births a frame, so 20 is reached after about 10
    // frames and emission has to wait for deaths.
    int maxParticles;
    int stopAtFrame;  // -1: never stopped
};

// One entry per frame in both lists, so a birth or death that comes a single frame late shows up
// as a difference.
struct Trace {
    std::vector<int> counts;
    std::vector<bool> playing;
    int stops = 0;
};

Trace Play(const Recipe& r, bool drawn) {
    // Each run gets its own engine, which is gone when the function returns, so the two runs share
    // no scene or clock.
    Engine engine;
    // Set before the first step, so that the whole run is either drawn or undrawn.
    engine.drawing.drawsFrames = drawn;
    GameObject& go = SceneManager::GetActiveScene().CreateGameObject("fx");
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = r.loop;
    ps.duration = r.duration;
    ps.burstCount = r.burst;
    ps.rateOverTime = r.rate;
    ps.startLifetime = r.lifetime;
    ps.maxParticles = r.maxParticles;
    Trace trace;
    Connection watch = ps.stoppedEvent.Add([&trace] { ++trace.stops; });
    ps.Play();
    // 150 frames are 2.5 s, longer than the slowest one-shot recipe, which ends after about 1.35
    // s, so the traces include the ending.
    for (int frame = 0; frame < 150; ++frame) {
        // Stops before the step, so that frame already runs without emission; -1 matches no frame.
        if (frame == r.stopAtFrame) ps.Stop();
        engine.Step(1.0f / 60.0f);
        trace.counts.push_back(ps.particleCount());
        trace.playing.push_back(ps.isPlaying());
    }
    return trace;
}

TEST(ParticleSystemUndrawnTest, BirthsDeathsAndTheEndComeAtTheFramesOfADrawnRun) {
    // clang-format off
    const Recipe recipes[] = {
        {"one-shot burst",        false, 0.5f, 12, 0,   0.8f,  1000, -1},
        {"one-shot with a rate",  false, 1.0f, 0,  45,  0.35f, 1000, -1},
        {"looping, stopped",      true,  0.7f, 3,  30,  0.5f,  1000, 50},
        {"looping at its cap",    true,  1.0f, 0,  120, 1.0f,  20,   -1},
    };
    // clang-format on
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.name);
        Trace drawn = Play(r, true);
        Trace undrawn = Play(r, false);
        EXPECT_EQ(undrawn.counts, drawn.counts);
        EXPECT_EQ(undrawn.playing, drawn.playing);
        EXPECT_EQ(undrawn.stops, drawn.stops);
        // Two runs that emitted nothing would also be equal, so the drawn one must have had
        // particles.
        EXPECT_GT(*std::max_element(drawn.counts.begin(), drawn.counts.end()), 0);
    }
}

}  // namespace
