// Our trigger step beside Box2D's sensors on the same fish scene. Every fish has a concave body, a sword, a
// magnet and a wide sensing circle, and a pickup lies somewhere for each; each collider sits on a body of
// its own in Box2D, as each sits on an object of its own here, so both worlds meet the same pairs. Every
// step both worlds get the same new poses and run one step; each side's time covers moving its colliders
// and its step. The ratio is ours over Box2D's, from the same run: below 1 we are faster.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/convex_decomposition.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/time/random.h"

using namespace engine;

namespace {

constexpr float ARENA_X = 6800, ARENA_Y = 3400;
constexpr float DT = 1.0f / 60.0f;
constexpr float OBSERVER_RADIUS = 800, MAGNET_RADIUS = 60, PICKUP_RADIUS = 20;
const Vector2 SWORD_AT{75, 0};

enum Layer { FISH = 8, WEAPON = 9, MAGNET = 10, OBSERVER = 11, PICKUP = 12 };

// A fish body about 130 x 55 units with a notched tail, and a blade.
const std::vector<Vector2> BODY = {{-50, 0}, {-20, -25}, {30, -20}, {60, -5}, {80, -30},
                                   {70, 0},  {80, 30},   {60, 5},   {30, 20}, {-20, 25}};
const std::vector<Vector2> BLADE = {{0, -4}, {90, -2}, {100, 0}, {90, 2}, {0, 4}};

// Which layers touch, as in a match.
// clang-format off
const std::vector<std::pair<int, int>> TOUCHING = {
    {WEAPON, FISH}, {OBSERVER, FISH}, {MAGNET, PICKUP}, {FISH, PICKUP}, {FISH, FISH}, {MAGNET, MAGNET}};
// clang-format on

std::uint16_t CategoryOf(int layer) { return static_cast<std::uint16_t>(1u << (layer - FISH)); }

std::uint16_t MaskOf(int layer) {
    std::uint16_t mask = 0;
    for (auto [a, b] : TOUCHING) {
        if (a == layer) mask |= CategoryOf(b);
        if (b == layer) mask |= CategoryOf(a);
    }
    return mask;
}

// Counts Box2D's touching sensor contacts. Box2D keeps one per pair of fixtures, so a body of several convex
// parts in a sensing circle counts once per part it reaches, where our world counts the pair of colliders
// once.
class TouchCounter : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++touching; }
    void EndContact(b2Contact*) override { --touching; }
    long touching = 0;
};

// One fish in both worlds: our objects (the body on the fish, the rest on children) and Box2D's bodies.
struct Fish {
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    b2Body* sword = nullptr;
    b2Body* magnet = nullptr;
    b2Body* observer = nullptr;
    Vector2 position, velocity;
    float degrees = 0;
};

class FishScene {
public:
    explicit FishScene(int fishCount) : world(b2Vec2(0, 0)) {
        Random::InitState(42);
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) engine.physics.IgnoreLayerCollision(a, b);
        for (auto [a, b] : TOUCHING) engine.physics.IgnoreLayerCollision(a, b, false);
        world.SetContactListener(&counter);
        bodyParts = ConvexDecomposition::Split(BODY);
        for (int i = 0; i < fishCount; ++i) AddFish();
    }

    // Moves every fish and its colliders, then steps our world; returns the seconds it took.
    double StepOurs() {
        auto begin = std::chrono::steady_clock::now();
        for (Fish& f : fish) {
            f.transform->SetPosition({f.position.x, f.position.y, 0});
            f.transform->SetRotation(f.degrees);
        }
        engine.physics.Step(DT);
        return Seconds(begin);
    }

    // The same for Box2D's world.
    double StepBox2D() {
        auto begin = std::chrono::steady_clock::now();
        for (Fish& f : fish) {
            const float angle = f.degrees * Mathf::Deg2Rad;
            const b2Vec2 at(f.position.x, f.position.y);
            f.body->SetTransform(at, angle);
            f.magnet->SetTransform(at, angle);
            f.observer->SetTransform(at, angle);
            const b2Vec2 sword = at + b2Mul(b2Rot(angle), b2Vec2(SWORD_AT.x, SWORD_AT.y));
            f.sword->SetTransform(sword, angle);
        }
        world.Step(DT, 1, 1);
        return Seconds(begin);
    }

    // The next poses: every fish swims on, turning slowly, and bounces off the arena's walls.
    void Swim() {
        for (Fish& f : fish) {
            Vector2 next = f.position + f.velocity * DT;
            if (next.x < -ARENA_X || next.x > ARENA_X) f.velocity.x = -f.velocity.x;
            if (next.y < -ARENA_Y || next.y > ARENA_Y) f.velocity.y = -f.velocity.y;
            f.position += f.velocity * DT;
            f.degrees += 1.5f;
        }
    }

    long ourContacts() const { return engine.physics.counters().contacts; }
    long box2dContacts() const { return counter.touching; }

private:
    static double Seconds(std::chrono::steady_clock::time_point begin) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    GameObject& Object(const char* name, int layer, Transform* parent = nullptr, Vector2 at = {}) {
        GameObject& go = SceneManager::GetActiveScene().CreateGameObject(name);
        if (parent) go.transform().SetParent(parent, false);
        go.transform().SetLocalPosition(at);
        go.SetLayer(layer);
        return go;
    }

    b2Body* Body(b2BodyType type, Vector2 at) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.allowSleep = false;
        def.gravityScale = 0;
        return world.CreateBody(&def);
    }

    static void Sensor(b2Body* body, const b2Shape& shape, int layer) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = true;
        def.density = 1;
        def.filter.categoryBits = CategoryOf(layer);
        def.filter.maskBits = MaskOf(layer);
        body->CreateFixture(&def);
    }

    static void Polygon(b2Body* body, const std::vector<Vector2>& points, int layer) {
        std::vector<b2Vec2> corners;
        for (Vector2 p : points) corners.emplace_back(p.x, p.y);
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        Sensor(body, shape, layer);
    }

    static void Circle(b2Body* body, float radius, int layer) {
        b2CircleShape shape;
        shape.m_radius = radius;
        Sensor(body, shape, layer);
    }

    static Vector2 AnyPoint() { return {Random::Range(-ARENA_X, ARENA_X), Random::Range(-ARENA_Y, ARENA_Y)}; }

    void AddFish() {
        Fish f;
        f.position = AnyPoint();
        f.velocity = Random::insideUnitCircle().normalized() * Random::Range(200.0f, 900.0f);
        f.degrees = Random::Range(0.0f, 360.0f);

        GameObject& body = Object("fish", FISH);
        body.AddComponent<PolygonCollider2D>().SetPoints(BODY);
        f.transform = &body.transform();
        Object("sword", WEAPON, f.transform, SWORD_AT).AddComponent<PolygonCollider2D>().SetPoints(BLADE);
        Object("magnet", MAGNET, f.transform).AddComponent<CircleCollider2D>().radius = MAGNET_RADIUS;
        Object("observer", OBSERVER, f.transform).AddComponent<CircleCollider2D>().radius = OBSERVER_RADIUS;

        f.body = Body(b2_dynamicBody, f.position);
        for (const auto& part : bodyParts) Polygon(f.body, part, FISH);
        f.sword = Body(b2_dynamicBody, f.position);
        Polygon(f.sword, BLADE, WEAPON);
        f.magnet = Body(b2_dynamicBody, f.position);
        Circle(f.magnet, MAGNET_RADIUS, MAGNET);
        f.observer = Body(b2_dynamicBody, f.position);
        Circle(f.observer, OBSERVER_RADIUS, OBSERVER);
        fish.push_back(f);

        Vector2 pickup = AnyPoint();
        GameObject& ours = Object("pickup", PICKUP);
        ours.transform().SetPosition({pickup.x, pickup.y, 0});
        ours.AddComponent<CircleCollider2D>().radius = PICKUP_RADIUS;
        b2Body* theirs = Body(b2_staticBody, pickup);
        Circle(theirs, PICKUP_RADIUS, PICKUP);
    }

    Engine engine;
    b2World world;
    TouchCounter counter;
    std::vector<std::vector<Vector2>> bodyParts;
    std::vector<Fish> fish;
};

void BM_TriggersBesideBox2D(benchmark::State& state) {
    FishScene scene(static_cast<int>(state.range(0)));
    for (int warm = 0; warm < 10; ++warm) {
        scene.Swim();
        scene.StepOurs();
        scene.StepBox2D();
    }
    double ours = 0, box2d = 0;
    for (auto _ : state) {
        scene.Swim();
        ours += scene.StepOurs();
        box2d += scene.StepBox2D();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / steps * 1e6;
    state.counters["box2d_us"] = box2d / steps * 1e6;
    state.counters["ratio"] = box2d > 0 ? ours / box2d : 0;
    state.counters["contacts"] = static_cast<double>(scene.ourContacts());
    state.counters["box2d_part_contacts"] = static_cast<double>(scene.box2dContacts());
}

}  // namespace

BENCHMARK(BM_TriggersBesideBox2D)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
