/*
 * Places pairs of colliders in a world, runs a frame and asks the physics whether they touch, to
 * check that scale, rotation and offset shape them as expected. Cases are written as plain shape
 * descriptions with chainable modifiers, and the fixture turns each description into an object
 * with the matching collider. Further tests check the world bounds and that edits made between
 * frames take effect in the next one.
 */
#include "engine/physics/collider2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// One collider on its own object: its kind and shape values, the offset, and the object's transform.
struct Shape {
    // The kind decides which values count: radius for a circle, size for a box, points for a
    // polygon. The others are left unread.
    enum Kind { Circle, Box, Polygon } kind = Circle;
    float radius = 0;
    Vector2 size;
    std::vector<Vector2> points;
    Vector3 position;
    float rotation = 0;
    Vector3 scale = Vector3::one();
    Vector2 offset;

    // This and the modifiers below return a changed copy, so they can be chained and shared shapes
    // stay as they were. Each sets its value outright: a second call replaces the first, and the
    // order of different modifiers makes no difference.
    Shape At(float x, float y) const {
        return With([&](Shape& s) { s.position = {x, y, 0}; });
    }
    Shape Turned(float degrees) const {
        return With([&](Shape& s) { s.rotation = degrees; });
    }
    Shape Scaled(float x, float y) const {
        return With([&](Shape& s) { s.scale = {x, y, 1}; });
    }
    Shape Shifted(Vector2 by) const {
        return With([&](Shape& s) { s.offset = by; });
    }

private:
    template <class F>
    Shape With(F&& change) const {
        Shape copy = *this;
        change(copy);
        return copy;
    }
};

Shape CircleAt(float x, float y, float radius) {
    Shape s;
    s.radius = radius;
    return s.At(x, y);
}
Shape BoxOf(Vector2 size) {
    Shape s;
    s.kind = Shape::Box;
    s.size = size;
    return s;
}
Shape PolygonOf(std::vector<Vector2> points) {
    Shape s;
    s.kind = Shape::Polygon;
    s.points = std::move(points);
    return s;
}

// A right triangle with its tall side up, like a dorsal fin: mirroring it moves the fin below.
const std::vector<Vector2> FIN = {{0, 0}, {100, 0}, {0, 50}};
// An L: a 100 × 30 foot and a 30 × 100 upright; the 70 × 70 notch above the foot is empty.
const std::vector<Vector2> ELL = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};

class ColliderShapeTest : public test::EngineTest {
protected:
    // Builds a root object, so the local scale is also its world scale. The shape values are
    // written after the collider has been added, which means the collider must take up values that
    // change once it exists.
    Collider2D& Make(const Shape& s) {
        GameObject& go = scene().CreateGameObject("shape");
        go.transform().SetPosition(s.position);
        go.transform().SetRotation(s.rotation);
        go.transform().SetLocalScale(s.scale);
        Collider2D* c = nullptr;
        switch (s.kind) {
            case Shape::Circle: {
                auto& circle = go.AddComponent<CircleCollider2D>();
                circle.radius = s.radius;
                c = &circle;
                break;
            }
            case Shape::Box: {
                auto& box = go.AddComponent<BoxCollider2D>();
                box.size = s.size;
                c = &box;
                break;
            }
            case Shape::Polygon: {
                auto& poly = go.AddComponent<PolygonCollider2D>();
                poly.SetPoints(s.points);
                c = &poly;
                break;
            }
        }
        c->offset = s.offset;
        return *c;
    }
};

struct Case {
    const char* name;
    Shape a;
    Shape b;
    bool touching;
};

TEST_F(ColliderShapeTest, ShapesTouchExactlyWhereTheyOverlapInTheWorld) {
    // Turning the offset (50, 0) by 90 degrees puts the centre at (0, 50). A circle of radius 4 at
    // (0, 58) is then 8 away, within the summed radii of 9.
    Shape offsetCircle = CircleAt(0, 0, 5).Turned(90).Shifted({50, 0});  // turned with it: at (0, 50)
    // Most cases come in pairs, one just touching and one that would pass if a transform were
    // ignored. The turned box reaches 100 along its diagonal, and (60, 60) is 84.9 out; (80, 0)
    // lies 56.6 off that axis, beyond 10 + 5. The L's inner corner (30, 30) is 7.07 from (35, 35),
    // under the radius 7.5. The triangle's slope is 70.7 from the origin along its normal; the
    // slanted box at (55, 55) is centred at 77.8 with half thickness 10, so it meets the slope,
    // while at (80, 80) it is centred at 113.1 and does not.
    const std::vector<Case> cases = {
        {"circles within reach", CircleAt(0, 0, 10), CircleAt(19.9f, 0, 10), true},
        {"circles just apart", CircleAt(0, 0, 10), CircleAt(20.1f, 0, 10), false},
        {"thin box turned 45 reaches along the diagonal", BoxOf({200, 20}).Turned(45), CircleAt(60, 60, 5),
         true},
        {"thin box turned 45 leaves its old long axis", BoxOf({200, 20}).Turned(45), CircleAt(80, 0, 5),
         false},
        {"box stretched by scale", BoxOf({10, 10}).Scaled(20, 1), CircleAt(99, 0, 1), true},
        {"box stretched by scale stays thin", BoxOf({10, 10}).Scaled(20, 1), CircleAt(0, 20, 1), false},
        {"circle under non-uniform scale uses the larger axis", CircleAt(0, 0, 10).Scaled(1, -3),
         CircleAt(29, 0, 0.5f), true},
        {"fin upright", PolygonOf(FIN), CircleAt(10, 30, 2), true},
        {"fin upright has nothing below", PolygonOf(FIN), CircleAt(10, -30, 2), false},
        {"fin mirrored in y points down", PolygonOf(FIN).Scaled(1, -1), CircleAt(10, -30, 2), true},
        {"fin mirrored in y leaves the top", PolygonOf(FIN).Scaled(1, -1), CircleAt(10, 30, 2), false},
        {"fin turned 180 and mirrored faces left", PolygonOf(FIN).Turned(180).Scaled(1, -1),
         CircleAt(-10, 30, 2), true},
        {"fin turned 180 and mirrored leaves the right", PolygonOf(FIN).Turned(180).Scaled(1, -1),
         CircleAt(10, 30, 2), false},
        {"L upright arm", PolygonOf(ELL), CircleAt(15, 80, 5), true},
        {"L foot", PolygonOf(ELL), CircleAt(80, 15, 5), true},
        {"L notch is empty", PolygonOf(ELL), CircleAt(70, 70, 5), false},
        {"L notch is empty for a box", PolygonOf(ELL), BoxOf({60, 60}).At(68, 68), false},
        {"L inner corner reached", PolygonOf(ELL), CircleAt(35, 35, 7.5f), true},
        {"L mirrored in x keeps its notch", PolygonOf(ELL).Scaled(-1, 1), CircleAt(-70, 70, 5), false},
        {"L mirrored in x upright arm", PolygonOf(ELL).Scaled(-1, 1), CircleAt(-15, 80, 5), true},
        {"L wound clockwise is the same L", PolygonOf({ELL.rbegin(), ELL.rend()}), CircleAt(70, 70, 5),
         false},
        {"polygon vs turned box: boxes of both overlap, shapes do not",
         PolygonOf({{0, 0}, {100, 0}, {0, 100}}), BoxOf({60, 20}).At(80, 80).Turned(-45), false},
        {"polygon vs turned box meeting on the slope", PolygonOf({{0, 0}, {100, 0}, {0, 100}}),
         BoxOf({60, 20}).At(55, 55).Turned(-45), true},
        {"offset turns with its object", offsetCircle, CircleAt(0, 58, 4), true},
        {"offset turns with its object, not left behind", offsetCircle, CircleAt(50, 0, 4), false},
        {"zero scale touches nothing", BoxOf({100, 100}).Scaled(0, 0), CircleAt(0, 0, 10), false},
        {"empty polygon touches nothing", PolygonOf({}), CircleAt(0, 0, 10), false},
    };
    for (const Case& c : cases) {
        // Each case gets an empty world. The old engine is destroyed first because assigning the
        // new one directly would construct it while the old one was still alive.
        eng.reset();
        eng = std::make_unique<Engine>();
        Collider2D& a = Make(c.a);
        Collider2D& b = Make(c.b);
        // Contacts are worked out while a frame runs, so the question is asked after one.
        Frames(1);
        EXPECT_EQ(eng->physics.IsTouching(a, b), c.touching) << c.name;
    }
}

TEST_F(ColliderShapeTest, BoundsFollowTheWorldShape) {
    // No frame runs before the bounds are read, so they must come from the current transform. A
    // quarter turn makes the 20 by 10 box 10 wide and 20 high, with its lowest corner at (-5,
    // -10).
    Rect box = Make(BoxOf({20, 10}).Turned(90)).bounds();
    EXPECT_NEAR(box.x, -5, 1e-3);
    EXPECT_NEAR(box.y, -10, 1e-3);
    EXPECT_NEAR(box.width, 10, 1e-3);
    EXPECT_NEAR(box.height, 20, 1e-3);
    // The larger axis wins and its sign is dropped: radius 10 times 2 is 20, so the circle spans x
    // from 80 to 120.
    Rect circle = Make(CircleAt(100, 0, 10).Scaled(2, -0.5f)).bounds();
    EXPECT_NEAR(circle.x, 80, 1e-3);
    EXPECT_NEAR(circle.width, 40, 1e-3);
    Rect fin = Make(PolygonOf(FIN).Scaled(1, -1)).bounds();
    EXPECT_NEAR(fin.y, -50, 1e-3);
    EXPECT_NEAR(fin.height, 50, 1e-3);
}

TEST_F(ColliderShapeTest, ChangedShapeCountsFromTheNextStep) {
    auto& magnet = static_cast<CircleCollider2D&>(Make(CircleAt(0, 0, 2)));
    Collider2D& meat = Make(CircleAt(50, 0, 1));
    Frames(1);
    EXPECT_FALSE(eng->physics.IsTouching(magnet, meat));
    // The radius is a plain field with no setter to announce the change, so the next step has to
    // notice it. With the scale it becomes 7 × 10 = 70, well past the 50 between the centres.
    magnet.radius = 7;
    magnet.transform().SetLocalScale({10, 10, 1});
    Frames(1);
    EXPECT_TRUE(eng->physics.IsTouching(magnet, meat));
    auto& poly = static_cast<PolygonCollider2D&>(Make(PolygonOf(ELL)));
    // The foot of the L now covers x from 20 to 120 and y from -10 to 20, which takes in the other
    // circle at (50, 0).
    poly.transform().SetPosition({20, -10, 0});
    Frames(1);
    EXPECT_TRUE(eng->physics.IsTouching(poly, meat));
    // Replaces the L with two tiny triangles, near (20, -10) and (20, 70) in the world, both out
    // of reach of that circle. The refused third outline would have covered it. A triangle is
    // already convex, so each outline gives one part and the count is 2.
    poly.SetPathCount(2);
    poly.SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
    poly.SetPath(1, {{0, 80}, {1, 80}, {0, 81}});
    poly.SetPath(2, {{0, 0}, {100, 0}, {0, 100}});  // refused: only two outlines
    Frames(1);
    EXPECT_FALSE(eng->physics.IsTouching(poly, meat));
    EXPECT_EQ(poly.convexParts().size(), 2u);
}

}  // namespace
