/*
 * Pushes 2D bodies, steps the engine by whole frames and checks the velocity and position that
 * come out. Bodies are built by the fixture's helper and set up through their fields or AddForce,
 * and they move only when Frames runs. The expected numbers rest on a step of 1/60 second, so 60
 * frames make one second.
 */
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public test::EngineTest {
protected:
    Rigidbody2D& Body(Vector3 at = {}) {
        GameObject& go = scene().CreateGameObject("star");
        go.transform().SetPosition(at);
        return go.AddComponent<Rigidbody2D>();
    }
};

struct Push {
    const char* name;
    ForceMode2D mode;
    float mass;
    Vector2 force;
    // An impulse adds force / mass at once, while Force also multiplies by the step: 120 / 2 / 60
    // = 1.
    Vector2 velocityAfterOneStep;
};

TEST_F(Rigidbody2DTest, PushesChangeTheVelocityAndTheBodyMovesByVelocityTimesDt) {
    const std::vector<Push> pushes = {
        {"impulse", ForceMode2D::Impulse, 1, {100, 0}, {100, 0}},
        {"impulse on a heavy body", ForceMode2D::Impulse, 4, {100, -40}, {25, -10}},
        {"force acts over one step", ForceMode2D::Force, 2, {120, 0}, {1, 0}},
        {"no mass ignores pushes", ForceMode2D::Impulse, 0, {100, 0}, {0, 0}},
    };
    for (const Push& p : pushes) {
        // Bodies of earlier rows stay in the scene and keep moving, but they carry no collider
        // here.
        Rigidbody2D& body = Body({10, 20, 5});
        body.mass = p.mass;
        body.AddForce(p.force, p.mode);
        Frames(1);
        EXPECT_NEAR(body.velocity.x, p.velocityAfterOneStep.x, 1e-4) << p.name;
        EXPECT_NEAR(body.velocity.y, p.velocityAfterOneStep.y, 1e-4) << p.name;
        Vector3 at = body.transform().position();
        EXPECT_NEAR(at.x, 10 + p.velocityAfterOneStep.x * test::FRAME, 1e-4) << p.name;
        EXPECT_NEAR(at.y, 20 + p.velocityAfterOneStep.y * test::FRAME, 1e-4) << p.name;
        EXPECT_EQ(at.z, 5) << p.name;
        // With the frame above this makes one second, so the distance covered equals the velocity.
        // The wider tolerance leaves room for rounding over 60 additions.
        Frames(59);
        EXPECT_NEAR(body.transform().position().x, 10 + p.velocityAfterOneStep.x, 1e-2)
            << p.name << ": a force is spent after one step, the velocity stays";
    }
}

TEST_F(Rigidbody2DTest, GravityOnlyWithAScaleAndDragSlowsDown) {
    Rigidbody2D& floating = Body();
    Rigidbody2D& falling = Body();
    falling.gravityScale = 2;
    Rigidbody2D& braking = Body();
    braking.velocity = {100, 0};
    braking.drag = 3;
    // After one second, drag 3 leaves roughly 100 * e^-3, about 5, which lies between the bounds
    // below.
    Frames(60);
    EXPECT_EQ(floating.transform().position(), Vector3{});
    EXPECT_NEAR(falling.velocity.y, -2 * 9.81f, 1e-3);
    EXPECT_LT(falling.transform().position().y, -9);
    EXPECT_GT(braking.velocity.x, 0);
    EXPECT_LT(braking.velocity.x, 10);
}

TEST_F(Rigidbody2DTest, StopsWhileSwitchedOffOrTimeStandsStill) {
    Rigidbody2D& body = Body();
    // This is one unit a frame, so movement made up for the stopped frames would push the last
    // check above 1.
    body.velocity = {60, 0};
    body.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(body.transform().position().x, 0);
    body.SetEnabled(true);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(body.transform().position().x, 0);
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_NEAR(body.transform().position().x, 1, 1e-4);
}

// A thrown star moves before contacts are looked for, so it meets what it reached in the same step.
TEST_F(Rigidbody2DTest, CollidersRideWithTheBodyIntoContact) {
    Rigidbody2D& star = Body();
    GameObject& blade = scene().CreateGameObject("blade");
    blade.transform().SetParent(&star.transform(), false);
    blade.transform().SetLocalPosition({10, 0, 0});
    // The collider sits on a child of the body, so contact depends on the parent's movement
    // reaching the child.
    auto& edge = blade.AddComponent<CircleCollider2D>();
    edge.radius = 5;
    auto& fish = scene().CreateGameObject("fish").AddComponent<CircleCollider2D>();
    fish.radius = 5;
    fish.transform().SetPosition({118, 0, 0});
    // The step closes the gap from 108 to 8, less than the two radii together (10).
    star.AddForce({6000, 0}, ForceMode2D::Impulse);  // 100 units a frame
    Frames(1);
    EXPECT_TRUE(eng->physics.IsTouching(edge, fish)) << "blade at 110, fish at 118";
}

}  // namespace
