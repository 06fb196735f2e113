/*
 * Plays keyframed clips on scene objects and checks the pose, the clip time and the stop reports.
 * Play poses the target at the clip's start, and each frame then moves the time on and writes the
 * curves to the object or a named child. A clip that plays once ends and reports by itself, a
 * looping one runs until Stop, and replacing a clip reports nothing. Frame counts assume 60 frames
 * a second.
 */
#include "engine/render/clip_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class ClipAnimationTest : public test::EngineTest {
protected:
    // An object with a "blood" child carrying a sprite, and an animation that does not start by itself.
    ClipAnimation& MakeAnimated() {
        GameObject& go = scene().CreateGameObject("shuriken");
        // The name must match the one given to the clip's curves and to Find.
        GameObject& blood = scene().CreateGameObject("blood");
        blood.transform().SetParent(&go.transform());
        blood.AddComponent<SpriteRenderer>();
        auto& anim = go.AddComponent<ClipAnimation>();
        anim.playAutomatically = false;
        anim.AddClip(
            AnimationClip("spin", 1, AnimationClip::WrapMode::Loop).LocalRotation({{0, 0}, {1, 360}}));
        // The scale grows evenly over half a second, while the colour turns from white to red in
        // the first half and fades out in the second.
        anim.AddClip(
            AnimationClip("blood", 0.5f)
                .LocalScale({{0, {1, 1, 1}}, {0.5f, {3, 3, 1}}}, "blood")
                .SpriteColor({{0, Color::white()}, {0.25f, Color{1, 0, 0, 1}}, {0.5f, Color{1, 0, 0, 0}}},
                             "blood"));
        stopWatch = anim.stoppedEvent.Add([this](const std::string& name) { stopped.push_back(name); });
        return anim;
    }
    Transform& Blood(ClipAnimation& anim) { return *anim.transform().Find("blood"); }

    std::vector<std::string> stopped;
    // Holds the connection beyond MakeAnimated, whose locals end when it returns.
    Connection stopWatch;
};

TEST_F(ClipAnimationTest, OnceClipPosesItsCurvesAndReportsItsEndOnce) {
    ClipAnimation& anim = MakeAnimated();
    ASSERT_TRUE(anim.Play("blood"));
    EXPECT_EQ(Blood(anim).localScale(), (Vector3{1, 1, 1})) << "posed at its start at once";
    // A quarter second is half of the clip: the scale is 1 + 2 * 0.5 = 2, and the colour stands on
    // its red key.
    Frames(15);
    EXPECT_NEAR(Blood(anim).localScale().x, 2, 1e-3);
    auto* sprite = Blood(anim).GetComponent<SpriteRenderer>();
    EXPECT_NEAR(sprite->color.g, 0, 1e-3);
    EXPECT_NEAR(sprite->color.a, 1, 1e-3);
    // Now at 35 frames, about 0.58 seconds, so the last step overshoots the end at 0.5.
    Frames(20);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(stopped, std::vector<std::string>{"blood"});
    EXPECT_EQ(Blood(anim).localScale(), (Vector3{3, 3, 1})) << "ends exactly on its last pose";
    EXPECT_EQ(sprite->color.a, 0);
    Frames(30);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(ClipAnimationTest, LoopClipWrapsUntilStoppedAndKeepsItsPose) {
    ClipAnimation& anim = MakeAnimated();
    anim.clip = "spin";
    ASSERT_TRUE(anim.Play());
    Frames(150);  // two and a half turns
    EXPECT_TRUE(anim.IsPlaying("spin"));
    // The time wraps at the clip's length instead of adding up: 2.5 seconds read as 0.5, half a
    // turn.
    EXPECT_NEAR(anim.time(), 0.5f, 1e-3);
    EXPECT_NEAR(anim.transform().localRotation(), 180, 0.1);
    EXPECT_TRUE(stopped.empty());
    // Stopping by hand reports the clip as well.
    anim.Stop();
    EXPECT_EQ(stopped, std::vector<std::string>{"spin"});
    float held = anim.transform().localRotation();
    Frames(10);
    EXPECT_EQ(anim.transform().localRotation(), held);
}

TEST_F(ClipAnimationTest, PlayingAnotherClipReplacesWithoutAReport) {
    ClipAnimation& anim = MakeAnimated();
    anim.Play("spin");
    Frames(5);
    anim.Play("blood");
    EXPECT_TRUE(anim.IsPlaying("blood"));
    EXPECT_TRUE(stopped.empty());
    EXPECT_FALSE(anim.Play("missing"));
    EXPECT_TRUE(anim.IsPlaying("blood")) << "a missing clip leaves the playing one alone";
}

TEST_F(ClipAnimationTest, PlaysByItselfWhenSwitchedOn) {
    GameObject& go = scene().CreateGameObject("banner");
    ClipAnimation* anim = nullptr;
    {
        // The clip is added before the scope closes, so it is there to start by itself afterwards.
        // No clip name is set, yet the only clip added is the one that plays.
        ConstructionScope scope(scene());
        anim = &go.AddComponent<ClipAnimation>();
        anim->AddClip(AnimationClip("pop", 0.2f).LocalScale({{0, {0, 0, 1}}, {0.2f, {1, 1, 1}}}));
    }
    EXPECT_TRUE(anim->IsPlaying("pop"));
    // A third of a second outlasts the 0.2 second clip, so a scale of 0 below can come only from a
    // new start.
    Frames(20);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("pop")) << "each activation plays it again";
    EXPECT_EQ(go.transform().localScale(), (Vector3{0, 0, 1}));
}

TEST_F(ClipAnimationTest, UnscaledClipRunsWhileTheGameIsFrozen) {
    ClipAnimation& anim = MakeAnimated();
    anim.useUnscaledTime = true;
    anim.Play("spin");
    Time::SetTimeScale(0);
    // A quarter second of real frame time turns the object 360 / 4 = 90 degrees; scaled time would
    // leave it at 0.
    Frames(15);
    EXPECT_NEAR(anim.transform().localRotation(), 90, 0.1);
}

}  // namespace
