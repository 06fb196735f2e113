#include "engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr const char* NO_ENGINE = "used before an Engine was created";

// One way in to each subsystem of the engine, as game code or a component reaches it.
struct Facade {
    const char* subsystem;
    std::function<void()> call;
};

const std::vector<Facade>& Facades() {
    static const std::vector<Facade> facades = {
        {"clock", [] { Time::deltaTime(); }},     {"routines", [] { RoutineScheduler::Current(); }},
        {"tweens", [] { Tween::NewSequence(); }}, {"physics", [] { LayerMask::NameToLayer("Default"); }},
        {"audio", [] { AudioMixer::Current(); }}, {"scenes", [] { SceneManager::GetActiveScene(); }},
    };
    return facades;
}

TEST(EngineDeathTest, EverySubsystemRefusesToRunBeforeAnEngineExists) {
    for (const Facade& f : Facades()) EXPECT_DEATH(f.call(), NO_ENGINE) << f.subsystem;
}

TEST(EngineDeathTest, AnEndedEngineLeavesNoSubsystemBehind) {
    for (const Facade& f : Facades()) {
        EXPECT_DEATH(
            {
                { Engine ended; }
                f.call();
            },
            NO_ENGINE)
            << f.subsystem;
    }
}

class Runner : public Component {};

Routine Forever() {
    for (;;) co_await NextFrame();
}

// Tests create and destroy engines one after another: every facade must reach the engine running now,
// never the members of the one that ran before it.
TEST(EngineTest, FacadesReachTheEngineThatRunsNow) {
    auto first = std::make_unique<Engine>();
    Time::SetTimeScale(0.5f);
    first->physics.layers.SetName(8, "Fish");
    first->Run(3);
    first.reset();

    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Fish"), -1);

    GameObject& probe = SceneManager::GetActiveScene().CreateGameObject("probe");
    probe.AddComponent<Runner>().StartCoroutine(Forever());
    EXPECT_EQ(second->routines.activeCount(), 1u);
    float value = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    EXPECT_EQ(second->tweens.activeCount(), 1);
    probe.AddComponent<AudioSource>();
    EXPECT_EQ(second->audio.voiceCount(), 1);
    probe.AddComponent<CircleCollider2D>();
    second->Step(test::FRAME);
    EXPECT_EQ(second->physics.OverlapCircle({0, 0}, 1).size(), 1u);
    EXPECT_GT(value, 0) << "the running engine moved the tween";
}

// While the app is away game time stands still, whatever an ad's end does meanwhile; real time runs on,
// and the game goes on where it was when the app comes back.
TEST(EngineTest, WhileTheAppIsAwayGameTimeStandsStill) {
    Engine engine;
    engine.Run(60, test::FRAME);
    const double before = Time::time();
    engine.ApplicationPause(true);
    Time::SetSuspended(true);
    Time::SetSuspended(false);  // an ad closed while the window was minimised
    engine.Run(120, test::FRAME);
    EXPECT_DOUBLE_EQ(Time::time(), before);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3, 1e-3);
    engine.ApplicationPause(false);
    engine.Run(60, test::FRAME);
    EXPECT_NEAR(Time::time(), before + 1, 1e-3);
}

}  // namespace
