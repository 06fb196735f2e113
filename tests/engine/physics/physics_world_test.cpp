#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes every trigger callback into the journal as "label enter|exit other-object"; may act on enter.
class Listener : public Component {
public:
    explicit Listener(std::string label) : label(std::move(label)) {}
    std::string label;
    std::function<void(Collider2D&)> onEnter;
    std::function<void(Collider2D&)> onExit;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        journal.push_back(label + " enter " + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        journal.push_back(label + " exit " + other.gameObject().name());
        if (onExit) onExit(other);
    }
};

using Journal = std::vector<std::string>;

class PhysicsWorldTest : public test::EngineTest {
protected:
    PhysicsWorldTest() { journal.clear(); }

    PhysicsWorld& world() { return eng->physics; }

    // An object named `name` at (x, y) with a circle of `radius` and, unless told otherwise, a listener.
    GameObject& Ball(const std::string& name, float x, float y, float radius = 10, bool listen = true) {
        GameObject& go = scene().CreateGameObject(name);
        go.transform().SetPosition({x, y, 0});
        go.AddComponent<CircleCollider2D>().radius = radius;
        if (listen) go.AddComponent<Listener>(name);
        return go;
    }
    static CircleCollider2D& CircleOf(GameObject& go) { return *go.GetComponent<CircleCollider2D>(); }
    static Listener& ListenerOf(GameObject& go) { return *go.GetComponent<Listener>(); }

    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(PhysicsWorldTest, BeginAndEndReachEveryBehaviourOfBothObjectsOnce) {
    GameObject& a = Ball("a", 0, 0);
    a.AddComponent<Listener>("a2");
    GameObject& b = Ball("b", 15, 0);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a enter b", "a2 enter b", "b enter a"}));
    EXPECT_TRUE(world().IsTouching(CircleOf(a), CircleOf(b)));
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "a lasting contact is not reported again";
    b.transform().SetPosition({21, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a exit b", "a2 exit b", "b exit a"}));
    EXPECT_FALSE(world().IsTouching(CircleOf(a), CircleOf(b)));
    EXPECT_EQ(world().counters().contacts, 0);
}

TEST_F(PhysicsWorldTest, CollidersOfOneObjectNeverTouchButAChildObjectDoes) {
    GameObject& fish = Ball("fish", 0, 0);
    fish.AddComponent<BoxCollider2D>().size = {50, 50};
    Frames(2);
    EXPECT_TRUE(Take().empty());
    GameObject& sword = Ball("sword", 0, 0);
    sword.transform().SetParent(&fish.transform());
    Frames(1);
    // The child meets both colliders of its parent: two contacts, each heard by both objects.
    EXPECT_EQ(Take(),
              (Journal{"fish enter sword", "sword enter fish", "fish enter sword", "sword enter fish"}));
    EXPECT_EQ(world().counters().contacts, 2);
}

// A creature's parts share its physics group and never meet each other, while they meet every other
// object; the group is read each step, so leaving it (for another group) begins the contacts afresh.
TEST_F(PhysicsWorldTest, ObjectsOfOnePhysicsGroupNeverTouch) {
    struct Case {
        const char* what;
        bool swordInGroup, bodyInGroup;
        Journal heard;
    };
    // clang-format off
    const Case cases[] = {
        {"no groups: the parts meet",     false, false, {"body enter sword", "sword enter body"}},
        {"both in the fish's group",      true,  true,  {}},
        {"only the sword in the group",   true,  false, {"body enter sword", "sword enter body"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& fish = scene().CreateGameObject("fish");
        GameObject& body = Ball("body", 0, 0);
        GameObject& sword = Ball("sword", 5, 0);
        body.transform().SetParent(&fish.transform());
        sword.transform().SetParent(&fish.transform());
        if (c.bodyInGroup) body.SetPhysicsGroup(fish);
        if (c.swordInGroup) sword.SetPhysicsGroup(fish);
        Frames(1);
        EXPECT_EQ(Take(), c.heard);
        Destroy(fish);
        Frames(1);
        Take();
    }
}

TEST_F(PhysicsWorldTest, AGroupLeavesOutOnlyItsOwnPairsAndFollowsItsChanges) {
    GameObject& fish = Ball("fish", 0, 0);
    GameObject& sword = Ball("sword", 5, 0);
    sword.SetPhysicsGroup(fish);
    GameObject& other = Ball("other", -5, 0);
    Frames(1);
    EXPECT_EQ(Take(),
              (Journal{"fish enter other", "other enter fish", "sword enter other", "other enter sword"}))
        << "the owner's own collider is in its group; an outsider meets both";
    sword.SetPhysicsGroup(other);
    Frames(1);
    EXPECT_EQ(Take(),
              (Journal{"sword exit other", "other exit sword", "fish enter sword", "sword enter fish"}));
}

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhichObjectsMeet) {
    world().layers.SetName(8, "Fish");
    world().layers.SetName(9, "Pickup");
    world().IgnoreLayerCollision(8, 9);
    GameObject& fish = Ball("fish", 0, 0);
    GameObject& other = Ball("other", 5, 0);
    GameObject& pickup = Ball("pickup", -5, 0);
    fish.SetLayer(8);
    pickup.SetLayer(9);
    Frames(1);
    EXPECT_EQ(Take(),
              (Journal{"fish enter other", "other enter fish", "other enter pickup", "pickup enter other"}))
        << "pickup and fish ignore each other; the default layer 0 touches both";
    other.SetLayer(8);  // a layer change counts from the next step and ends contacts it no longer allows
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"other exit pickup", "pickup exit other"}));
    world().IgnoreLayerCollision(8, 9, false);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"fish enter pickup", "pickup enter fish", "other enter pickup",
                               "pickup enter other"}));
}

// The shield ends with the body collider switched off for one frame: a sword resting on the body must
// hear the contact end and begin again.
TEST_F(PhysicsWorldTest, ColliderOffForOneFrameEndsAndBeginsItsContactsAfresh) {
    class Blinker : public Component {
    public:
        bool blinkNow = false;

    protected:
        void Update() override {
            if (std::exchange(blinkNow, false)) StartCoroutine(Blink());
        }
        Routine Blink() {
            journal.push_back("off");
            GetComponent<CircleCollider2D>()->SetEnabled(false);
            co_await NextFrame();
            journal.push_back("on");
            GetComponent<CircleCollider2D>()->SetEnabled(true);
        }
    };
    GameObject& body = Ball("body", 0, 0);
    Ball("sword", 5, 0);
    Blinker& blinker = body.AddComponent<Blinker>();
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"body enter sword", "sword enter body"}));
    blinker.blinkNow = true;
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"off", "body exit sword", "sword exit body"}))
        << "both sides hear it at once, and nothing begins while it is off";
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"on", "body enter sword", "sword enter body"}));
}

TEST_F(PhysicsWorldTest, DeactivatingAnObjectEndsTheContactsOfItsWholeSubtree) {
    GameObject& fish = Ball("fish", 0, 0);
    GameObject& magnet = Ball("magnet", 0, 0, 100);
    magnet.transform().SetParent(&fish.transform());
    Ball("meat", 15, 0);
    Frames(1);
    Take();
    fish.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"fish exit magnet", "magnet exit fish", "fish exit meat", "meat exit fish",
                               "magnet exit meat", "meat exit magnet"}));
    EXPECT_EQ(world().counters().colliders, 1);
    Frames(2);
    EXPECT_TRUE(Take().empty());
    fish.SetActive(true);
    EXPECT_TRUE(Take().empty()) << "contacts begin in the step, not on activation";
    Frames(1);
    EXPECT_EQ(Take().size(), 6u);
}

TEST_F(PhysicsWorldTest, DestroyedObjectEndsItsContactsAtTheEndOfTheFrame) {
    GameObject& fish = Ball("fish", 0, 0);
    Ball("meat", 5, 0);
    Frames(1);
    Take();
    Ref<Listener> fishListener = ListenerOf(fish);
    Destroy(fish);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"fish exit meat", "meat exit fish"}));
    EXPECT_FALSE(fishListener);
    EXPECT_EQ(world().counters().colliders, 1);
    EXPECT_EQ(world().counters().contacts, 0);
}

TEST_F(PhysicsWorldTest, CallbacksMayDestroyBothSidesAndAddColliders) {
    GameObject& sword = Ball("sword", 0, 0);
    Ball("victim1", 5, 0);
    Ball("victim2", -5, 0);
    ListenerOf(sword).onEnter = [&](Collider2D& other) {
        Destroy(other.gameObject());
        Destroy(sword);
        other.gameObject().AddComponent<CircleCollider2D>().radius = 1000;
        other.transform().SetPosition({9999, 0, 0});
    };
    Frames(1);
    // Destruction is deferred, so the step still delivers every contact it found; at the end of the frame
    // the destroyed colliders end their contacts with whoever is still there.
    EXPECT_EQ(Take(), (Journal{"sword enter victim1", "victim1 enter sword", "sword enter victim2",
                               "victim2 enter sword", "victim1 enter victim2", "victim2 enter victim1",
                               "sword exit victim1", "victim1 exit sword", "victim1 exit victim2",
                               "victim2 exit victim1", "sword exit victim2", "victim2 exit sword"}));
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_EQ(world().counters().colliders, 0);
    Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsWorldTest, PairSwitchedOffBeforeItsTurnIsNeverAnnounced) {
    GameObject& first = Ball("first", 0, 0);
    GameObject& second = Ball("second", 5, 0);
    GameObject& third = Ball("third", -5, 0);
    // "first" hears its contact with "second" before the others; it switches "third" off on the spot.
    ListenerOf(first).onEnter = [&](Collider2D& other) {
        if (&other.gameObject() == &second) CircleOf(third).SetEnabled(false);
    };
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"first enter second", "second enter first"}));
    EXPECT_EQ(world().counters().contacts, 1);
    ListenerOf(first).onEnter = nullptr;
    CircleOf(third).SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"first enter third", "third enter first", "second enter third",
                               "third enter second"}));
}

TEST_F(PhysicsWorldTest, ExitCallbackMaySwitchOffTheOtherCollider) {
    GameObject& a = Ball("a", 0, 0);
    GameObject& b = Ball("b", 5, 0);
    Ball("c", 22, 0);
    Frames(1);
    EXPECT_EQ(Take().size(), 4u);
    ListenerOf(a).onExit = [&](Collider2D&) { b.SetActive(false); };
    CircleOf(a).SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"a exit b", "b exit c", "c exit b", "b exit a"}));
    EXPECT_EQ(world().counters().colliders, 1);
}

// Seeded runs must repeat exactly: the callbacks follow the creation order of the colliders.
TEST_F(PhysicsWorldTest, CallbackOrderRepeatsWithTheSeedAndFollowsCreation) {
    auto run = [this](std::uint64_t seed) {
        eng.reset();
        eng = std::make_unique<Engine>();
        Random::InitState(seed);
        journal.clear();
        std::vector<GameObject*> balls;
        for (int i = 0; i < 40; ++i)
            balls.push_back(&Ball(std::string("b").append(std::to_string(i)), Random::Range(-300.0f, 300.0f),
                                  Random::Range(-300.0f, 300.0f), 30));
        for (int frame = 0; frame < 60; ++frame) {
            for (GameObject* b : balls) {
                Vector3 p = b->transform().position();
                b->transform().SetPosition(
                    {p.x + Random::Range(-20.0f, 20.0f), p.y + Random::Range(-20.0f, 20.0f), 0});
            }
            Frames(1);
        }
        return Take();
    };
    Journal first = run(7);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(PhysicsWorldTest, EndsComeBeforeBeginsAndEachListInCreationOrder) {
    GameObject& a = Ball("a", 0, 0);
    Ball("b", 100, 0);
    Ball("c", 0, 15);
    GameObject& d = Ball("d", 100, 15);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a enter c", "c enter a", "b enter d", "d enter b"}));
    a.transform().SetPosition({100, 7, 0});
    d.transform().SetPosition({0, 7, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a exit c", "c exit a", "b exit d", "d exit b", "a enter b", "b enter a",
                               "c enter d", "d enter c"}));
}

// Behaviours that have the contact hooks in other ways than Listener: one inherits Listener's, one has only
// a private enter hook, one only an exit hook, one has none.
class InheritedHooks : public Listener {
public:
    using Listener::Listener;
};

class EnterOnly : public Component {
public:
    explicit EnterOnly(std::string label) : label(std::move(label)) {}
    std::string label;

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        journal.push_back(label + " enter " + other.gameObject().name());
    }
};

class ExitOnly : public Component {
public:
    explicit ExitOnly(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void OnTriggerExit2D(Collider2D& other) override {
        journal.push_back(label + " exit " + other.gameObject().name());
    }
};

class UpdateOnly : public Component {
protected:
    void Update() override {}
};

// Each report reaches the behaviours with a hook of their own, in component order, through every change of
// the object's components between reports.
TEST_F(PhysicsWorldTest, AReportReachesEveryOwnHookInComponentOrderAsComponentsComeAndGo) {
    GameObject& a = Ball("a", 0, 0, 10, false);
    a.AddComponent<EnterOnly>("first");
    a.AddComponent<UpdateOnly>();
    InheritedHooks& inherited = a.AddComponent<InheritedHooks>("inherited");
    a.AddComponent<ExitOnly>("last");
    GameObject& b = Ball("b", 100, 0, 10, false);
    auto meetAndPart = [&] {
        b.transform().SetPosition({5, 0, 0});
        Frames(1);
        b.transform().SetPosition({100, 0, 0});
        Frames(1);
        return Take();
    };
    EXPECT_EQ(meetAndPart(),
              (Journal{"first enter b", "inherited enter b", "inherited exit b", "last exit b"}));
    inherited.SetEnabled(false);
    EXPECT_EQ(meetAndPart(),
              (Journal{"first enter b", "inherited enter b", "inherited exit b", "last exit b"}))
        << "a switched-off behaviour still hears its contacts";
    a.AddComponent<Listener>("added");
    EXPECT_EQ(meetAndPart(), (Journal{"first enter b", "inherited enter b", "added enter b",
                                      "inherited exit b", "last exit b", "added exit b"}));
    Destroy(inherited);
    Frames(1);
    EXPECT_EQ(meetAndPart(), (Journal{"first enter b", "added enter b", "last exit b", "added exit b"}));
}

// A callback may add behaviours to its own object and destroy its neighbours: the ones it adds hear from
// the next report on, the ones it destroys keep hearing until the end of the frame.
TEST_F(PhysicsWorldTest, BehavioursAddedByACallbackHearFromTheNextReportOn) {
    GameObject& a = Ball("a", 0, 0);
    Listener& neighbour = a.AddComponent<Listener>("neighbour");
    Ball("b", 5, 0, 10, false);
    ListenerOf(a).onEnter = [&](Collider2D&) {
        a.AddComponent<Listener>("late");
        Destroy(neighbour);
    };
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a enter b", "neighbour enter b"}));
    ListenerOf(a).onEnter = nullptr;
    CircleOf(a).SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"a exit b", "late exit b"}));
}

// An object going destroys its components in order; the contacts its collider ends on the way are heard by
// those still there, not by the ones gone before it.
TEST_F(PhysicsWorldTest, AnObjectGoingIsHeardOnlyByTheBehavioursNotYetGone) {
    GameObject& a = scene().CreateGameObject("a");
    a.AddComponent<Listener>("before");
    a.AddComponent<CircleCollider2D>().radius = 10;
    a.AddComponent<Listener>("after");
    Ball("b", 5, 0);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"before enter b", "after enter b", "b enter a"}));
    Destroy(a);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"after exit b", "b exit a"}));
}

TEST_F(PhysicsWorldTest, OverlapCircleFindsTheShapesOfTheLastStepOnTheMask) {
    world().layers.SetName(8, "Fish");
    GameObject& close = Ball("close", 30, 0, 10, false);
    GameObject& distant = Ball("distant", 300, 0, 10, false);
    Ball("other", -30, 0, 10, false);
    GameObject& first = Ball("first", 0, 30, 10, false);
    close.SetLayer(8);
    distant.SetLayer(8);
    first.SetLayer(8);
    EXPECT_TRUE(world().OverlapCircle({0, 0}, 25).empty()) << "nothing is seen before the first step";
    Frames(1);
    EXPECT_EQ(world().OverlapCircle({0, 0}, 25, LayerMask::GetMask({"Fish"})),
              (std::vector<Collider2D*>{&CircleOf(close), &CircleOf(first)}));
    EXPECT_EQ(world().OverlapCircle({0, 0}, 25).size(), 3u);
    CircleOf(close).SetEnabled(false);
    EXPECT_EQ(world().OverlapCircle({0, 0}, 25, LayerMask::Of(8)),
              (std::vector<Collider2D*>{&CircleOf(first)}));
    EXPECT_EQ(world().OverlapCircle({300, 0}, 0), (std::vector<Collider2D*>{&CircleOf(distant)}))
        << "a point query";
}

// A polygon that stands still keeps its world shape from step to step; every input of that shape (a
// parent's transform, its own, its outline, its offset) must still reach the next step. Each change moves
// the triangle off the ball and back, which must end the contact and begin it again.
TEST_F(PhysicsWorldTest, AStillPolygonFollowsEveryChangeOfWhatItsShapeIsBuiltFrom) {
    Ball("ball", 0, 0, 5);
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& triangle = scene().CreateGameObject("triangle");
    triangle.transform().SetParent(&parent.transform());
    auto& polygon = triangle.AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> outline{{-10, -10}, {10, -10}, {0, 10}};
    polygon.SetPoints(outline);
    triangle.AddComponent<Listener>("triangle");
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"ball enter triangle", "triangle enter ball"}));
    Frames(3);
    EXPECT_EQ(Take(), Journal{}) << "standing still";
    struct Change {
        std::string what;
        std::function<void()> away, back;
    };
    const std::vector<Change> changes{
        {"parent moved",
         [&] {
             parent.transform().SetPosition({100, 0, 0});
         },
         [&] {
             parent.transform().SetPosition({0, 0, 0});
         }},
        {"parent scaled to nothing",
         [&] {
             parent.transform().SetLocalScale({0, 0, 1});
         },
         [&] {
             parent.transform().SetLocalScale({1, 1, 1});
         }},
        {"own position",
         [&] {
             triangle.transform().SetLocalPosition({0, 100, 0});
         },
         [&] {
             triangle.transform().SetLocalPosition({0, 0, 0});
         }},
        {"outline",
         [&] {
             polygon.SetPoints({{100, 100}, {110, 100}, {105, 110}});
         },
         [&] { polygon.SetPoints(outline); }},
        {"offset",
         [&] {
             polygon.offset = {0, -100};
         },
         [&] { polygon.offset = {}; }},
    };
    for (const Change& c : changes) {
        c.away();
        Frames(1);
        EXPECT_EQ(Take(), (Journal{"ball exit triangle", "triangle exit ball"})) << c.what;
        c.back();
        Frames(1);
        EXPECT_EQ(Take(), (Journal{"ball enter triangle", "triangle enter ball"})) << c.what;
    }
}

// A sensing circle against a concave outline: the circle's shortcuts (it holds the outline's box, or does
// not reach it) must answer as the exact test of the parts does, also when the outline is turned so that the
// box around its local bounds is far larger than the box around its corners.
// A still circle or box keeps its world shape from step to step, and still follows a change of the
// plain field it is built from, of its offset or of its transform.
TEST_F(PhysicsWorldTest, AStillCircleOrBoxFollowsEveryChangeOfWhatItsShapeIsBuiltFrom) {
    GameObject& ball = Ball("ball", 0, 0, 5);
    GameObject& box = scene().CreateGameObject("box");
    box.transform().SetPosition({9, 0, 0});
    auto& square = box.AddComponent<BoxCollider2D>();
    square.size = {10, 10};
    box.AddComponent<Listener>("box");
    Frames(3);
    EXPECT_EQ(Take(), (Journal{"ball enter box", "box enter ball"}));
    struct Change {
        const char* what;
        std::function<void()> away, back;
    };
    auto& circle = CircleOf(ball);
    const std::vector<Change> changes{
        {"radius", [&] { circle.radius = 1; }, [&] { circle.radius = 5; }},
        {"box size",
         [&] {
             square.size = {2, 2};
         },
         [&] {
             square.size = {10, 10};
         }},
        {"circle offset",
         [&] {
             circle.offset = {-20, 0};
         },
         [&] { circle.offset = {}; }},
        {"box offset",
         [&] {
             square.offset = {0, 30};
         },
         [&] { square.offset = {}; }},
        {"circle scaled",
         [&] {
             ball.transform().SetLocalScale({0.2f, 0.2f, 1});
         },
         [&] {
             ball.transform().SetLocalScale({1, 1, 1});
         }},
        {"box moved",
         [&] {
             box.transform().SetPosition({40, 0, 0});
         },
         [&] {
             box.transform().SetPosition({9, 0, 0});
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.away();
        Frames(2);
        EXPECT_EQ(Take(), (Journal{"ball exit box", "box exit ball"}));
        c.back();
        Frames(2);
        EXPECT_EQ(Take(), (Journal{"ball enter box", "box enter ball"}));
    }
}

TEST_F(PhysicsWorldTest, CircleAgainstAConcaveOutlineAnswersAsItsParts) {
    struct Case {
        const char* what;
        float rotation;
        Vector2 center;
        float radius;
        bool touches;
    };
    // The outline is an L of 100 x 100 with arms 20 thick, its corner at the origin.
    // clang-format off
    const Case cases[] = {
        {"holds the whole outline",                0,  {50, 50},   300, true},
        {"in the notch, inside the box",           0,  {80, 80},   10,  false},
        {"over the lower arm",                     0,  {50, 25},   10,  true},
        {"beside the box",                         0,  {110, 10},  12,  true},
        {"beyond the box's corner",                0,  {-8, -8},   10,  false},
        {"turned: in the box of the local bounds", 45, {0, 130},   20,  false},
        {"turned: in the notch between the arms",  45, {0, 100},   20,  false},
        {"turned: over an arm's end",              45, {40, 95},   25,  true},
        {"turned: past the far corner",            45, {88, 158},  20,  false},
        {"turned: by the corner of the outline",   45, {-8, -8},   10,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        GameObject& outline = scene().CreateGameObject("outline");
        outline.transform().SetRotation(c.rotation);
        outline.AddComponent<PolygonCollider2D>().SetPoints(
            {{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}});
        GameObject& sensor = Ball("sensor", c.center.x, c.center.y, c.radius, false);
        Frames(1);
        EXPECT_EQ(world().IsTouching(CircleOf(sensor), *outline.GetComponent<PolygonCollider2D>()), c.touches)
            << c.what;
        Destroy(outline);
        Destroy(sensor);
        Frames(1);
    }
}

TEST_F(PhysicsWorldTest, CollidersFarOutsideTheGridStillMeet) {
    Ball("a", 50000, -90000);
    Ball("b", 50010, -90000);
    Ball("c", -50000, 90000);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"a enter b", "b enter a"}));
}

TEST_F(PhysicsWorldTest, LayerNamesAndMasks) {
    Layers& layers = world().layers;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Fish"), -1);
    layers.SetName(8, "Fish");
    layers.SetName(31, "Camera");
    layers.SetName(32, "Nowhere");
    layers.SetName(-1, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("Fish"), 8);
    EXPECT_EQ(LayerMask::LayerToName(31), "Camera");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "");
    EXPECT_EQ(LayerMask::GetMask({"Fish", "Camera", "Unknown"}).value, (1u << 8) | (1u << 31));
    EXPECT_FALSE(world().GetIgnoreLayerCollision(3, 30));
    world().IgnoreLayerCollision(3, 30);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(30, 3)) << "the matrix is symmetric";
}

}  // namespace
