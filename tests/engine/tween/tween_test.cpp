/*
 * Checks a single tween from start to finish: its timeline, its controls, its clock, and the
 * helpers that animate transforms, colours and fill values. A float with counted callbacks serves
 * most tests, so a wrong value and a missing or repeated callback are both visible. Tables hold
 * the timelines and helper variants, each run for a fixed number of frames of 1/60 s. Values in
 * mid-flight are compared with a tolerance, while finished float tweens must match their end
 * exactly. Tweens left running are killed before the locals they write to disappear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A float tweened by the engine, with its callbacks counted.
struct Probe {
    float value = 0;
    int updates = 0;
    int completes = 0;
    int kills = 0;

    // The callbacks capture this, so a probe must stay at its address and outlive its tween. The
    // start value is not passed in: the tween reads it from the field.
    TweenHandle Start(float endValue, float duration, Ease ease = Ease::Linear) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, endValue, duration)
            .SetEase(ease)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
};

class TweenTest : public test::EngineTest {};

TEST_F(TweenTest, ReachesItsEndValueExactlyOnTheLastStepAndStops) {
    Probe p;
    p.value = 0.3f;  // a pair for which start + (end - start) * 1 misses the end in float
    // OutQuad approaches its end slowly, yet the value must still be above 0.1 after 59 steps and
    // equal to it after 60.
    TweenHandle h = p.Start(0.1f, 1.0f, Ease::OutQuad);
    Frames(59);
    EXPECT_GT(p.value, 0.1f);
    EXPECT_EQ(p.completes, 0);
    EXPECT_TRUE(h.IsPlaying());
    Frames(1);
    EXPECT_EQ(p.value, 0.1f);
    EXPECT_EQ(p.updates, 60);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.kills, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(eng->tweens.activeCount(), 0);
    p.value = 5;
    Frames(10);
    EXPECT_EQ(p.value, 5) << "an ended tween never sets again";
    EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, EndsOnTheStepThatReachesItsTimeWhateverTheStepsRounding) {
    for (int rate : {30, 50, 60, 144}) {
        // Adding the rounded step again and again can land slightly below or above 1. Completion
        // must still come on the step whose number equals the rate, for example the 50th at 50 Hz,
        // neither one early nor one late.
        float step = 1.0f / static_cast<float>(rate);  // rounds up for some rates, down for others
        Probe p;
        p.Start(1, 1);
        eng->Run(rate - 1, step);
        EXPECT_EQ(p.completes, 0) << rate << " Hz";
        eng->Run(1, step);
        EXPECT_EQ(p.completes, 1) << rate << " Hz";
        EXPECT_EQ(p.value, 1) << rate << " Hz";
    }
}

struct TimelineCase {
    float delay;
    float duration;
    int loops;
    LoopType type;
    int frames;
    float value;  // of a linear 0 -> 1 tween after `frames` steps of 1/60 s
    bool active;
};

// Take off the delay, then find the pass: 105 frames are 1.75 s, less 0.5 s leaves 1.25 s, a
// quarter into the second pass. Yoyo runs odd-numbered passes forward and even ones back, so 75
// frames give 0.75, two loops end on 0 and three on 1. After 675 frames the twelfth pass is a
// quarter done going back, again 0.75. Without a duration, even endless loops end on the first
// step.
const TimelineCase TIMELINES[] = {
    {0, 1, 1, LoopType::Restart, 59, 59.0f / 60, true}, {0, 1, 1, LoopType::Restart, 60, 1, false},
    {0, 0, 1, LoopType::Restart, 1, 1, false},  // no duration: done on the first step
    {0, 0, -1, LoopType::Restart, 1, 1, false},         {0.5f, 1, 1, LoopType::Restart, 30, 0, true},
    {0.5f, 1, 1, LoopType::Restart, 60, 0.5f, true},    {0.5f, 1, 1, LoopType::Restart, 90, 1, false},
    {0.5f, 0, 1, LoopType::Restart, 29, 0, true},       {0.5f, 0, 1, LoopType::Restart, 30, 1, false},
    {0, 1, 2, LoopType::Restart, 75, 0.25f, true},      {0, 1, 2, LoopType::Restart, 120, 1, false},
    {0, 1, 2, LoopType::Yoyo, 75, 0.75f, true},         {0, 1, 2, LoopType::Yoyo, 120, 0, false},
    {0, 1, 3, LoopType::Yoyo, 150, 0.5f, true},         {0, 1, 3, LoopType::Yoyo, 180, 1, false},
    {0.5f, 1, 2, LoopType::Restart, 105, 0.25f, true},  // the delay comes once, before the first pass
    {0, 1, -1, LoopType::Restart, 615, 0.25f, true},    {0, 1, -1, LoopType::Yoyo, 675, 0.75f, true},
};

TEST_F(TweenTest, DelayDurationAndLoopsShapeTheTimeline) {
    for (const TimelineCase& c : TIMELINES) {
        Probe p;
        TweenHandle h = p.Start(1, c.duration).SetDelay(c.delay).SetLoops(c.loops, c.type);
        Frames(c.frames);
        std::string label = "delay " + std::to_string(c.delay) + " duration " + std::to_string(c.duration) +
                            " loops " + std::to_string(c.loops) + " frames " + std::to_string(c.frames);
        // A running value carries rounding from the summed steps, but an ended one must be exact.
        if (c.active)
            EXPECT_NEAR(p.value, c.value, 1e-4) << label;
        else
            EXPECT_EQ(p.value, c.value) << label;
        EXPECT_EQ(h.IsActive(), c.active) << label;
        EXPECT_EQ(p.completes, c.active ? 0 : 1) << label;
        // Endless and unfinished rows would otherwise keep writing to a probe that dies with this
        // iteration.
        h.Kill();
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Probe p;
    p.Start(1, 1).SetDelay(0.5f);
    Frames(15);
    // The delay ends on frame 30 and the next 30 frames cover half the way from 0.5 to 1, giving
    // 0.75. A start value read at creation would give 0.5.
    p.value = 0.5f;  // moved by someone else while the tween waits
    Frames(45);
    EXPECT_NEAR(p.value, 0.75f, 1e-4);
}

TEST_F(TweenTest, UnscaledTweenRunsOnRealTimeWhileScaledOneFollowsTimeScale) {
    struct Case {
        float timeScale;
        float scaled;
    };
    for (Case c : {Case{0, 0}, Case{0.1f, 0.1f}, Case{0.5f, 0.5f}}) {
        Time::SetTimeScale(c.timeScale);
        Probe scaled, unscaled;
        TweenHandle running = scaled.Start(1, 1);
        unscaled.Start(1, 1).SetUpdate(true);
        // Sixty frames are one real second, so the scaled tween advances by exactly the time
        // scale, for instance to 0.1, while the unscaled one finishes.
        Frames(60);
        EXPECT_NEAR(scaled.value, c.scaled, 1e-4) << "time scale " << c.timeScale;
        EXPECT_EQ(unscaled.value, 1) << "time scale " << c.timeScale;
        EXPECT_EQ(unscaled.completes, 1);
        // Only the scaled tween is still alive here, and its probe is about to go out of scope.
        running.Kill();
    }
}

struct EndCase {
    const char* name;
    int loops;
    // Called twice in the test, first on a live tween and then on the ended one.
    std::function<void(TweenHandle&)> end;
    float value;
    int completes;
};

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    // The endless row is stopped after 90 frames, half way through its second pass. Complete takes
    // it to the end value rather than waiting for a last pass that would never come.
    const EndCase cases[] = {
        {"Kill", 1, [](TweenHandle& h) { h.Kill(); }, 0.5f, 0},
        {"Kill(true)", 1, [](TweenHandle& h) { h.Kill(true); }, 1, 1},
        {"Complete", 1, [](TweenHandle& h) { h.Complete(); }, 1, 1},
        {"Complete endless", -1, [](TweenHandle& h) { h.Complete(); }, 1, 1},
    };
    for (const EndCase& c : cases) {
        Probe p;
        TweenHandle h = p.Start(1, 1).SetLoops(c.loops);
        Frames(c.loops < 0 ? 90 : 30);
        c.end(h);
        EXPECT_NEAR(p.value, c.value, 1e-4) << c.name;
        EXPECT_EQ(p.completes, c.completes) << c.name;
        EXPECT_EQ(p.kills, 1) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
        float held = p.value;
        c.end(h);  // a dead handle's calls are no-ops
        // The setters can still be chained on an ended tween. If the new OnComplete were ever
        // attached and fired, the added 100 would show up in the count.
        h.SetEase(Ease::OutBack).SetLoops(3).OnComplete([&p] { p.completes += 100; }).Play();
        Frames(60);
        EXPECT_EQ(p.value, held) << c.name;
        EXPECT_EQ(p.completes, c.completes) << c.name;
        EXPECT_EQ(p.kills, 1) << c.name;
    }
}

TEST_F(TweenTest, PauseFreezesTheTweenAndItsDelayUntilPlay) {
    Probe p;
    // The delay lasts 15 frames, of which 5 pass before the pause. The 40 frames after Play hold
    // the other 10 and then 30 of movement, hence 0.5. Another 30 finish the tween, and the paused
    // frames count for nothing.
    TweenHandle h = p.Start(1, 1).SetDelay(0.25f);
    Frames(5);
    h.Pause();
    Frames(60);
    EXPECT_EQ(p.value, 0) << "still waiting out its delay";
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Frames(40);
    EXPECT_NEAR(p.value, 0.5f, 1e-4);
    h.Pause();
    Frames(60);
    EXPECT_NEAR(p.value, 0.5f, 1e-4);
    h.Play();
    Frames(30);
    EXPECT_EQ(p.value, 1);
    EXPECT_EQ(p.completes, 1);
}

using Kind = GameObject::TransformKind;

// The cast is unchecked, so the object must have been created with Kind::Rect.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

struct HelperCase {
    const char* name;
    Kind kind;
    std::function<TweenHandle(GameObject&)> start;  // sets the `from` value, then starts the helper
    // Packs whatever the helper animates into a Vector3, so one distance check serves positions,
    // scales, an angle and colour channels alike.
    std::function<Vector3(GameObject&)> read;
    Vector3 from;
    Vector3 to;
};

// Each target sits under a moved and turned parent, so world and local values differ.
TEST_F(TweenTest, HelpersMoveTheirTargetFromWhereItStandsToTheEndValue) {
    Color tint{0.2f, 0.4f, 0.6f, 1};
    const HelperCase cases[] = {
        {"Move",
         Kind::World,
         [](GameObject& go) {
             go.transform().SetPosition({12, 2, 0});
             return Tween::Move(go.transform(), {20, 6, 0}, 1);
         },
         [](GameObject& go) { return go.transform().position(); },
         {12, 2, 0},
         {20, 6, 0}},
        {"LocalMove",
         Kind::World,
         [](GameObject& go) {
             go.transform().SetLocalPosition({1, 1, 0});
             return Tween::LocalMove(go.transform(), {3, -1, 0}, 1);
         },
         [](GameObject& go) { return go.transform().localPosition(); },
         {1, 1, 0},
         {3, -1, 0}},
        {"AnchorMove",
         Kind::Rect,
         [](GameObject& go) {
             Rect(go).SetAnchoredPosition({0, 100});
             return Tween::AnchorMove(Rect(go), {40, 0}, 1);
         },
         [](GameObject& go) { return Vector3(Rect(go).anchoredPosition()); },
         {0, 100, 0},
         {40, 0, 0}},
        {"Scale",
         Kind::World,
         [](GameObject& go) {
             go.transform().SetLocalScale({1, -1, 1});
             return Tween::Scale(go.transform(), {3, -3, 1}, 1);
         },
         [](GameObject& go) { return go.transform().localScale(); },
         {1, -1, 1},
         {3, -3, 1}},
        {"Scale uniform",
         Kind::World,
         [](GameObject& go) { return Tween::Scale(go.transform(), 0.0f, 1); },
         [](GameObject& go) { return go.transform().localScale(); },
         {1, 1, 1},
         {0, 0, 0}},
        {"Rotate",
         Kind::World,
         [](GameObject& go) {
             go.transform().SetRotation(30);
             // The angle is interpolated as a plain number: half way from 30 to 390 is 210, a full
             // turn overall. Taking the shortest way round would give no movement, as both angles
             // point the same way.
             return Tween::Rotate(go.transform(), 390, 1);
         },
         [](GameObject& go) {
             return Vector3{go.transform().rotation(), 0, 0};
         },
         {30, 0, 0},
         {390, 0, 0}},
        {"Fade colour",
         Kind::World,
         [&tint](GameObject&) {
             return Tween::Fade([&tint] { return tint; }, [&tint](Color c) { tint = c; }, 0, 1);
         },
         [&tint](GameObject&) {
             // Red and blue are read along with alpha to show that a colour fade leaves the tint
             // alone.
             return Vector3{tint.r, tint.b, tint.a};
         },
         {0.2f, 0.6f, 1},
         {0.2f, 0.6f, 0}},
    };
    for (const HelperCase& c : cases) {
        GameObject& parent = scene().CreateGameObject("parent", c.kind);
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetRotation(10);
        GameObject& go = scene().CreateGameObject(c.name, c.kind);
        // Parented before the start callback runs, so the start value is set, and the tween
        // begins, in the parent's moved and turned space.
        go.transform().SetParent(&parent.transform(), false);
        c.start(go).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_LT(Vector3::Distance(c.read(go), Vector3::Lerp(c.from, c.to, 0.5f)), 1e-3f) << c.name;
        Frames(30);
        EXPECT_LT(Vector3::Distance(c.read(go), c.to), 1e-4f) << c.name;
        EXPECT_EQ(eng->tweens.activeCount(), 0) << c.name;
        // Destruction takes effect at the end of a frame, so one more frame clears the parent and
        // its child before the next case.
        Destroy(parent);
        Frames(1);
    }
}

TEST_F(TweenTest, FadeAndFillHoldTheirValueInTheUnitRangeWhileTheEaseOvershoots) {
    struct Case {
        const char* name;
        std::function<TweenHandle(float&)> start;
        float from;
        float to;
        Ease ease;
    };
    // The returned lambda refers to the caller's float, not to this parameter, so it stays valid
    // after the call as long as that float lives.
    auto getter = [](float& v) { return [&v] { return v; }; };
    auto setter = [](float& v) { return [&v](float x) { v = x; }; };
    // The eases leave the range at different ends. OutBack peaks near 1.088, beyond full.
    // OutElastic passes its target, which on a fade to 0 means going negative. InBack first moves
    // backwards, to about -0.088 at half time, which lifts a fade from 1 to about 1.088.
    const Case cases[] = {
        {"Fill", [&](float& v) { return Tween::Fill(getter(v), setter(v), 1, 1); }, 0, 1, Ease::OutBack},
        {"Fade", [&](float& v) { return Tween::Fade(getter(v), setter(v), 0, 1); }, 1, 0, Ease::OutElastic},
        {"Fade from full", [&](float& v) { return Tween::Fade(getter(v), setter(v), 0, 1); }, 1, 0,
         Ease::InBack},
    };
    for (const Case& c : cases) {
        float value = c.from;
        float low = value, high = value;
        float rawLow = value, rawHigh = value;
        float raw = c.from;  // the same ease without the clamp, to show that it does overshoot
        // OnUpdate runs after the setter, so the extremes include each new value.
        c.start(value).SetEase(c.ease).OnUpdate([&] {
            low = std::min(low, value);
            high = std::max(high, value);
        });
        Tween::To(getter(raw), setter(raw), c.to, 1).SetEase(c.ease).OnUpdate([&] {
            rawLow = std::min(rawLow, raw);
            rawHigh = std::max(rawHigh, raw);
        });
        Frames(60);
        // Without a real overshoot in the raw tween, the two range checks below would prove
        // nothing.
        EXPECT_TRUE(rawLow < 0 || rawHigh > 1) << c.name;
        EXPECT_GE(low, 0) << c.name;
        EXPECT_LE(high, 1) << c.name;
        EXPECT_EQ(value, c.to) << c.name;
    }
}

TEST_F(TweenTest, AnEmptyGetterOrSetterStartsNothing) {
    float v = 0;
    // The null argument becomes an empty std::function. The call still returns a handle that
    // accepts further calls, but no tween stands behind it, so the OnComplete added below must not
    // set v to 7.
    TweenHandle noGetter = Tween::To(
        nullptr, [&v](float x) { v = x; }, 1.0f, 1);
    TweenHandle noSetter = Tween::Fade(std::function<Color()>([] { return Color{}; }), nullptr, 0, 1);
    noGetter.SetEase(Ease::OutBack).OnComplete([&v] { v = 7; });
    Frames(60);
    EXPECT_FALSE(noGetter.IsActive());
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_EQ(v, 0);
    EXPECT_EQ(eng->tweens.activeCount(), 0);
}

}  // namespace
