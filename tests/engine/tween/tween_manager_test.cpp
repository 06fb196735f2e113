/*
 * Exercises the life of tweens inside the engine's list: when they are stepped, what ends them,
 * and what their callbacks may do during the walk. A tween made for a transform is linked to that
 * object, and SetLink replaces the link, so object destruction and Kill by target both follow the
 * link. The callback tests change the list or the running callback from within, where stale
 * references would be the danger. Several expectations depend on the phase order in a frame:
 * component updates come first, then tweens, and destroyed objects go at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TweenManagerTest : public test::EngineTest {};

TEST_F(TweenManagerTest, DestroyingTheLinkedObjectKillsItsTweensWhichNeverTouchItAgain) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child");
    child.transform().SetParent(&parent.transform());
    Ref<GameObject> alive = parent;
    float value = 0;
    int sets = 0, completes = 0, kills = 0;
    TweenHandle linked = Tween::To([&] { return value; },
                                   [&](float v) {
                                       EXPECT_TRUE(alive) << "setter called after its object was destroyed";
                                       value = v;
                                       ++sets;
                                   },
                                   1.0f, 1)
                             .SetLink(parent)
                             .OnComplete([&] { ++completes; })
                             .OnKill([&] { ++kills; });
    // Paused tweens are not stepped, so this one checks that the link is honoured even without a
    // running timeline.
    TweenHandle paused = Tween::Scale(parent.transform(), 2.0f, 1);
    paused.Pause();
    TweenHandle moving = Tween::Move(child.transform(), {5, 5, 0}, 1);  // goes with its parent
    TweenHandle path = Tween::Path(child.transform(), {{1, 0, 0}, {2, 2, 0}}, 1);
    GameObject& keeper = scene().CreateGameObject("keeper");
    // The explicit link replaces the one to the child, so destroying the child does not end this
    // tween. It runs out by itself within the 71 frames of the test.
    TweenHandle relinked = Tween::Rotate(child.transform(), 90, 1).SetLink(keeper);  // outlives its target
    Frames(10);
    Destroy(parent);
    Frames(1);  // the tweens step once more: the object lives until the frame ends
    EXPECT_FALSE(alive);
    int setsAtDestruction = sets;
    Frames(60);
    EXPECT_EQ(sets, setsAtDestruction);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    for (const TweenHandle& h : {linked, paused, moving, path}) EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(eng->tweens.activeCount(), 0) << "the relinked tween ran out its second without its target";
    EXPECT_FALSE(relinked.IsActive());
}

TEST_F(TweenManagerTest, ALinkedTweenKeepsRunningWhileItsObjectIsInactive) {
    GameObject& go = scene().CreateGameObject("panel");
    Tween::Move(go.transform(), {4, 0, 0}, 1).SetEase(Ease::Linear);
    go.SetActive(false);
    Frames(30);
    EXPECT_NEAR(go.transform().position().x, 2, 1e-4);
    Frames(30);
    EXPECT_EQ(go.transform().position().x, 4);
}

TEST_F(TweenManagerTest, KillByTargetEndsOnlyTheTweensLinkedToIt) {
    GameObject& a = scene().CreateGameObject("a");
    GameObject& b = scene().CreateGameObject("b");
    int completes = 0;
    Tween::Move(a.transform(), {1, 0, 0}, 1).OnComplete([&] { ++completes; });
    Tween::Rotate(a.transform(), 90, 1).OnComplete([&] { ++completes; });
    TweenHandle other = Tween::Move(b.transform(), {1, 0, 0}, 1);
    Frames(10);
    // The return value counts the tweens ended. Passing true first jumps each to its end value and
    // fires OnComplete, which is why position and rotation are exact after only 10 frames.
    EXPECT_EQ(Tween::Kill(a, true), 2);
    EXPECT_EQ(a.transform().position().x, 1);
    EXPECT_EQ(a.transform().rotation(), 90);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(other.IsActive());
    // Nothing linked to this object is left, so a repeated kill finds none.
    EXPECT_EQ(Tween::Kill(a), 0);
    EXPECT_EQ(eng->tweens.activeCount(), 1);
}

struct CallbackCase {
    const char* name;
    // Selects the callback from which the action is run; the other callbacks only count.
    enum class Where { Update, Complete, Kill } where;
    std::function<void(TweenHandle&)> act;
    float value;  // after the run, of a linear 0 -> 1 tween of one second
    int completes;
};

TEST_F(TweenManagerTest, ATweenMayEndItselfFromItsOwnCallbacks) {
    using W = CallbackCase::Where;
    // OnUpdate acts on the tenth step, after the setter has run, so a plain kill leaves 10/60. The
    // OnComplete and OnKill rows end a tween that is already ending: value and counts must stay at
    // 1, with no second round of callbacks.
    const CallbackCase cases[] = {
        {"Kill in OnUpdate", W::Update, [](TweenHandle& h) { h.Kill(); }, 10.0f / 60, 0},
        {"Kill(true) in OnUpdate", W::Update, [](TweenHandle& h) { h.Kill(true); }, 1, 1},
        {"Complete in OnUpdate", W::Update, [](TweenHandle& h) { h.Complete(); }, 1, 1},
        {"Kill in OnComplete", W::Complete, [](TweenHandle& h) { h.Kill(true); }, 1, 1},
        {"Complete in OnComplete", W::Complete, [](TweenHandle& h) { h.Complete(); }, 1, 1},
        {"Kill in OnKill", W::Kill, [](TweenHandle& h) { h.Kill(true); }, 1, 1},
    };
    for (const CallbackCase& c : cases) {
        float value = 0;
        int updates = 0, completes = 0, kills = 0;
        TweenHandle h =
            Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetEase(Ease::Linear);
        // The callbacks are attached in a separate statement because they capture the handle by
        // reference and use it later, when it must already hold this tween.
        h.OnUpdate([&] {
             if (++updates == 10 && c.where == W::Update) c.act(h);
         })
            .OnComplete([&] {
                ++completes;
                if (c.where == W::Complete) c.act(h);
            })
            .OnKill([&] {
                ++kills;
                if (c.where == W::Kill) c.act(h);
            });
        Frames(70);
        EXPECT_NEAR(value, c.value, 1e-4) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
    }
}

TEST_F(TweenManagerTest, ACallbackMayReplaceItselfWhileItRuns) {
    int updates = 0, later = 0;
    TweenHandle h = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1);
    std::string tag(64, 'x');  // a capture on the heap, read after the swap
    // Assigning a new OnUpdate here must not destroy the closure being executed, since it still
    // reads its captured string afterwards. The replacement takes over on the next step: 10 calls
    // of the old one, then 50 of the new in 60 frames.
    h.OnUpdate([&h, &updates, &later, tag] {
        if (++updates != 10) return;
        h.OnUpdate([&later] { ++later; });
        EXPECT_EQ(tag.size(), 64u);
    });
    Frames(60);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(later, 50);
}

TEST_F(TweenManagerTest, TweensStartedInACallbackWaitForTheNextFrameAndMayOutgrowTheList) {
    // More tweens than the list keeps room for, started while the list is being walked.
    std::vector<float> spawned(600, 0.0f);
    float victim = 0;
    // Declared ahead of the spawning tween so its callback can refer to it, but started after it.
    // The victim's turn therefore comes later in the same walk, and the kill reaches it before its
    // first step.
    TweenHandle victimTween;
    Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnUpdate([&] {
        if (Time::frameCount() != 1) return;
        for (float& v : spawned)
            Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1).SetEase(Ease::Linear);
        victimTween.Kill();
    });
    victimTween = Tween::To([&] { return victim; }, [&](float v) { victim = v; }, 1.0f, 1);
    Frames(1);
    EXPECT_EQ(spawned.front(), 0) << "a tween started in the tween phase moves in the next one";
    EXPECT_EQ(spawned.back(), 0);
    EXPECT_EQ(victim, 0) << "killed before its turn in the same phase";
    // The 600 spawned tweens and the one that spawned them; the killed victim no longer counts.
    EXPECT_EQ(eng->tweens.activeCount(), 601);
    Frames(1);
    EXPECT_NEAR(spawned.front(), 1.0f / 60, 1e-6);
    EXPECT_NEAR(spawned.back(), 1.0f / 60, 1e-6);
}

TEST_F(TweenManagerTest, ATweenStartedInUpdateMakesItsFirstStepInTheSameFrame) {
    class Starter : public Component {
    public:
        float value = 0;

    protected:
        void Update() override {
            // Update runs each frame, so without this guard a new tween would start from the
            // current value every time.
            if (started) return;
            started = true;
            Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1)
                .SetEase(Ease::Linear);
        }
        bool started = false;
    };
    Starter& s = scene().CreateGameObject("starter").AddComponent<Starter>();
    Frames(1);
    // One frame already yields 1/60 because the tween phase follows the component updates. Frame
    // 60 therefore completes the tween, with no frame lost at the start.
    EXPECT_NEAR(s.value, 1.0f / 60, 1e-6);
    Frames(59);
    EXPECT_EQ(s.value, 1);
}

}  // namespace
