/*
 * Builds small hierarchies in a scene and compares the world and local values read back with ones
 * worked out by hand. The first fixture covers plain transforms: composing a chain, placing in
 * world space, reparenting, and caches that must follow a change anywhere above. The second covers
 * rectangles, whose place comes from anchors, pivot and size relative to the parent's rectangle.
 * Tests about caching read a value before the change, so that there is something to go stale.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TransformTest : public test::EngineTest {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& t = scene().CreateGameObject(name).transform();
        // Passing false keeps the local values as they are, so a new child starts from its own
        // defaults relative to the parent rather than being adjusted to stay put in the world.
        if (parent) t.SetParent(parent, false);
        return t;
    }
};

// Compares within a tolerance because rotations go through sines and cosines. A failure is
// reported at these lines, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TransformTest, WorldPositionComposesTranslationRotationAndScale) {
    Transform& root = Make("root");
    root.SetLocalPosition({100, 0, 0});
    root.SetLocalRotation(90);
    root.SetLocalScale({2, 2, 1});
    Transform& child = Make("child", &root);
    child.SetLocalPosition({10, 0, 0});
    // Scale applies first, then rotation, then translation: (10, 0) doubles to (20, 0), a quarter
    // turn makes it (0, 20), and the root's offset gives (100, 20).
    ExpectNear(child.position(), {100, 20, 0});
    EXPECT_NEAR(child.rotation(), 90, 1e-4);
    ExpectNear(child.lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, NegativeYScaleMirrorsChildrenAcrossTheParentsAxis) {
    Transform& fish = Make("fish");
    fish.SetLocalScale({1, -1, 1});
    Transform& fin = Make("fin", &fish);
    fin.SetLocalPosition({5, 3, 0});
    ExpectNear(fin.position(), {5, -3, 0});
    ExpectNear(fish.InverseTransformPoint(fin.position()), {5, 3, 0});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentKeepsThemInWorldSpace) {
    Transform& root = Make("root");
    root.SetLocalPosition({50, 50, 0});
    root.SetLocalRotation(30);
    root.SetLocalScale({2, -1, 1});
    Transform& child = Make("child", &root);
    // The setter has to undo the parent in reverse order: (-10, 20) less (50, 50) is (-60, -30),
    // turned back by 30 degrees about (-66.96, 4.02), and divided by the scale (2, -1) about
    // (-33.48, -4.02).
    child.SetPosition({-10, 20, 0});
    child.SetRotation(45);
    ExpectNear(child.position(), {-10, 20, 0});
    EXPECT_NEAR(child.rotation(), 45, 1e-4);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Transform& a = Make("a");
    a.SetLocalPosition({100, 0, 0});
    Transform& b = Make("b");
    b.SetLocalPosition({0, 50, 0});
    // With true the world position (0, 50) stays and the local one becomes (-100, 50) to make up
    // for the parent at x = 100. With false, as for c below, the local (0, 50) stays and the world
    // position shifts to (100, 50).
    b.SetParent(&a, true);
    ExpectNear(b.position(), {0, 50, 0});
    ExpectNear(b.localPosition(), {-100, 50, 0});
    Transform& c = Make("c");
    c.SetLocalPosition({0, 50, 0});
    c.SetParent(&a, false);
    ExpectNear(c.position(), {100, 50, 0});
}

TEST_F(TransformTest, MovingAParentMovesCachedChildren) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    b.SetLocalPosition({1, 0, 0});
    // This read matters: it lets the child cache its world position before the parent moves, so a
    // missed invalidation would show as (1, 0) in the next check.
    ExpectNear(b.position(), {1, 0, 0});
    a.SetLocalPosition({10, 0, 0});
    ExpectNear(b.position(), {11, 0, 0});
}

// Placing a child in world space goes through its parent's inverse, which is kept until the parent's world
// matrix changes: every kind of change above the child must be seen by the next placement.
TEST_F(TransformTest, WorldPlacementFollowsEveryChangeAbove) {
    // A change gets all three transforms above or beside the child but not the child itself, so
    // whatever the child's next placement sees must have come down the chain.
    struct Case {
        const char* what;
        std::function<void(Transform& grandparent, Transform& parent, Transform& elsewhere)> change;
    };
    const std::vector<Case> cases{
        {"parent moved",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalPosition({-30, 12, 0});
         }},
        {"parent turned", [](Transform&, Transform& p, Transform&) { p.SetLocalRotation(-75); }},
        {"parent flipped",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalScale({1, -1, 1});
         }},
        {"grandparent moved",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalPosition({5, 90, 0});
         }},
        {"grandparent scaled",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalScale({3, 0.5f, 1});
         }},
        {"parent reparented", [](Transform&, Transform& p, Transform& e) { p.SetParent(&e, false); }},
        {"parent taken to the root",
         [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a new chain, so no inverse cached by an earlier case can take part.
        // Names repeat in the scene, which does no harm because the objects are reached by
        // reference.
        Transform& grandparent = Make("grandparent");
        grandparent.SetLocalPosition({40, -20, 0});
        grandparent.SetLocalRotation(20);
        Transform& parent = Make("parent", &grandparent);
        parent.SetLocalPosition({10, 5, 0});
        parent.SetLocalScale({2, 2, 1});
        Transform& elsewhere = Make("elsewhere");
        elsewhere.SetLocalPosition({-200, 0, 0});
        elsewhere.SetLocalRotation(140);
        Transform& child = Make("child", &parent);
        child.SetPosition({1, 2, 0});  // the parent's inverse is taken here
        ExpectNear(child.position(), {1, 2, 0});

        c.change(grandparent, parent, elsewhere);
        // An inverse left over from before the change would give a wrong local position, and
        // reading the world position back through the parent's current matrix would then miss the
        // target.
        child.SetPosition({-7, 33, 0});
        ExpectNear(child.position(), {-7, 33, 0});
        // Checks the inverse on its own as well: mapping the world point back must land on the
        // local position the setter stored.
        ExpectNear(parent.InverseTransformPoint(child.position()), child.localPosition());
    }
}

// What is cached from a transform's world values (a collider's world shape) is rebuilt when its count moves:
// every real change, down the chain, must move it, and a value written again unchanged must not.
TEST_F(TransformTest, ChangeCountMovesOnEveryRealChangeOnly) {
    struct Case {
        const char* what;
        std::function<void(Transform& parent)> write;
        bool changes;
    };
    // The unchanged cases rewrite the values the loop sets up: position (3, -4, 1), rotation 30,
    // scale (2, -1, 1). The parent is a root, so its world position equals its local one and
    // SetPosition with the same numbers counts as unchanged too. The changed cases include a step
    // of 0.001 and a move in z alone, so neither a tolerance nor a comparison of just x and y
    // would pass.
    const std::vector<Case> cases{
        {"same position",
         [](Transform& p) {
             p.SetLocalPosition({3, -4, 1});
         },
         false},
        {"same world position",
         [](Transform& p) {
             p.SetPosition({3, -4, 1});
         },
         false},
        {"same rotation", [](Transform& p) { p.SetLocalRotation(30); }, false},
        {"same scale",
         [](Transform& p) {
             p.SetLocalScale({2, -1, 1});
         },
         false},
        {"moved",
         [](Transform& p) {
             p.SetLocalPosition({3, -4.001f, 1});
         },
         true},
        {"only z moved",
         [](Transform& p) {
             p.SetLocalPosition({3, -4, 2});
         },
         true},
        {"turned", [](Transform& p) { p.SetLocalRotation(30.5f); }, true},
        {"scaled",
         [](Transform& p) {
             p.SetLocalScale({2, 1, 1});
         },
         true},
        {"negative zero rotation", [](Transform& p) { p.SetLocalRotation(-0.0f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& parent = Make("parent");
        parent.SetLocalPosition({3, -4, 1});
        // The negative zero case has to start from positive zero. The two compare equal with ==,
        // yet the write is expected to count as a change.
        parent.SetLocalRotation(c.what == std::string("negative zero rotation") ? 0.0f : 30.0f);
        parent.SetLocalScale({2, -1, 1});
        Transform& child = Make("child", &parent);
        child.SetLocalPosition({5, 0, 0});
        // The matrix is read before the counts are taken, so anything that reading brings up to
        // date is not mistaken for an effect of the write.
        Matrix2D before = child.localToWorldMatrix();
        std::uint32_t parentCount = parent.changeCount(), childCount = child.changeCount();

        c.write(parent);
        EXPECT_EQ(parent.changeCount() != parentCount, c.changes);
        // The child is never written here; its count can move only because its parent's world
        // values did.
        EXPECT_EQ(child.changeCount() != childCount, c.changes);
        if (!c.changes) {
            // Exact equality is meant: an ignored write must leave the matrix as it was, not
            // merely close.
            EXPECT_EQ(child.localToWorldMatrix().tx, before.tx);
            EXPECT_EQ(child.localToWorldMatrix().ty, before.ty);
        }
    }
}

TEST_F(TransformTest, FindSiblingOrderAndCycleGuard) {
    Transform& root = Make("root");
    Transform& x = Make("x", &root);
    Transform& y = Make("y", &root);
    Transform& deep = Make("deep", &y);
    EXPECT_EQ(root.Find("y/deep"), &deep);
    EXPECT_EQ(root.Find("nope"), nullptr);
    y.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &y);
    // Moving y to the front pushes x from index 0 to 1.
    EXPECT_EQ(x.GetSiblingIndex(), 1);
    root.SetParent(&deep);  // would make a cycle: refused
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(TransformTest, ZeroScaleParentDoesNotPoisonChildren) {
    Transform& a = Make("a");
    a.SetLocalScale({0, 0, 0});
    Transform& b = Make("b", &a);
    // A zero scale has no inverse, so a plain division would leave infinity or NaN in the child's
    // local position. Just finiteness is asked for, as no local value could reach (5, 5) from
    // here.
    b.SetPosition({5, 5, 0});
    EXPECT_TRUE(std::isfinite(b.localPosition().x));
}

class RectTransformTest : public test::EngineTest {
protected:
    RectTransform& Rect(const char* name, RectTransform* parent = nullptr) {
        auto& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        // The cast holds because the object was created with the Rect kind of transform.
        auto& rt = static_cast<RectTransform&>(go.transform());
        if (parent) rt.SetParent(parent, false);
        return rt;
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    RectTransform& canvas = Rect("canvas");
    canvas.SetSizeDelta({1920, 1080});
    RectTransform& button = Rect("button", &canvas);
    button.SetAnchorMin({1, 0});
    button.SetAnchorMax({1, 0});
    button.SetPivot({1, 0});
    button.SetSizeDelta({200, 100});
    button.SetAnchoredPosition({-20, 30});
    // Bottom-right corner of the canvas is (960, -540) from its centre pivot.
    EXPECT_NEAR(button.localPosition().x, 940, 1e-3);
    // Both anchors sit on that corner, so the anchored position is added to it: 960 - 20 = 940 and
    // -540 + 30 = -510.
    EXPECT_NEAR(button.localPosition().y, -510, 1e-3);
    ::engine::Rect r = button.rect();
    // The rectangle is measured from its own pivot. With the pivot on the right edge it runs from
    // -200 to 0.
    EXPECT_NEAR(r.x, -200, 1e-3);
    EXPECT_NEAR(r.width, 200, 1e-3);
}

TEST_F(RectTransformTest, StretchedRectFollowsItsParentAndOffsetsSetInsets) {
    RectTransform& canvas = Rect("canvas");
    canvas.SetSizeDelta({1000, 500});
    RectTransform& panel = Rect("panel", &canvas);
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetOffsetMin({10, 20});    // left 10, bottom 20
    panel.SetOffsetMax({-30, -40});  // right 30, top 40
    // Anchors at opposite corners make the size the parent's less the insets: 1000 - 10 - 30 = 960
    // wide and 500 - 20 - 40 = 440 high.
    EXPECT_NEAR(panel.rect().width, 960, 1e-3);
    EXPECT_NEAR(panel.rect().height, 440, 1e-3);
    EXPECT_NEAR(panel.offsetMin().x, 10, 1e-3);
    EXPECT_NEAR(panel.offsetMax().y, -40, 1e-3);
    // Just the canvas is resized; the panel must pick up the new width by itself, 2000 - 40 =
    // 1960.
    canvas.SetSizeDelta({2000, 500});
    EXPECT_NEAR(panel.rect().width, 1960, 1e-3);
}

TEST_F(RectTransformTest, SettingLocalPositionUpdatesAnchoredPosition) {
    RectTransform& canvas = Rect("canvas");
    canvas.SetSizeDelta({100, 100});
    RectTransform& icon = Rect("icon", &canvas);
    icon.SetAnchorMin({0, 0});
    icon.SetAnchorMax({0, 0});
    // The anchor is the canvas's bottom-left corner, (-50, -50) from its centre, so standing at
    // the centre means an anchored position of (50, 50).
    icon.SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(icon.anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(icon.anchoredPosition().y, 50, 1e-3);
}

}  // namespace
