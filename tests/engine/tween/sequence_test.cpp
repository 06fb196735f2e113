/*
 * Builds sequences out of small linear tweens, steps them by whole frames, and checks both the
 * tweened floats and a journal of when callbacks fired. Journal entries carry the frame number, so
 * one comparison covers order as well as timing at 60 steps per second. Once a tween has joined,
 * the sequence drives it: delay, ease, loops, pause, kill and the choice of clock act on the
 * timeline as a whole. Joining is possible only before either side has started, and the later
 * tests cover what happens to refused tweens and destroyed targets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SequenceTest : public test::EngineTest {
protected:
    // Every event as "frame name".
    std::vector<std::string> journal;

    // The name is copied into the callback, but the frame number is read when the callback fires,
    // not when it is made.
    std::function<void()> Note(std::string name) {
        return [this, name] { journal.push_back(std::to_string(Time::frameCount()) + " " + name); };
    }
    // A linear tween of `value` to `endValue` that notes its completion.
    TweenHandle Track(float& value, float endValue, float duration, const std::string& name) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, endValue, duration)
            .SetEase(Ease::Linear)
            .OnComplete(Note(name));
    }
};

TEST_F(SequenceTest, AppendJoinIntervalInsertAndCallbacksPlayInTimeOrder) {
    float x = 0, y = 0, z = 0;
    Sequence s = Tween::NewSequence();
    // A and B share 0 to 0.5 s, the interval lasts until 1 s where the callback sits, and C runs
    // from 1 to 1.5 s. D is placed at an absolute 0.25 s and ends with A. At 60 steps per second
    // those ends are frames 30, 60 and 90.
    s.Append(Track(x, 1, 0.5f, "A"))
        .Join(Track(y, 1, 0.5f, "B"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Track(x, 2, 0.5f, "C"))  // starts where A left x
        .Insert(0.25f, Track(z, 1, 0.25f, "D"));
    s.OnComplete(Note("sequence"));
    EXPECT_EQ(eng->tweens.activeCount(), 1) << "nested tweens are the sequence's";
    Frames(15);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    EXPECT_NEAR(y, 0.5f, 1e-4);
    // Frame 15 is 0.25 s, the very moment D begins, so z has not moved yet.
    EXPECT_NEAR(z, 0, 1e-4);
    Frames(30);
    EXPECT_EQ(x, 1) << "the interval holds";
    EXPECT_EQ(z, 1);
    Frames(30);
    EXPECT_NEAR(x, 1.5f, 1e-4);
    Frames(15);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"30 A", "30 B", "30 D", "60 callback", "90 C", "90 sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependPushesWhatIsThereLater) {
    float x = 0, y = 0;
    Sequence s = Tween::NewSequence();
    // Prepending B moves A to 0.5 s, and the interval then moves B to 0.25 s and A to 0.75 s. They
    // end at 0.75 s and 1.25 s, which are frames 45 and 75.
    s.Append(Track(x, 1, 0.5f, "A")).Prepend(Track(y, 1, 0.5f, "B")).PrependInterval(0.25f);
    // Inserted after the prepends, so it stays at time 0 and fires on the first step.
    s.InsertCallback(0, Note("start"));
    Frames(75);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start", "45 B", "75 A"}));
}

struct LoopCase {
    int loops;
    LoopType type;
    int frames;
    float x;
    float y;             // of a tween alone in the last quarter
    int starts;          // passes of the callback at 0
    int firstCompletes;  // completions of the first tween
    bool active;
};

// A sequence of one second: a callback at 0, x 0 -> 1 in 0.51 s, then x on to 2 in 0.49 s (a boundary off
// the frame grid, so one step can leave one tween and rewind the other), and y 0 -> 1 in the last quarter.
TEST_F(SequenceTest, LoopsReplayTheWholeTimeline) {
    // After 75 frames (1.25 s) a restart stands at 0.25 s, giving x = 0.25 / 0.51. A yoyo stands
    // at 0.75 s on its way back, which is 0.24 s into the second tween. The backward pass adds
    // neither a start nor a completion. The endless row reaches 10.25 s: eleven starts, ten
    // completed first tweens.
    const LoopCase cases[] = {
        {2, LoopType::Restart, 75, 0.25f / 0.51f, 0, 2, 1, true},  // rewound: x is back under the first tween
        {2, LoopType::Restart, 120, 2, 1, 2, 2, false},
        {2, LoopType::Yoyo, 75, 1 + 0.24f / 0.49f, 0, 1, 1,
         true},                                                // on the way back through the second tween
        {2, LoopType::Yoyo, 90, 0.5f / 0.51f, 0, 1, 1, true},  // the step that crossed back into the first
        {2, LoopType::Yoyo, 120, 0, 0, 1, 1, false},
        {-1, LoopType::Restart, 615, 0.25f / 0.51f, 0, 11, 10, true},
    };
    for (const LoopCase& c : cases) {
        float x = 0, y = 0;
        int starts = 0, firstCompletes = 0;
        Sequence s = Tween::NewSequence();
        s.InsertCallback(0, [&] { ++starts; })
            .Append(Track(x, 1, 0.51f, "first").OnComplete([&] { ++firstCompletes; }))
            .Append(Track(x, 2, 0.49f, "second"))
            .Insert(0.75f, Track(y, 1, 0.25f, "last"));
        s.SetLoops(c.loops, c.type);
        Frames(c.frames);
        std::string label = std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") +
                            " after " + std::to_string(c.frames);
        EXPECT_NEAR(x, c.x, 1e-4) << label;
        EXPECT_NEAR(y, c.y, 1e-4) << label;
        EXPECT_EQ(starts, c.starts) << label;
        EXPECT_EQ(firstCompletes, c.firstCompletes) << label;
        EXPECT_EQ(s.IsActive(), c.active) << label;
        // Sequences that are still active hold references to this iteration's locals and must end
        // before those go out of scope.
        s.Kill();
    }
}

TEST_F(SequenceTest, DelayAndEaseApplyToTheWholeTimeline) {
    float x = 0;
    Sequence s = Tween::NewSequence();
    s.Append(Track(x, 1, 1, "x"));
    // Frame 60 is 0.5 s past the delay, so the timeline is half way and InQuad places it at 0.25.
    // The inner tween is linear and shows that position unchanged.
    s.SetDelay(0.5f).SetEase(Ease::InQuad);
    Frames(29);
    EXPECT_EQ(x, 0);
    Frames(31);
    EXPECT_NEAR(x, 0.25f, 1e-4);
    Frames(30);
    EXPECT_EQ(x, 1);
}

TEST_F(SequenceTest, AnUnscaledSequenceDrivesItsTweensOnRealTime) {
    float x = 0;
    Sequence s = Tween::NewSequence();
    s.Append(Track(x, 1, 1, "x"));
    s.SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(x, 1);
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsTweensButTheirOwnControlsAreIgnored) {
    float x = 0;
    int kills = 0;
    Sequence s = Tween::NewSequence();
    TweenHandle inner = Track(x, 1, 1, "x").OnKill([&] { ++kills; });
    s.Append(inner);
    Frames(10);
    // Had either call taken effect, x would have stopped at 10/60 instead of reaching 20/60.
    inner.Kill();
    inner.Pause();
    Frames(10);
    EXPECT_NEAR(x, 20.0f / 60, 1e-4) << "the sequence alone drives its tweens";
    EXPECT_TRUE(inner.IsPlaying());
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    s.Play();
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(kills, 1);
    Frames(60);
    EXPECT_NEAR(x, 20.0f / 60, 1e-4);
    EXPECT_TRUE(journal.empty()) << "no OnComplete for a killed sequence's tweens";
}

TEST_F(SequenceTest, ItemsThatCannotJoinAreRefusedAndPlayOnTheirOwn) {
    float x = 0, y = 0, z = 0;
    TweenHandle running = Track(y, 1, 0.5f, "running");
    Frames(1);
    Sequence s = Tween::NewSequence();
    // The running tween has already made a step and a sequence cannot contain itself, so only x
    // joins. Its 30 steps are frames 2 to 31, while the refused tween still ends on frame 30 as if
    // never offered.
    s.Append(Track(x, 1, 0.5f, "x")).Append(running).Append(s);
    Frames(1);
    s.Append(Track(z, 1, 0.5f, "late"));  // the sequence has started
    Frames(29);
    EXPECT_EQ(journal, (std::vector<std::string>{"30 running", "31 x"}));
    EXPECT_FALSE(s.IsActive()) << "the sequence kept its half second";
    Frames(1);
    EXPECT_EQ(journal.back(), "32 late");
}

TEST_F(SequenceTest, ADestroyedTargetDropsOnlyItsOwnTween) {
    GameObject& doomed = scene().CreateGameObject("doomed");
    GameObject& kept = scene().CreateGameObject("kept");
    Ref<GameObject> alive = doomed;
    float shade = 0;
    int setsAfterDestruction = 0;
    Sequence s = Tween::NewSequence();
    s.Append(Tween::Move(doomed.transform(), {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Move(kept.transform(), {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::To([&] { return shade; },
                        [&](float v) {
                            shade = v;
                            if (!alive) ++setsAfterDestruction;
                        },
                        1.0f, 1)
                  .SetLink(doomed));
    s.OnComplete(Note("sequence"));
    Frames(10);
    Destroy(doomed);
    Frames(50);
    // The kept tween and the sequence's completion stay on frame 60, so losing two tweens does not
    // disturb the timeline.
    EXPECT_EQ(setsAfterDestruction, 0);
    EXPECT_EQ(kept.transform().position().x, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"60 sequence"}));
}

TEST_F(SequenceTest, AnEmptySequenceFiresItsCallbacksAndEndsOnItsFirstStep) {
    Sequence s = Tween::NewSequence();
    s.AppendCallback(Note("callback"));
    s.OnComplete(Note("sequence"));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 callback", "1 sequence"}));
}

}  // namespace
