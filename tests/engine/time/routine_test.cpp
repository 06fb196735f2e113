/*
 * Tests how coroutines on a component are scheduled: what runs at the start, on which frame a wait
 * ends, and what stopping, destroying, deactivating or disabling does to them. The tests start
 * routines on the fixture's runner, advance the engine frame by frame, and then look at a tick
 * counter or at the runner's log. StartCoroutine itself runs a routine up to its first wait, so
 * counts stand at one before any frame has passed. A frame is 1/60 s, from which the frame numbers
 * follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A component whose routines are supplied by the test.
class Runner : public Component {
public:
    // Routines append to this as they run, so its order is the order of execution.
    std::vector<std::string> log;
};

class RoutineTest : public test::EngineTest {
protected:
    // Initialized after the base fixture is built, which is what makes the scene available here.
    Runner& runner = scene().CreateGameObject("runner").AddComponent<Runner>();
};

// Has no end of its own: it ticks once at the start and once per frame until it is stopped, so n
// frames give n + 1 ticks.
Routine Ticker(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine WaitScaled(Runner& r, float seconds) {
    r.log.push_back("begin");
    co_await WaitForSeconds(seconds);
    r.log.push_back("end");
}

Routine WaitReal(Runner& r, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    r.log.push_back("real");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    int ticks = 0;
    runner.StartCoroutine(Ticker(&ticks));
    EXPECT_EQ(ticks, 1);
    Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    runner.StartCoroutine(WaitScaled(runner, 1.0f));
    // 59 steps come to about 0.983 s. The sixtieth must end the wait even if the sum of float
    // steps is off by a rounding error.
    Frames(59);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "end"})) << "60 steps of 1/60 s make one second";
}

// The 120 frames are two seconds of real time and zero of scaled time. The scaled wait therefore
// still needs its full 0.5 s afterwards, which is 30 frames.
TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    runner.StartCoroutine(WaitScaled(runner, 0.5f));
    runner.StartCoroutine(WaitReal(runner, 0.5f));
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(runner.log.back(), "end");
}

// A frame now adds 1/600 s of scaled time, so 0.1 s takes 60 frames.
TEST_F(RoutineTest, SlowMotionStretchesScaledWaits) {
    Time::SetTimeScale(0.1f);
    runner.StartCoroutine(WaitScaled(runner, 0.1f));
    Frames(59);
    EXPECT_EQ(runner.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(runner.log.size(), 2u);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckEachFrame) {
    bool flag = false;
    // The lambda takes its references as parameters and captures nothing: a coroutine keeps its
    // parameters in its own frame, but captures stay in the lambda object, which may be gone when
    // it resumes.
    auto until = [](Runner& r, bool& f) -> Routine {
        co_await WaitUntil([&f] { return f; });
        r.log.push_back("until");
    };
    auto whiles = [](Runner& r, bool& f) -> Routine {
        co_await WaitWhile([&f] { return !f; });
        r.log.push_back("while");
    };
    runner.StartCoroutine(until(runner, flag));
    runner.StartCoroutine(whiles(runner, flag));
    Frames(5);
    EXPECT_TRUE(runner.log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"until", "while"}));
}

// The condition is first looked at on the next frame and not at the wait itself, so code after it
// does not run inside StartCoroutine.
TEST_F(RoutineTest, AlreadyTrueConditionStillWaitsOneFrame) {
    auto r = [](Runner& self) -> Routine {
        co_await WaitUntil([] { return true; });
        self.log.push_back("done");
    };
    runner.StartCoroutine(r(runner));
    EXPECT_TRUE(runner.log.empty());
    Frames(1);
    EXPECT_EQ(runner.log.size(), 1u);
}

Routine Child(Runner& r) {
    r.log.push_back("child-begin");
    co_await WaitForSeconds(0.5f);
    r.log.push_back("child-end");
}

Routine Parent(Runner& r) {
    r.log.push_back("parent-begin");
    co_await Child(r);
    r.log.push_back("parent-after-child");
    co_await Child(r);
    r.log.push_back("parent-end");
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentResumesWhenItEnds) {
    runner.StartCoroutine(Parent(runner));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // 30 frames are the child's 0.5 s. In that one frame the child ends, the parent goes on, and
    // the second child runs to its own wait.
    Frames(30);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end",
                                                    "parent-after-child", "child-begin"}));
    Frames(30);
    EXPECT_EQ(runner.log.back(), "parent-end");
    // Finished routines, nested ones included, no longer count as active.
    EXPECT_EQ(eng->routines.activeCount(), 0u);
}

// The stopped routine keeps the tick from its start, 1, while the other reaches 1 + 2 = 3.
TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    int a = 0, b = 0;
    Coroutine ha = runner.StartCoroutine(Ticker(&a));
    runner.StartCoroutine(Ticker(&b));
    runner.StopCoroutine(ha);
    EXPECT_FALSE(ha.running());
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    auto selfStop = [](Runner& r, Coroutine* me) -> Routine {
        // This wait is needed: the part before it runs inside StartCoroutine, when `handle` has
        // not been assigned yet and there is nothing to stop.
        co_await NextFrame();
        r.log.push_back("stopping");
        r.StopCoroutine(*me);
        r.log.push_back("after-stop");  // the frame runs on to its next wait, then goes
        co_await NextFrame();
        r.log.push_back("never");
    };
    Coroutine handle;
    handle = runner.StartCoroutine(selfStop(runner, &handle));
    Frames(3);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"stopping", "after-stop"}));
}

TEST_F(RoutineTest, RoutineOfDestroyedComponentNeverResumes) {
    int ticks = 0;
    runner.StartCoroutine(Ticker(&ticks));
    Destroy(runner.gameObject());
    Frames(1);  // Update and routines still run in the frame of the request
    int atDestruction = ticks;
    Frames(5);
    EXPECT_EQ(ticks, atDestruction);
    EXPECT_EQ(eng->routines.activeCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndInactiveObjectsRefuseNewOnes) {
    int ticks = 0;
    runner.StartCoroutine(Ticker(&ticks));
    runner.gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(ticks, 1);
    runner.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 1) << "reactivation does not restart stopped routines";
    runner.gameObject().SetActive(false);
    testing::internal::CaptureStderr();
    // A refused routine does not even run up to its first wait, so the tick that a start normally
    // brings is missing and the count stays at 1.
    Coroutine refused = runner.StartCoroutine(Ticker(&ticks));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(refused.running());
    EXPECT_EQ(ticks, 1);
}

// Unlike deactivating the object, this leaves routines alone: one tick at the start and two from
// the frames make 3.
TEST_F(RoutineTest, DisablingTheComponentAloneKeepsRoutinesRunning) {
    int ticks = 0;
    runner.StartCoroutine(Ticker(&ticks));
    runner.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3);
}

// The huge step may add no more than 0.1 s and the other two nothing, so the one-second wait is
// still open. A NaN let into the clock would stay there, since any sum with NaN is NaN.
TEST_F(RoutineTest, HugeAndInvalidFrameTimesAreClamped) {
    runner.StartCoroutine(WaitScaled(runner, 1.0f));
    eng->Step(1000.0f);
    eng->Step(-5.0f);
    eng->Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(Time::time(), 0.1, 1e-6);
    EXPECT_EQ(runner.log.size(), 1u);
}

}  // namespace
