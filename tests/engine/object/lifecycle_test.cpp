/*
 * Checks the order in which components receive their hooks, and when objects and scenes come and
 * go. Probe components write each hook into a shared journal; a test steps frames through the
 * fixture and compares the journal with the exact sequence it expects. Waking happens at once when
 * a component is added to an active object, while Start, destruction and scene changes wait for a
 * frame, so most tests clear the journal just before the step they want to see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/prefab.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Shared by all the components here, so entries from different objects stand in the order they
// really happened. The fixture empties it before each test.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, prefixed with its label.
class Probe : public Component {
public:
    explicit Probe(std::string label = "p") : label(std::move(label)) {}
    std::string label;
    int wiredValue = 0;
    // Copied from wiredValue when Awake runs; -1 means Awake has not run yet. This is how a test
    // tells whether a field was set before or after waking.
    int valueSeenInAwake = -1;

protected:
    void Awake() override {
        valueSeenInAwake = wiredValue;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { journal.push_back(label + "." + hook); }
};

// Behaviours with only one of the per-frame hooks of their own; they log it like Probe.
class UpdateOnly : public Component {
public:
    explicit UpdateOnly(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void Update() override { journal.push_back(label + ".Update"); }
};

class LateOnly : public Component {
public:
    explicit LateOnly(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
};

// A behaviour without hooks of its own.
class Idle : public Component {};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject& go = scene().CreateGameObject("a");
    go.AddComponent<Probe>("a");
    // Both hooks have run before any frame is stepped; Start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Frames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

// A phase stops calling the empty default hook of a behaviour, while the behaviours with a hook of their
// own keep their turn in creation order: through a disable and re-enable, and after a move to another scene.
TEST_F(LifecycleTest, EachPhaseCallsTheOwnHooksInCreationOrder) {
    GameObject& go = scene().CreateGameObject("a");
    go.AddComponent<LateOnly>("late");
    auto& update = go.AddComponent<UpdateOnly>("update");
    go.AddComponent<Probe>("both");
    // A phase finishes for all behaviours before the next one starts, so both Updates precede both
    // LateUpdates although "late" was created first.
    const std::vector<std::string> everyHook{"update.Update", "both.Update", "late.LateUpdate",
                                             "both.LateUpdate"};
    // The first frame gives each behaviour a turn in both phases, so the frames measured
    // afterwards show the order once the empty hooks have dropped out.
    Frames(1);
    journal.clear();
    Frames(2);
    std::vector<std::string> twice = everyHook;
    twice.insert(twice.end(), everyHook.begin(), everyHook.end());
    EXPECT_EQ(journal, twice);
    journal.clear();
    update.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"both.Update", "late.LateUpdate", "both.LateUpdate"}));
    journal.clear();
    update.SetEnabled(true);
    DontDestroyOnLoad(go);
    Frames(1);
    // After being switched back on, update is again ahead of both, in its creation place and not
    // at the end.
    EXPECT_EQ(journal, everyHook);
}

// What an Update switches on or off counts within the same phase: a behaviour later in the order that was
// switched off misses its turn, one switched back on takes it, whichever side of the caller it stands.
TEST_F(LifecycleTest, ABehaviourSwitchedDuringAPhaseKeepsItsTurnOnlyWhileLive) {
    class Switcher : public Component {
    public:
        std::vector<Ref<GameObject>> toggled;

    protected:
        void Update() override {
            journal.push_back("switch.Update");
            // Flips each object, so calling it in two frames in a row tests both directions. The
            // list is still empty in the first frame, which therefore only gets everything
            // started.
            for (auto& o : toggled)
                if (o) o->SetActive(!o->activeSelf());
        }
    };
    GameObject& before = scene().CreateGameObject("before");
    before.AddComponent<UpdateOnly>("before");
    Switcher& switcher = scene().CreateGameObject("switch").AddComponent<Switcher>();
    GameObject& after = scene().CreateGameObject("after");
    after.AddComponent<UpdateOnly>("after");
    GameObject& sleeper = scene().CreateGameObject("sleeper");
    sleeper.AddComponent<UpdateOnly>("sleeper");
    Frames(1);
    // Put to sleep from outside the phase, so that the first flip wakes it while it switches the
    // other two off.
    sleeper.SetActive(false);
    switcher.toggled = {Ref<GameObject>(&before), Ref<GameObject>(&after), Ref<GameObject>(&sleeper)};
    journal.clear();
    Frames(1);
    // "before" had its turn before the flip. "after" is switched off ahead of its turn and misses
    // it, while "sleeper" is switched on ahead of its turn and gets it in the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"before.Update", "switch.Update", "sleeper.Update"}));
    journal.clear();
    Frames(1);
    // The second flip reverses all three. "before" is on again, but its place in this phase has
    // already passed, so it stays silent; "after" is still to come and runs; "sleeper" is off
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"switch.Update", "after.Update"}));
}

// Many behaviours leaving for good (destroyed, or found to lack the hook) while others sleep and wake keep
// the rest in creation order, frame after frame.
TEST_F(LifecycleTest, PhaseOrderSurvivesManyLeavingAndWaking) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) {
        GameObject& go = scene().CreateGameObject("o");
        go.AddComponent<UpdateOnly>(std::to_string(i));
        if (i % 3 == 1) go.AddComponent<Idle>();  // no hooks of its own: drops out after its first turn
        objects.push_back(&go);
    }
    Frames(1);
    // Leaves 1, 4, 7, 10 and 11. The first four also carry an Idle, so components drop out for
    // both reasons around the ones that stay.
    for (int i : {0, 2, 3, 5, 6, 8, 9}) Destroy(*objects[static_cast<size_t>(i)]);
    // Object 4 sleeps through the frame in which the others are destroyed, so it has to find its
    // place again in a list that has shrunk meanwhile.
    objects[4]->SetActive(false);
    Frames(1);
    objects[4]->SetActive(true);
    objects[11]->SetActive(false);
    journal.clear();
    Frames(1);
    // 4 returns between 1 and 7, not at the end, and 11 is silent because it was put to sleep
    // before this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"1.Update", "4.Update", "7.Update", "10.Update"}));
    GameObject& late = scene().CreateGameObject("late");
    late.AddComponent<UpdateOnly>("late");
    // Woken after "late" was created, yet 11 must still run ahead of it: creation order counts,
    // not the order of waking.
    objects[11]->SetActive(true);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"1.Update", "4.Update", "7.Update", "10.Update", "11.Update",
                                                 "late.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject& go = scene().CreateGameObject("a");
    // Switched off before the component is added, which holds back its Awake as well as its
    // OnEnable.
    go.SetActive(false);
    go.AddComponent<Probe>("a");
    Frames(1);
    EXPECT_TRUE(journal.empty());
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNeitherEnabledNorStarted) {
    GameObject& go = scene().CreateGameObject("a");
    // While the scope lives, added components are not woken, which leaves time to disable the
    // probe first. Without it AddComponent would run Awake and OnEnable at once. It is made with
    // new so that the test can end it at a chosen point, before the first frame.
    ConstructionScope* scope = new ConstructionScope(scene());
    Probe& p = go.AddComponent<Probe>("a");
    p.SetEnabled(false);
    delete scope;
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    journal.clear();
    p.SetEnabled(true);
    Frames(1);
    // Start was still owed from the time the component was disabled, and comes in the first frame
    // after enabling, ahead of Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenButNotInactiveOnes) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child");
    GameObject& sleeping = scene().CreateGameObject("sleeping");
    child.transform().SetParent(&parent.transform());
    sleeping.transform().SetParent(&parent.transform());
    child.AddComponent<Probe>("child");
    // Inactive before its probe is added, so this probe never wakes; neither switching the parent
    // off nor switching it on may give it a hook.
    sleeping.SetActive(false);
    sleeping.AddComponent<Probe>("sleeping");
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch is untouched by its parent. That is what lets it come back when the
    // parent does, while "sleeping" stays off.
    EXPECT_TRUE(child.activeSelf());
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndTakesChildren) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child");
    child.transform().SetParent(&parent.transform());
    Ref<Probe> a = parent.AddComponent<Probe>("parent");
    Ref<Probe> b = child.AddComponent<Probe>("child");
    Frames(1);
    journal.clear();
    Destroy(parent);
    EXPECT_TRUE(a) << "still alive until the frame ends";
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // The doomed objects still get their full last frame. Then the parent is disabled and
    // destroyed completely before the child's turn comes.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.Update", "child.Update", "parent.LateUpdate",
                                                 "child.LateUpdate", "parent.OnDisable", "parent.OnDestroy",
                                                 "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& go = scene().CreateGameObject("a");
    Ref<Probe> p = go.AddComponent<Probe>("a");
    Destroy(*p);
    Frames(1);
    EXPECT_FALSE(p);
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(LifecycleTest, InstantiateWiresFieldsBeforeAwake) {
    Prefab prefab = [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateGameObject("fish");
        Probe& p = root.AddComponent<Probe>("fish");
        // Set after AddComponent has returned, so the value can reach Awake only if Instantiate
        // holds waking back until the prefab function is done.
        p.wiredValue = 42;
        GameObject& child = s.CreateGameObject("sword");
        child.transform().SetParent(&root.transform(), false);
        child.transform().SetLocalPosition({10, 0, 0});
        return root;
    };
    GameObject& copy = Instantiate(prefab, {100, 50, 0}, 90);
    EXPECT_EQ(copy.GetComponent<Probe>()->valueSeenInAwake, 42);
    Transform* sword = copy.transform().Find("sword");
    ASSERT_NE(sword, nullptr);
    // The sword lies at (10, 0) from the root. Turned by 90 degrees that becomes (0, 10), and
    // added to the root at (100, 50) it gives (100, 60).
    EXPECT_NEAR(sword->position().x, 100, 1e-3);
    EXPECT_NEAR(sword->position().y, 60, 1e-3);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Update() override {
            // Adds the probe in the first Update only; a second one would mix its hooks into the
            // journal of the next frame.
            if (!spawned) gameObject().AddComponent<Probe>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    scene().CreateGameObject("s").AddComponent<Spawner>();
    Frames(1);
    // The new probe wakes inside the running Update but gets no Start, Update or LateUpdate in
    // that frame, not even in the LateUpdate phase that was still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesActiveSceneButKeepsDontDestroyOnLoad) {
    SceneManager::Register(1, "menu",
                           [](Scene& s) { s.CreateGameObject("menu").AddComponent<Probe>("menu"); });
    GameObject& manager = scene().CreateGameObject("manager");
    Ref<Probe> kept = manager.AddComponent<Probe>("manager");
    DontDestroyOnLoad(manager);
    // The counterpart of the manager: it stays in the active scene and so must go with it.
    Ref<Probe> lost = scene().CreateGameObject("junk").AddComponent<Probe>("junk");
    Frames(1);
    journal.clear();
    auto op = SceneManager::LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(op->progress, 0);
    // The load takes two frames: the first builds the scene and stops at 0.9, the second shows it.
    Frames(1);
    EXPECT_EQ(op->progress, 0.9f) << "built, waiting to be shown";
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_NE(SceneManager::GetActiveScene().Find("menu"), nullptr);
    // The old scene's objects go before the new scene's wake.
    auto junkDestroyed = std::find(journal.begin(), journal.end(), "junk.OnDestroy");
    auto menuAwake = std::find(journal.begin(), journal.end(), "menu.Awake");
    // Both iterators point into the one journal, so comparing them compares the moments of the two
    // hooks.
    EXPECT_LT(junkDestroyed, menuAwake);
}

// The scene of an asynchronous load is built while the current one plays on, and none of it wakes until it
// is shown.
TEST_F(LifecycleTest, AnAsyncLoadBuildsTheSceneBeforeShowingIt) {
    SceneManager::Register(1, "menu",
                           [](Scene& s) { s.CreateGameObject("menu").AddComponent<Probe>("menu"); });
    scene().CreateGameObject("old").AddComponent<Probe>("old");
    Frames(1);
    auto op = SceneManager::LoadSceneAsync(1);
    // This frame builds the menu. Had it woken here, the clear below would wipe its Awake and the
    // comparison at the end would miss it.
    Frames(1);
    journal.clear();
    Frames(1);
    EXPECT_TRUE(op->isDone);
    // The old scene plays its whole last frame before it is torn down. The menu only wakes in this
    // frame; its Start and Update are not due yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"old.Update", "old.LateUpdate", "old.OnDisable",
                                                 "old.OnDestroy", "menu.Awake", "menu.OnEnable"}));
}

// A loading screen holds the built scene back until its count is through.
TEST_F(LifecycleTest, AnAsyncLoadWaitsUntilActivationIsAllowed) {
    SceneManager::Register(1, "menu",
                           [](Scene& s) { s.CreateGameObject("menu").AddComponent<Probe>("menu"); });
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before any frame is stepped, since an allowed load would be shown by the second one.
    op->allowSceneActivation = false;
    // Far more than the two frames a load needs, so only the flag can be holding it back.
    Frames(30);
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    // -1 is the index of the scene the fixture starts with, which is still the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu.Awake"), 0);
    op->allowSceneActivation = true;
    // One frame is enough now, because the scene was built long ago and only has to be shown.
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_NE(SceneManager::GetActiveScene().Find("menu"), nullptr);
}

// A newer load wins over a built scene still waiting: that one is dropped without ever waking.
TEST_F(LifecycleTest, ANewerLoadDropsTheWaitingScene) {
    SceneManager::Register(1, "menu",
                           [](Scene& s) { s.CreateGameObject("menu").AddComponent<Probe>("menu"); });
    SceneManager::Register(2, "race",
                           [](Scene& s) { s.CreateGameObject("race").AddComponent<Probe>("race"); });
    auto op = SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // Enough frames for the menu to be built and waiting when the second load arrives.
    Frames(2);
    SceneManager::LoadScene(2);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
    // The operation of a dropped load is never reported as done, so code waiting for isDone would
    // wait on.
    EXPECT_FALSE(op->isDone);
    // rfind from position 0 returns 0 only when the entry begins with "menu.", so this rules out
    // every hook of the dropped scene, not just Awake.
    for (const std::string& entry : journal) EXPECT_NE(entry.rfind("menu.", 0), 0u) << entry;
}

TEST_F(LifecycleTest, UnknownSceneIndexIsRefused) {
    SceneManager::LoadScene(99);
    Frames(1);
    // No scene is registered under 99, so the request leaves the starting scene active.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestructionEvenThroughBaseType) {
    Ref<Component> base;
    {
        GameObject& go = scene().CreateGameObject("a");
        Ref<Probe> p = go.AddComponent<Probe>();
        // p ends with the block, so base alone follows the component from here on. It must notice
        // the destruction although it was made from a Ref of the derived type.
        base = p;
        Destroy(go);
    }
    EXPECT_TRUE(base);
    Frames(1);
    EXPECT_FALSE(base);
    EXPECT_EQ(base.get(), nullptr);
}

}  // namespace
