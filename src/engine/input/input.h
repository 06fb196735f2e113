#pragma once

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

// Keyboard, mouse and touch state as the game reads it, fed by the window backend or by a script (tests,
// the simulator's autopilot). Feeds may come at any time; the engine calls BeginFrame at the start of each
// frame, which turns what was fed since the previous frame into this frame's state: GetKeyDown and GetKeyUp
// (and the mouse's) are true only in the first frame that sees the change, GetKey from the frame that sees
// the press up to the one that sees the release, exclusive. A press and release fed between two frames
// still give one frame with both GetKeyDown and GetKeyUp true (a quick tap is never lost).
// The state belongs to the process, not to an engine: ResetInputAxes forgets it (new scene, new test).
class Input {
public:
    // Mouse buttons: 0 left, 1 right, 2 middle.
    static constexpr int MOUSE_BUTTONS = 3;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons outside 0..2 read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in screen pixels from the lower-left corner, as last fed (z is 0).
    static Vector3 mousePosition();
    // The mouse wheel's turn fed since the previous frame, in notches: y up (away from the player), x right.
    static Vector2 mouseScrollDelta();

    // The fingers of this frame, ended ones included for the frame they lifted in, in the order they
    // touched down. GetTouch of an index outside 0..touchCount - 1 gives a default Touch.
    static int touchCount();
    static Touch GetTouch(int index);

    // Feeding. Keys and buttons outside their range are ignored.
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 screenPosition);
    // A turn of the wheel, in notches; turns fed between two frames add up.
    static void AddMouseScroll(Vector2 notches);
    // A finger touching at `screenPosition`, or lifted with `down` false.
    static void SetTouch(int fingerId, Vector2 screenPosition, bool down);

    // Called by the engine at the start of every frame (see above).
    static void BeginFrame();
    // Releases every key, button and finger without edges and clears what was fed.
    static void ResetInputAxes();
};

}  // namespace engine
