/*
 * Checks how an on-screen stick turns raw input and pointer positions into a direction inside the
 * unit circle. The fixture builds a stick with a child knob. Tests push it either directly through
 * SetInput or through a press, drag and release, then read the direction and the knob's position.
 * A drag counts only after a press, and both a release and switching the object off centre the
 * stick.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class JoystickTest : public test::EngineTest {
protected:
    // A 200 x 100 stick (rim radius 50) with a knob.
    JoystickTest() {
        GameObject& go = scene().CreateGameObject("joystick", GameObject::TransformKind::Rect);
        auto& rect = static_cast<RectTransform&>(go.transform());
        // Half the height, 50, is the full push that the pointer tests count on: a press 25 units
        // to the right reads as 25 / 50 = 0.5.
        rect.SetSizeDelta({200, 100});
        GameObject& knob = scene().CreateGameObject("handle", GameObject::TransformKind::Rect);
        knob.transform().SetParent(&go.transform());
        stick = &go.AddComponent<Joystick>();
        stick->handle = static_cast<RectTransform*>(&knob.transform());
    }
    Joystick* stick = nullptr;
};

struct PushCase {
    float x, y;
    Vector2 expected;
};

class JoystickClampTest : public JoystickTest, public testing::WithParamInterface<PushCase> {};

TEST_P(JoystickClampTest, ValueStaysInTheUnitCircle) {
    const PushCase& c = GetParam();
    stick->SetInput(c.x, c.y);
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-5);
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-5);
    EXPECT_LE(stick->Direction().magnitude(), 1 + 1e-6f);
}

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// {3, 4} has length 5, so it shrinks to {3/5, 4/5} and keeps its direction. One NaN or infinite
// component zeroes both axes, even when the other is a valid 1.
INSTANTIATE_TEST_SUITE_P(Pushes, JoystickClampTest,
                         testing::Values(PushCase{0.3f, -0.4f, {0.3f, -0.4f}}, PushCase{1, 0, {1, 0}},
                                         PushCase{3, 4, {0.6f, 0.8f}},
                                         PushCase{-1, -1, {-0.70710678f, -0.70710678f}},
                                         PushCase{NOT_A_NUMBER, 1, {0, 0}}, PushCase{INF, 0, {0, 0}},
                                         PushCase{0, 0, {0, 0}}));

TEST_F(JoystickTest, DeadZoneSwallowsSmallPushes) {
    stick->deadZone = 0.2f;
    // The length of (0.1, 0.1) is about 0.14, inside the 0.2 dead zone. A push of 0.3 lies outside
    // it and comes through unscaled.
    stick->SetInput(0.1f, 0.1f);
    EXPECT_EQ(stick->Direction(), Vector2{});
    stick->SetInput(0.3f, 0);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.3f);
}

TEST_F(JoystickTest, PointerDragPushesByTheRimAndReleaseCentres) {
    stick->PointerDrag({25, 0});
    EXPECT_EQ(stick->Direction(), Vector2{}) << "no drag without a press";
    stick->PointerDown({25, 0});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_EQ(stick->handle->anchoredPosition(), (Vector2{25, 0}));
    // The pointer may leave the rim: the value stops at -1 and the knob at 50 units.
    stick->PointerDrag({0, -500});
    EXPECT_FLOAT_EQ(stick->Vertical(), -1);
    EXPECT_EQ(stick->handle->anchoredPosition(), (Vector2{0, -50}));
    stick->PointerUp();
    EXPECT_EQ(stick->Direction(), Vector2{});
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2{});
}

TEST_F(JoystickTest, SwitchingOffReleasesTheStick) {
    stick->PointerDown({-50, 0});
    EXPECT_FLOAT_EQ(stick->Horizontal(), -1);
    stick->gameObject().SetActive(false);
    EXPECT_FALSE(stick->isDragging());
    EXPECT_EQ(stick->Direction(), Vector2{});
}

}  // namespace
