// Cost of one physics step with a crowded arena: thousands of fish swimming and turning, each with
// trigger colliders, so that begin/end contacts churn every step as they would in a match.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/time/random.h"

using namespace engine;

namespace {

constexpr float ARENA_X = 6800, ARENA_Y = 3400;
constexpr float DT = 1.0f / 60.0f;

enum Layer { FISH = 8, WEAPON = 9, MAGNET = 10, OBSERVER = 11, PICKUP = 12 };

// A fish body about 130 × 55 units with a notched tail: concave, so it is split into convex parts.
const std::vector<Vector2> BODY = {{-50, 0}, {-20, -25}, {30, -20}, {60, -5}, {80, -30},
                                   {70, 0},  {80, 30},   {60, 5},   {30, 20}, {-20, 25}};
const std::vector<Vector2> BLADE = {{0, -4}, {90, -2}, {100, 0}, {90, 2}, {0, 4}};

struct Swimmer {
    Transform* transform;
    Vector2 velocity;
};

GameObject& Child(GameObject& parent, const char* name, int layer, Vector2 at = {}) {
    GameObject& go = SceneManager::GetActiveScene().CreateGameObject(name);
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalPosition(at);
    go.SetLayer(layer);
    return go;
}

Swimmer MakeSwimmer(bool fullFish) {
    Scene& scene = SceneManager::GetActiveScene();
    GameObject& fish = scene.CreateGameObject("fish");
    fish.SetLayer(FISH);
    float scale = Random::Range(0.8f, 1.6f);
    fish.transform().SetLocalScale({scale, Random::value() < 0.5f ? scale : -scale, 1});
    fish.transform().SetPosition({Random::Range(-ARENA_X, ARENA_X), Random::Range(-ARENA_Y, ARENA_Y), 0});
    fish.transform().SetRotation(Random::Range(0.0f, 360.0f));
    fish.AddComponent<PolygonCollider2D>().SetPoints(BODY);
    Child(fish, "magnet", MAGNET).AddComponent<CircleCollider2D>().radius = 60;
    if (fullFish) {
        Child(fish, "sword", WEAPON, {75, 0}).AddComponent<PolygonCollider2D>().SetPoints(BLADE);
        Child(fish, "observer", OBSERVER).AddComponent<CircleCollider2D>().radius = 350;
        GameObject& meat = scene.CreateGameObject("meat");
        meat.SetLayer(PICKUP);
        meat.transform().SetPosition({Random::Range(-ARENA_X, ARENA_X), Random::Range(-ARENA_Y, ARENA_Y), 0});
        meat.AddComponent<CircleCollider2D>().radius = 20;
    }
    Vector2 heading = Random::insideUnitCircle().normalized();
    return {&fish.transform(), heading * Random::Range(200.0f, 900.0f)};
}

// Layers as a match sets them: swords hit bodies, observers see bodies, magnets and bodies meet pickups.
void SetMatchLayers(PhysicsWorld& world) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) world.IgnoreLayerCollision(a, b);
    world.IgnoreLayerCollision(WEAPON, FISH, false);
    world.IgnoreLayerCollision(OBSERVER, FISH, false);
    world.IgnoreLayerCollision(MAGNET, PICKUP, false);
    world.IgnoreLayerCollision(FISH, PICKUP, false);
    world.IgnoreLayerCollision(FISH, FISH, false);
    world.IgnoreLayerCollision(MAGNET, MAGNET, false);
}

void Swim(std::vector<Swimmer>& swimmers) {
    for (Swimmer& s : swimmers) {
        Vector3 p = s.transform->position();
        Vector2 next{p.x + s.velocity.x * DT, p.y + s.velocity.y * DT};
        if (next.x < -ARENA_X || next.x > ARENA_X) s.velocity.x = -s.velocity.x;
        if (next.y < -ARENA_Y || next.y > ARENA_Y) s.velocity.y = -s.velocity.y;
        s.transform->SetPosition({next.x, next.y, 0});
        s.transform->SetRotation(s.transform->rotation() + 1.5f);
    }
}

void RunStep(benchmark::State& state, bool fullFish) {
    Engine engine;
    Random::InitState(42);
    SetMatchLayers(engine.physics);
    std::vector<Swimmer> swimmers;
    for (int i = 0; i < state.range(0); ++i) swimmers.push_back(MakeSwimmer(fullFish));
    for (int warm = 0; warm < 30; ++warm) {
        Swim(swimmers);
        engine.physics.Step(DT);
    }
    double candidates = 0, tested = 0, contacts = 0, churn = 0;
    for (auto _ : state) {
        Swim(swimmers);
        engine.physics.Step(DT);
        const PhysicsCounters& c = engine.physics.counters();
        candidates += static_cast<double>(c.candidatePairs);
        tested += c.pairsTested;
        contacts += c.contacts;
        churn += c.began + c.ended;
    }
    double steps = static_cast<double>(state.iterations());
    state.counters["colliders"] = engine.physics.counters().colliders;
    state.counters["candidates"] = candidates / steps;
    state.counters["tested"] = tested / steps;
    state.counters["contacts"] = contacts / steps;
    state.counters["begin+end"] = churn / steps;
}

// Bodies with a concave polygon and a circle (two colliders each).
void BM_PhysicsStep(benchmark::State& state) { RunStep(state, false); }
// Full fish: body, sword, magnet, sensing circle, plus one pickup each (five colliders per fish).
void BM_PhysicsStepFish(benchmark::State& state) { RunStep(state, true); }

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepFish)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
