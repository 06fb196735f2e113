/*
 * Runs skeleton components through engine frames and checks when they build themselves and which
 * clock moves them. A component needs its data asset first; it then builds when it wakes, or later
 * on first access if the data came late. From there each frame advances the animation state, poses
 * the bones and refreshes the world transforms. The tests read the result through the component's
 * state and skeleton.
 */
#include "engine/skeleton/skeleton_component.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/test_skeleton_data.h"
#include "support/engine_fixture.h"

using namespace engine;
using test::TestSkeleton;

namespace {

enum class Kind { World, Ui, UiUnscaled };

// The expected time is 30/60 s times both scales, except that the game's scale drops out on real
// time. With both scales at 0.5, the unscaled graphic plays 0.5 * 0.5 = 0.25 s, where game time
// would give 0.125 s.
struct ClockCase {
    const char* label;
    Kind kind;
    float gameTimeScale;
    float componentTimeScale;
    float expectedSeconds;  // played after 30 frames of 1/60 s
};

class SkeletonClockTest : public test::EngineTest, public testing::WithParamInterface<ClockCase> {
protected:
    SkeletonComponent& Add(Kind kind) {
        if (kind == Kind::World)
            return Setup(scene().CreateGameObject("fish").AddComponent<SkeletonAnimation>());
        GameObject& go = scene().CreateGameObject("preview", GameObject::TransformKind::Rect);
        ConstructionScope scope(scene());  // fields are set before the graphic wakes, as a template does
        SkeletonGraphic& graphic = go.AddComponent<SkeletonGraphic>();
        graphic.unscaledTime = kind == Kind::UiUnscaled;
        // Setup runs before the scope is destroyed, so the graphic already has its data and
        // starting animation when it wakes.
        return Setup(graphic);
    }

    template <class T>
    T& Setup(T& c) {
        c.skeletonDataAsset = TestSkeleton::Make();
        c.startingAnimation = "idle";
        c.loop = true;
        return c;
    }
};

TEST_P(SkeletonClockTest, AdvancesOnItsClockTimesItsTimeScale) {
    const ClockCase& c = GetParam();
    SkeletonComponent& skeleton = Add(c.kind);
    skeleton.timeScale = c.componentTimeScale;
    Time::SetTimeScale(c.gameTimeScale);
    Frames(30);
    // This is the first access to the state, after all 30 frames. The full time is expected, so
    // the component must have built itself by the first of them.
    TrackEntry* entry = skeleton.animationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "idle");
    EXPECT_NEAR(entry->trackTime, c.expectedSeconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Skeleton, SkeletonClockTest,
    testing::Values(ClockCase{"world", Kind::World, 1, 1, 0.5f},
                    ClockCase{"world_slowed_with_the_game", Kind::World, 0.1f, 1, 0.05f},
                    ClockCase{"world_stands_still_when_paused", Kind::World, 0, 1, 0},
                    ClockCase{"world_own_speed", Kind::World, 1, 2, 1},
                    ClockCase{"ui_follows_game_time", Kind::Ui, 0, 1, 0},
                    ClockCase{"ui_on_real_time_ignores_pause", Kind::UiUnscaled, 0, 1, 0.5f},
                    ClockCase{"ui_on_real_time_own_speed", Kind::UiUnscaled, 0.5f, 0.5f, 0.25f}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.label); });

class SkeletonComponentTest : public test::EngineTest {};

TEST_F(SkeletonComponentTest, WakesWithItsInitialSkinAndStartingPose) {
    GameObject& go = scene().CreateGameObject("fish");
    // Held by pointer so that the delete below can end the scope in mid-test; ending it is what
    // wakes the component.
    ConstructionScope* scope = new ConstructionScope(scene());
    SkeletonAnimation& anim = go.AddComponent<SkeletonAnimation>();
    anim.skeletonDataAsset = TestSkeleton::Make();
    anim.initialSkinName = "7";
    anim.startingAnimation = "swim";
    EXPECT_FALSE(anim.valid()) << "not built before it wakes";
    delete scope;
    ASSERT_TRUE(anim.valid());
    const auto* body = anim.skeleton()->FindSlot("body")->attachment()->As<RegionAttachment>();
    EXPECT_EQ(body->path, "fish-7-body");
    EXPECT_FALSE(anim.animationState()->GetCurrent(0)->loop);
    // The hand is 5 units along an arm that points up and is doubled, so it is 2 * 5 = 10 units
    // high.
    EXPECT_NEAR(anim.skeleton()->FindBone("hand")->worldY(), 10, 1e-4) << "world transforms ready at once";
}

TEST_F(SkeletonComponentTest, WithoutDataItWaitsAndBuildsOnFirstAccessOnceGiven) {
    SkeletonAnimation& anim = scene().CreateGameObject("fish").AddComponent<SkeletonAnimation>();
    Frames(2);
    EXPECT_FALSE(anim.valid());
    EXPECT_EQ(anim.skeleton(), nullptr);
    EXPECT_EQ(anim.animationState(), nullptr);
    anim.skeletonDataAsset = TestSkeleton::Make();
    // This call does the building: no frame runs between assigning the data and reading the
    // skeleton.
    ASSERT_NE(anim.skeleton(), nullptr);
    EXPECT_TRUE(anim.valid());
    anim.animationState()->SetAnimation(0, "swim", false);
    Frames(30);
    // Update poses the bones and LateUpdate refreshes the world transforms within the same frame.
    EXPECT_NEAR(anim.skeleton()->FindBone("arm")->WorldRotationX(), 90 + 45, 0.5f);
}

TEST_F(SkeletonComponentTest, CompletionCallbackFromAComponentMayChainTheNextClip) {
    SkeletonAnimation& anim = scene().CreateGameObject("key").AddComponent<SkeletonAnimation>();
    anim.skeletonDataAsset = TestSkeleton::Make();
    AnimationState* state = anim.animationState();
    std::vector<std::string> ended;
    Connection c = state->Complete.Add([&](TrackEntry& e) {
        ended.push_back(e.animationName());
        // Replaces the entry on track 0 while that entry's own completion is being reported, which
        // the state has to survive.
        if (e.animationName() == "die") state->SetAnimation(0, "swim", false);
    });
    state->SetAnimation(0, "die", false);
    // 100 frames are about 1.67 s, a little more than the 1.5 s both clips need. Neither loops, so
    // each is reported once.
    Frames(100);  // 0.5 s of "die", then 1 s of "swim"
    EXPECT_EQ(ended, (std::vector<std::string>{"die", "swim"}));
}

}  // namespace
