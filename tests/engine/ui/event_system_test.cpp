#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// The headless screen is 960 x 540 pixels here, so one pixel is two canvas units. A 200 x 200 stick sits
// centred at canvas (300, 300) and a 100 x 100 boost button at (1500, 300).
class EventSystemTest : public test::EngineTest {
protected:
    EventSystemTest() {
        auto screen = std::make_unique<HeadlessPlatform>();
        screen->SetScreenSize(960, 540);
        Platform::Install(std::move(screen));
        canvasRoot = &scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvasRoot->AddComponent<Canvas>();
        stick = &Control(*canvasRoot, {300, 300}, {200, 200}).AddComponent<Joystick>();
        button = &Control(*canvasRoot, {1500, 300}, {100, 100}).AddComponent<PressButton>();
    }
    ~EventSystemTest() override { Platform::Reset(); }

    GameObject& Control(GameObject& parent, Vector2 centre, Vector2 size) {
        GameObject& go = scene().CreateGameObject("control", GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent.transform(), false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return go;
    }
    // Screen pixels of a canvas point.
    static Vector2 Pixel(Vector2 canvasPoint) { return canvasPoint * 0.5f; }

    EventSystem events;
    GameObject* canvasRoot = nullptr;
    Joystick* stick = nullptr;
    PressButton* button = nullptr;
};

TEST_F(EventSystemTest, AFingerOnTheStickSteersItUntilItLifts) {
    ASSERT_TRUE(events.PointerDown(3, Pixel({350, 300})));
    EXPECT_TRUE(stick->isDragging());
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4);
    events.PointerMove(3, Pixel({300, 100}));  // far outside the stick: still its finger, cut to the rim
    EXPECT_NEAR(stick->Vertical(), -1, 1e-4);
    events.PointerUp(3);
    EXPECT_FALSE(stick->isDragging());
    EXPECT_EQ(stick->Direction(), Vector2{});
}

TEST_F(EventSystemTest, AButtonIsHeldByItsPointerOnly) {
    int presses = 0, releases = 0;
    Subscriptions subscriptions;
    subscriptions.Add(button->pressedEvent, [&] { ++presses; });
    subscriptions.Add(button->releasedEvent, [&] { ++releases; });
    EXPECT_TRUE(events.PointerDown(EventSystem::MOUSE_POINTER, Pixel({1520, 280})));
    events.PointerUp(7);  // another finger
    EXPECT_TRUE(button->isPressed());
    events.PointerUp(EventSystem::MOUSE_POINTER);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// Nothing under the press: not taken. A locked control stops the press without holding it; a hidden one
// is not there at all.
TEST_F(EventSystemTest, PressesOutsideEveryControlOrOnALockedOneHoldNothing) {
    EXPECT_FALSE(events.PointerDown(1, Pixel({900, 900})));
    button->interactable = false;
    EXPECT_TRUE(events.PointerDown(2, Pixel({1500, 300})));
    EXPECT_FALSE(button->isPressed());
    stick->gameObject().SetActive(false);
    EXPECT_FALSE(events.PointerDown(3, Pixel({300, 300})));
    EXPECT_FALSE(events.IsHeld(1) || events.IsHeld(2) || events.IsHeld(3));
}

// A popup's dimmer over the whole screen keeps every press off the match's controls, unless it is not a
// raycast target; a press on a control's picture goes to the control it belongs to.
TEST_F(EventSystemTest, PicturesStopPressesAndPassThemToTheirControl) {
    GameObject& popup = scene().CreateGameObject("Popup", GameObject::TransformKind::Rect);
    popup.AddComponent<Canvas>().sortingOrder = 10;
    Image& dimmer = Control(popup, {960, 540}, {1920, 1080}).AddComponent<Image>();
    EXPECT_TRUE(events.PointerDown(1, Pixel({300, 300})));
    EXPECT_FALSE(stick->isDragging()) << "the dimmer took the press";
    events.PointerUp(1);
    dimmer.raycastTarget = false;
    events.PointerDown(1, Pixel({300, 300}));
    EXPECT_TRUE(stick->isDragging()) << "a picture that is no raycast target lets presses through";
    events.PointerUp(1);
    dimmer.raycastTarget = true;
    GameObject& knob = Control(dimmer.gameObject(), {960, 540}, {100, 100});
    knob.AddComponent<Image>();
    PressButton& owner = dimmer.gameObject().AddComponent<PressButton>();
    events.PointerDown(2, Pixel({960, 540}));
    EXPECT_TRUE(owner.isPressed()) << "the picture's parent control takes the press";
}

// A Button clicks when the pointer that pressed it lifts over it; sliding off first cancels the click.
TEST_F(EventSystemTest, AButtonClicksOnReleaseOverIt) {
    Button& ok = Control(*canvasRoot, {960, 540}, {200, 100}).AddComponent<Button>();
    int clicks = 0;
    Subscriptions subscriptions;
    subscriptions.Add(ok.onClick, [&] { ++clicks; });
    events.PointerDown(1, Pixel({960, 540}));
    EXPECT_TRUE(ok.isPressed());
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    events.PointerMove(1, Pixel({1000, 560}));
    events.PointerUp(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ok.isPressed());
    events.PointerDown(2, Pixel({960, 540}));
    events.PointerMove(2, Pixel({960, 900}));
    events.PointerUp(2);
    EXPECT_EQ(clicks, 1) << "released off the button";
    ok.interactable = false;
    events.PointerDown(3, Pixel({960, 540}));
    events.PointerUp(3);
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(EventSystemTest, TheTopmostControlTakesThePress) {
    GameObject& overlay = scene().CreateGameObject("Overlay", GameObject::TransformKind::Rect);
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    auto& cover = Control(overlay, {300, 300}, {400, 400}).AddComponent<PressButton>();
    // A later sibling on the first canvas, drawn over the stick, yet under the overlay canvas.
    auto& later = Control(*canvasRoot, {300, 300}, {50, 50}).AddComponent<PressButton>();
    events.PointerDown(1, Pixel({300, 300}));
    EXPECT_TRUE(cover.isPressed());
    EXPECT_FALSE(later.isPressed());
    EXPECT_FALSE(stick->isDragging());
    overlay.SetActive(false);
    events.PointerDown(2, Pixel({300, 300}));
    EXPECT_TRUE(later.isPressed());
}

TEST_F(EventSystemTest, KeyboardSteeringMovesOnlyAFreeStick) {
    events.SetStickInput({1, 0});
    EXPECT_EQ(stick->Direction(), (Vector2{1, 0}));
    events.PointerDown(1, Pixel({300, 350}));
    events.SetStickInput({0, 0});
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4) << "the finger holds the stick";
    events.ReleaseAll();
    EXPECT_EQ(stick->Direction(), Vector2{});
    stick->SetInput(0.3f, 0);  // a script steering; the keys, unchanged, leave it be
    events.SetStickInput({0, 0});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.3f);
}

TEST_F(EventSystemTest, ADestroyedControlIsForgottenSafely) {
    events.PointerDown(4, Pixel({300, 300}));
    Destroy(stick->gameObject());
    Frames(1);
    events.PointerMove(4, Pixel({310, 300}));
    events.PointerUp(4);
    EXPECT_FALSE(events.IsHeld(4));
}

}  // namespace
