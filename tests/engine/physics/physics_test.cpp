#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class RaycastTest : public test::EngineTest {};

// The world has only 2D triggers, so no ray hits anything, and a stale hit is never left behind.
TEST_F(RaycastTest, FindsNothingAndClearsTheHit) {
    scene().CreateGameObject("fish").transform().SetPosition({0, 0, 0});
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
    };
    const std::vector<Ray> rays = {
        {{0, 0, -10}, {0, 0, 1}, 10.05f},                               // from a camera straight at an object
        {{-100, 0, 0}, {1, 0, 0}, 1000},  {{0, 0, -10}, {0, 0, 0}, 5},  // no direction
        {{0, 0, -10}, {0, 0, 1}, -1},                                   // no length
        {{0, 0, -10}, {NAN, 0, 1}, 5},
    };
    for (const Ray& ray : rays) {
        RaycastHit hit{{7, 7, 7}, 3};
        EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, ray.maxDistance, hit));
        EXPECT_EQ(hit.point, (Vector3{}));
        EXPECT_EQ(hit.distance, 0);
    }
}

}  // namespace
