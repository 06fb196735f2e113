/*
 * Builds the tween object for each kind of animation and registers it with the current
 * TweenManager, which steps it from then on. Most helpers reduce to ValueTo, which pairs a getter
 * and setter with an end value; PropertyTo feeds it from member functions, and UnitTo adds a clamp
 * to [0, 1]. Paths and sequences have tween classes of their own and go straight to Launch.
 * Callers get a handle through which the tween can still be configured before its first step.
 */
#include "engine/tween/tween.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace {

template <class Handle = TweenHandle>
Handle Launch(std::shared_ptr<TweenCore> tween) {
    // The handle is made first, since the move on the next line empties `tween`. Handle is a
    // parameter so that NewSequence can get a Sequence back through the same route.
    Handle handle(tween);
    TweenManager::Current().Add(std::move(tween));
    return handle;
}

template <class Getter, class Setter>
bool Usable(const Getter& getter, const Setter& setter) {
    // Both functions are tested up front, so a missing one shows up here as an empty handle and
    // not later as a failed call in the middle of a frame.
    if (getter && setter) return true;
    std::fprintf(stderr, "tween: a value tween needs both a getter and a setter; none started\n");
    return false;
}

template <class T>
TweenHandle ValueTo(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // The check comes before the moves, while both functions are still in place.
    if (!Usable(getter, setter)) return {};
    return Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// A tween of one property of `target`, linked to its object and blind to it once it is gone.
template <class T, class Target, class Owner>
TweenHandle PropertyTo(Target& target, T (Owner::*get)() const, void (Owner::*set)(T), T endValue,
                       float duration) {
    // Each lambda keeps its own copy of the Ref. Once the target is gone the getter yields a
    // default T and the setter does nothing. Owner is deduced apart from Target, so a member
    // inherited from a base class would fit too.
    Ref<Target> ref(target);
    // T is spelled out because it cannot be deduced from lambdas.
    return ValueTo<T>([ref, get] { return ref ? (ref.get()->*get)() : T{}; },
                      [ref, set](T value) {
                          if (ref) (ref.get()->*set)(value);
                      },
                      endValue, duration)
        .SetLink(target.gameObject());
}

// A float tween whose values are held in [0, 1].
TweenHandle UnitTo(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float duration) {
    // This check cannot be left to ValueTo: the clamping lambda below is never empty, so an empty
    // setter inside it would go unnoticed until the first write.
    if (!Usable(getter, setter)) return {};
    // Just the written values are clamped. The end value passes through as given, and the ease may
    // overshoot inside the tween: a computed 1.1 is written as 1.
    return ValueTo<float>(
        std::move(getter), [setter](float v) { setter(Mathf::Clamp01(v)); }, endValue, duration);
}

}  // namespace

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                      float duration) {
    // T follows from the std::function types, so the four To overloads share one implementation.
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                      float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                      float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                      float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::Move(Transform& target, Vector3 endValue, float duration) {
    return PropertyTo(target, &Transform::position, &Transform::SetPosition, endValue, duration);
}

TweenHandle Tween::LocalMove(Transform& target, Vector3 endValue, float duration) {
    return PropertyTo(target, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}

TweenHandle Tween::AnchorMove(RectTransform& target, Vector2 endValue, float duration) {
    return PropertyTo(target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, endValue,
                      duration);
}

TweenHandle Tween::Scale(Transform& target, Vector3 endValue, float duration) {
    return PropertyTo(target, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}

TweenHandle Tween::Scale(Transform& target, float endValue, float duration) {
    // Equal factors replace the signs as well, so a target scaled (-1, 1, 1) ends at (2, 2, 2) for
    // an end value of 2.
    return Scale(target, Vector3{endValue, endValue, endValue}, duration);
}

TweenHandle Tween::Rotate(Transform& target, float endDegrees, float duration) {
    // Degrees are tweened as a plain float with no shortest-way logic: a start read as 350 and an
    // end of 10 turn back through 340 degrees.
    return PropertyTo(target, &Transform::rotation, &Transform::SetRotation, endDegrees, duration);
}

TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                        float duration) {
    // Needed before wrapping, for the lambdas below would hide an empty function from the check in
    // UnitTo.
    if (!Usable(getter, setter)) return {};
    return UnitTo([getter] { return getter().a; },
                  [getter, setter](float alpha) {
                      // The colour is read again at each write, so a change made elsewhere to red,
                      // green or blue during the fade survives; only `a` is replaced.
                      Color c = getter();
                      c.a = alpha;
                      setter(c);
                  },
                  endAlpha, duration);
}

TweenHandle Tween::Fade(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
                        float duration) {
    return UnitTo(std::move(getter), std::move(setter), endAlpha, duration);
}

TweenHandle Tween::Fill(std::function<float()> getter, std::function<void(float)> setter, float endAmount,
                        float duration) {
    return UnitTo(std::move(getter), std::move(setter), endAmount, duration);
}

TweenHandle Tween::Path(Transform& target, std::vector<Vector3> points, float duration) {
    // PathTween has its own start and render steps, so it bypasses ValueTo and has to be linked
    // here.
    return Launch(std::make_shared<PathTween>(target, std::move(points), duration))
        .SetLink(target.gameObject());
}

TweenHandle Tween::AnchorPath(RectTransform& target, std::vector<Vector2> points, float duration) {
    std::vector<Vector3> waypoints(points.begin(), points.end());
    // The casts hold because PathTween passes its functions the very target it was built with,
    // which is a RectTransform here. Keep that in mind if these lambdas are ever reused.
    auto read = [](Transform& t) { return Vector3(static_cast<RectTransform&>(t).anchoredPosition()); };
    auto write = [](Transform& t, Vector3 p) {
        // PathTween computes in three dimensions; z is dropped on the way back.
        static_cast<RectTransform&>(t).SetAnchoredPosition({p.x, p.y});
    };
    return Launch(std::make_shared<PathTween>(target, std::move(waypoints), duration, read, write))
        .SetLink(target.gameObject());
}

// The sequence is registered while still empty, so its items must be added before the manager
// first steps it.
Sequence Tween::NewSequence() { return Launch<Sequence>(std::make_shared<SequenceTween>()); }

int Tween::Kill(GameObject& target, bool complete) { return TweenManager::Current().Kill(target, complete); }

}  // namespace engine
