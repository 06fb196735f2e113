/*
 * Feeds keys, mouse buttons and touches into the static Input and checks what it reports frame by
 * frame. A feed changes nothing by itself: the next Frames call turns the feeds gathered since the
 * last one into held states, edges and touch phases. So each test alternates feeding, stepping and
 * reading, and the number of frames stepped is part of what it checks.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class InputTest : public test::EngineTest {
protected:
    // Input is static, so keys held by one test would still be held in the next; resetting on both
    // sides keeps each test independent of its neighbours.
    InputTest() { Input::ResetInputAxes(); }
    ~InputTest() override { Input::ResetInputAxes(); }

    struct KeyView {
        bool held, down, up;
        bool operator==(const KeyView&) const = default;
    };
    // Reads the three flags together, so one comparison also catches an edge that should not be
    // there.
    static KeyView Key(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{false, false, false}));
    Input::SetKey(KeyCode::Alpha0, true);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{false, false, false})) << "a feed shows from the next frame";
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{true, true, false}));
    Input::SetKey(KeyCode::Alpha0, true);  // a key repeat
    Frames(1);
    // The repeated feed of a held key gives no second down edge.
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{true, false, false}));
    Frames(3);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{true, false, false}));
    Input::SetKey(KeyCode::Alpha0, false);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{false, false, true}));
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Alpha0), (KeyView{false, false, false}));
    EXPECT_EQ(Key(KeyCode::Space), (KeyView{false, false, false})) << "other keys untouched";
}

TEST_F(InputTest, TapBetweenTwoFramesIsNotLost) {
    Input::SetKey(KeyCode::Space, true);
    Input::SetKey(KeyCode::Space, false);
    Frames(1);
    // The key is already up when the frame begins, so it is not held, yet both edges show in the
    // same frame.
    EXPECT_EQ(Key(KeyCode::Space), (KeyView{false, true, true}));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::anyKey());
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Space), (KeyView{false, false, false}));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, KeysOutsideTheTableReadUp) {
    Input::SetKey(KeyCode::None, true);
    Input::SetKey(KeyCode::Count, true);
    // A negative code must not index the table any more than None or Count may.
    Input::SetKey(static_cast<KeyCode>(-3), true);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Count));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MouseButtonsHaveTheSameEdges) {
    Input::SetMousePosition({320, 200});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(7, true);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_EQ(Input::mousePosition(), (Vector3{320, 200, 0}));
    Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    Input::SetTouch(4, {100, 100}, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a place in the list, not a finger id: finger 4 is at place 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetTouch(4, {130, 90}, true);
    Input::SetTouch(9, {700, 300}, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move since the last frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::SetTouch(4, {130, 90}, false);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // An ended touch is listed for one frame and then dropped, so finger 9 moves from place 1 to
    // place 0.
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began) << "a default touch outside the range";
}

TEST_F(InputTest, QuickTouchBeginsThenEnds) {
    Input::SetTouch(1, {10, 10}, true);
    Input::SetTouch(1, {10, 10}, false);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A touch has one phase a frame, so unlike a key tap its end waits for the next frame.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ResetForgetsHeldKeysWithoutEdges) {
    Input::SetKey(KeyCode::F11, true);
    Input::SetTouch(1, {10, 10}, true);
    Frames(1);
    // The reset acts at once, without a frame, and the frame after it reports neither an up edge
    // for the key nor an Ended touch.
    Input::ResetInputAxes();
    EXPECT_EQ(Key(KeyCode::F11), (KeyView{false, false, false}));
    Frames(1);
    EXPECT_EQ(Key(KeyCode::F11), (KeyView{false, false, false}));
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
