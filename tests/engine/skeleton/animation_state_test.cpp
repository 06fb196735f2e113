/*
 * Checks how animation tracks advance, finish, queue and pose a skeleton. A test sets or queues
 * entries on numbered tracks, moves time forward with Update, and then looks at the entries, the
 * completion callbacks or the pose that Apply writes. Update moves the clocks and fires the
 * callbacks, while Apply only shows its effect on the skeleton passed to it. The fixture records
 * the name of every completed animation in order, so tests can also assert that nothing finished.
 */
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/test_skeleton_data.h"

using namespace engine;
using test::TestSkeleton;

namespace {

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        connection = state.Complete.Add([this](TrackEntry& e) { completed.push_back(e.animationName()); });
    }

    // Advances in steps of 0.1 s, which never land exactly on an animation's end.
    void Run(float seconds) {
        // The small margin absorbs float rounding in t, which could otherwise add one step too
        // many: Run(0.5f) makes five updates.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) state.Update(0.1f);
    }

    std::shared_ptr<SkeletonData> data = TestSkeleton::Make();
    // Built from data, so it must stay declared after it: members are initialised in declaration
    // order.
    AnimationState state{data};
    std::vector<std::string> completed;
    // Declared last and therefore destroyed first, before the vector its callback writes to.
    Connection connection;
};

struct CompletionCase {
    const char* animation;  // "die" lasts 0.5 s, "idle" 2 s
    bool loop;
    float seconds;
    int expected;
};

class AnimationCompletionTest : public AnimationStateTest,
                                public testing::WithParamInterface<CompletionCase> {};

TEST_P(AnimationCompletionTest, CompleteFiresOncePerCycleOrOnceForAOneShot) {
    const CompletionCase& c = GetParam();
    int own = 0;
    TrackEntry* entry = state.SetAnimation(0, c.animation, c.loop);
    ASSERT_NE(entry, nullptr);
    Connection ownConnection = entry->Complete.Add([&](TrackEntry&) { ++own; });
    Run(c.seconds);
    EXPECT_EQ(own, c.expected);
    // The state's own signal must fire as often as the entry's, and with the same name each time.
    EXPECT_EQ(completed, std::vector<std::string>(static_cast<size_t>(c.expected), c.animation));
}

// A looping 0.5 s clip passes its end at 0.5, 1, 1.5 and 2 s, so 2.1 s gives four completions;
// played once, it gives one however long it runs.
INSTANTIATE_TEST_SUITE_P(Cycles, AnimationCompletionTest,
                         testing::Values(CompletionCase{"die", true, 2.1f, 4},
                                         CompletionCase{"die", false, 2.1f, 1},
                                         CompletionCase{"die", false, 0.4f, 0},
                                         CompletionCase{"idle", true, 2.1f, 1},
                                         CompletionCase{"idle", true, 1.9f, 0}));

TEST_F(AnimationStateTest, EntryCallbackRunsBeforeTheStatesAndCarriesTheEntry) {
    std::vector<std::string> order;
    TrackEntry* entry = state.SetAnimation(2, "die", false);
    Connection own = entry->Complete.Add([&](TrackEntry& e) {
        order.push_back("entry:" + e.animationName());
        EXPECT_EQ(e.trackIndex(), 2);
        EXPECT_TRUE(e.IsComplete());
    });
    Connection all =
        state.Complete.Add([&](TrackEntry& e) { order.push_back("state:" + e.animationName()); });
    Run(0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"entry:die", "state:die"}));
}

TEST_F(AnimationStateTest, CallbackMaySetAnimationsOnThisState) {
    // As the cage does: when one clip ends, start the next on the same track and another on a new track.
    Connection chain = state.Complete.Add([this](TrackEntry& e) {
        if (e.animationName() != "die") return;
        state.SetAnimation(0, "idle", true);
        state.SetAnimation(7, "swim", false);
        state.ClearTrack(3);
    });
    state.SetAnimation(0, "die", false);
    state.SetAnimation(3, "die", false);
    state.Update(0.3f);
    // The total is now 0.6 s, past the 0.5 s end, but the 0.1 s left over is not passed on to a
    // clip set from a callback.
    state.Update(0.3f);
    EXPECT_EQ(completed, (std::vector<std::string>{"die", "die"})) << "both ended in the same update";
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime, 0) << "the new clip starts from its beginning";
    EXPECT_EQ(state.GetCurrent(3), nullptr);
    EXPECT_EQ(state.GetCurrent(7)->animationName(), "swim");
    // Long enough for the one-shot swim to finish but not for the 2 s idle, so swim is the last
    // name recorded.
    Run(1.1f);
    EXPECT_EQ(completed.back(), "swim");
}

TEST_F(AnimationStateTest, SettingATrackReplacesItsEntryAndSilencesTheOldOne) {
    int swimEnds = 0;
    TrackEntry* swim = state.SetAnimation(0, "swim", true);
    Connection c = swim->Complete.Add([&](TrackEntry&) { ++swimEnds; });
    Run(0.5f);
    // Swim is replaced halfway through its cycle. Had it stayed, the next second would have
    // carried it past its end and fired its callback. Its old pointer is not used after this.
    TrackEntry* idle = state.SetAnimation(0, "idle", false);
    EXPECT_EQ(state.GetCurrent(0), idle);
    Run(1.0f);
    EXPECT_EQ(swimEnds, 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_NEAR(idle->trackTime, 1.0f, 1e-4);
}

TEST_F(AnimationStateTest, QueuedAnimationStartsAtThePreviousOnesEndWithTheLeftoverTime) {
    state.SetAnimation(0, "die", false);
    TrackEntry* idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_NE(idle, nullptr);
    // A delay of 0 asks for the end of the previous entry, so it is stored as die's length of 0.5
    // s.
    EXPECT_FLOAT_EQ(idle->delay, 0.5f);
    Run(0.7f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    // 0.7 s in all minus the 0.5 s delay leaves 0.2 s already played, unlike a clip set from a
    // callback, which starts at 0.
    EXPECT_NEAR(idle->trackTime, 0.2f, 1e-4);
    EXPECT_EQ(completed, std::vector<std::string>{"die"});
}

TEST_F(AnimationStateTest, DelayedAnimationOnAnEmptyTrackPosesNothingUntilItStarts) {
    Skeleton skeleton(data);
    TrackEntry* swim = state.AddAnimation(0, "swim", true, 0.35f);
    state.Update(0.3f);
    // The entry is waiting, so Apply reports that nothing was posed and the track time stays at 0.
    EXPECT_FALSE(state.Apply(skeleton));
    EXPECT_FLOAT_EQ(swim->trackTime, 0);
    state.Update(0.15f);
    EXPECT_TRUE(state.Apply(skeleton));
    // 0.3 + 0.15 - 0.35 = 0.1 s since the start.
    EXPECT_NEAR(swim->trackTime, 0.1f, 1e-4);
}

TEST_F(AnimationStateTest, ApplyPosesFromTheSetupPoseEachTime) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "swim", false);
    state.Update(0.25f);
    state.Apply(skeleton);
    // The turn is added to the setup rotation of 90. A quarter of the way through, 22.5 of the
    // full 90 degrees have been added.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90 + 22.5f, 1e-4);
    EXPECT_NEAR(skeleton.FindSlot("body")->color.g, 0.75f, 1e-4);
    state.Update(5);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 180, 1e-4) << "a one-shot holds its last frame";
    state.ClearTrack(0);
    // False means no track posed the skeleton, yet the call still puts it back in its setup pose,
    // as the next two checks show.
    EXPECT_FALSE(state.Apply(skeleton));
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90, 1e-4);
    EXPECT_EQ(skeleton.FindSlot("body")->color, Color::white());
}

TEST_F(AnimationStateTest, TimeScalesHoldOrSpeedUpTracks) {
    TrackEntry* a = state.SetAnimation(0, "idle", true);
    TrackEntry* b = state.SetAnimation(1, "idle", true);
    b->timeScale = 2;
    state.Update(0.5f);
    EXPECT_FLOAT_EQ(a->trackTime, 0.5f);
    // The entry's own scale multiplies the step: 0.5 * 2 = 1, still short of idle's 2 s end.
    EXPECT_FLOAT_EQ(b->trackTime, 1.0f);
    state.timeScale = 0;
    state.Update(0.5f);
    EXPECT_FLOAT_EQ(a->trackTime, 0.5f);
    EXPECT_TRUE(completed.empty());
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackIsRefusedAndTheTrackKept) {
    TrackEntry* swim = state.SetAnimation(0, "swim", true);
    // Refusals are reported on stderr. The capture lets the test read the messages, and must be
    // ended by GetCapturedStderr below.
    testing::internal::CaptureStderr();
    EXPECT_EQ(state.SetAnimation(0, "Swim_fast", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", false, 0), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "swim", true), nullptr);
    // Track numbers run from 0 to MAX_TRACKS - 1, so this is the first one too high.
    EXPECT_EQ(state.SetAnimation(AnimationState::MAX_TRACKS, "swim", true), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Swim_fast\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"fly\""), std::string::npos) << err;
    EXPECT_EQ(state.GetCurrent(0), swim);
    // The refused AddAnimation must leave nothing queued behind swim.
    EXPECT_EQ(swim->next(), nullptr);
    EXPECT_EQ(state.GetCurrent(-1), nullptr);
    EXPECT_EQ(state.GetCurrent(50), nullptr);
}

}  // namespace
