/*
 * Checks what a Ref yields while its object lives and after it is gone. The fixture puts a
 * component on a scene object, points a Ref at it and takes the target away in a chosen manner;
 * the parameterised tests then repeat the same check for each manner. Builds without NDEBUG also
 * check that dereferencing such a Ref aborts.
 */
#include "engine/object/ref.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class Target : public Component {
public:
    int value = 7;
};

// The ways a Ref is left with no object behind it.
enum class Loss { NeverSet, Reset, ComponentDestroyed, ObjectDestroyed, ParentDestroyed };

class RefTest : public test::EngineTest {
protected:
    Target& NewTarget(Transform* parent = nullptr) {
        GameObject& go = scene().CreateGameObject("target");
        if (parent) go.transform().SetParent(parent, false);
        return go.AddComponent<Target>();
    }

    // A Ref that once had (or never had) a target and has none now; destruction lands at the frame's end.
    Ref<Target> Lost(Loss loss) {
        if (loss == Loss::NeverSet) return {};
        GameObject& parent = scene().CreateGameObject("parent");
        // The target hangs under a parent in each of these cases, so destroying the parent has to
        // reach it through the hierarchy.
        Target& target = NewTarget(&parent.transform());
        Ref<Target> ref(target);
        if (loss == Loss::Reset) ref.reset();
        if (loss == Loss::ComponentDestroyed) Destroy(target);
        if (loss == Loss::ObjectDestroyed) Destroy(target.gameObject());
        if (loss == Loss::ParentDestroyed) Destroy(parent);
        // Without this frame the three Destroy cases would hand back a Ref whose target is still
        // there.
        Frames(1);
        return ref;
    }
};

TEST_F(RefTest, ALiveRefReachesItsObject) {
    Target& target = NewTarget();
    Ref<Target> ref(target);
    Frames(1);
    EXPECT_EQ(ref->value, 7);
    EXPECT_EQ(&*ref, &target);
}

class LostRefTest : public RefTest, public testing::WithParamInterface<Loss> {};

TEST_P(LostRefTest, ReadsAsNullWhenChecked) {
    Ref<Target> ref = Lost(GetParam());
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

const auto LOSSES = testing::Values(Loss::NeverSet, Loss::Reset, Loss::ComponentDestroyed,
                                    Loss::ObjectDestroyed, Loss::ParentDestroyed);
INSTANTIATE_TEST_SUITE_P(Losses, LostRefTest, LOSSES);

#ifndef NDEBUG
using LostRefDeathTest = LostRefTest;

// EXPECT_DEATH runs its statement in a child process, so the first abort leaves this process and
// its Ref intact for trying the second operator.
TEST_P(LostRefDeathTest, GoingThroughItStopsWithAClearMessage) {
    Ref<Target> ref = Lost(GetParam());
    constexpr const char* MESSAGE = "a Ref to a destroyed or unset object was dereferenced";
    EXPECT_DEATH(ref->value = 1, MESSAGE);
    EXPECT_DEATH((*ref).value = 1, MESSAGE);
}

INSTANTIATE_TEST_SUITE_P(Losses, LostRefDeathTest, LOSSES);
#endif

}  // namespace
