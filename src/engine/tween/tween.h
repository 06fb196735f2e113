#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

// Starts tweens on the running engine's TweenManager. Every tween runs from the value it finds when it
// starts (after its delay) to the end value given here, over `duration` seconds of scaled time (see
// TweenHandle::SetUpdate), and sets the end value exactly on its last step; a duration of 0 completes on
// the first step. A new tween makes its first step in the next tween phase: the same frame when started
// from Update or a routine, the next frame when started from LateUpdate or a tween callback.
// The helpers on a transform link the tween to its object (see TweenHandle::SetLink) and never touch the
// transform once it is destroyed.
class Tween {
public:
    // A value reached through a getter and a setter. An empty getter or setter gives an empty handle and
    // one stderr line.
    // Warning: nothing links this tween: SetLink it to the object its functions reach, or capture Refs.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                          Vector2 endValue, float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          Vector3 endValue, float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                          float duration);

    // World position / local position (z included: pass the current z to keep it).
    static TweenHandle Move(Transform& target, Vector3 endValue, float duration);
    static TweenHandle LocalMove(Transform& target, Vector3 endValue, float duration);
    // A UI rectangle's anchored position.
    static TweenHandle AnchorMove(RectTransform& target, Vector2 endValue, float duration);
    // Local scale; the float form scales all three axes alike (a facing flip is lost: pass a Vector3).
    static TweenHandle Scale(Transform& target, Vector3 endValue, float duration);
    static TweenHandle Scale(Transform& target, float endValue, float duration);
    // World z-rotation in degrees, taken literally: from 0 to 360 is one full turn, not a standstill.
    static TweenHandle Rotate(Transform& target, float endDegrees, float duration);
    // The alpha of a colour (red, green and blue are read afresh each step and kept), or a plain alpha
    // value; alpha is held in [0, 1] even when the ease overshoots.
    static TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                            float duration);
    static TweenHandle Fade(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
                            float duration);
    // A fill amount, held in [0, 1] even when the ease overshoots.
    static TweenHandle Fill(std::function<float()> getter, std::function<void(float)> setter, float endAmount,
                            float duration);
    // A Catmull-Rom curve from the current world position through every point, ending on the last one.
    static TweenHandle Path(Transform& target, std::vector<Vector3> points, float duration);
    // The same curve through anchored positions, in the rectangle's parent's units.
    static TweenHandle AnchorPath(RectTransform& target, std::vector<Vector2> points, float duration);

    // An empty sequence, to be filled in the same frame (see Sequence).
    static Sequence NewSequence();
    // Kills every tween linked to `target` (completing them first with `complete`); returns how many.
    static int Kill(GameObject& target, bool complete = false);
};

}  // namespace engine
