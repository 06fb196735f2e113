#pragma once

#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {

// Blends `a` toward `b`: t = 0 and t = 1 give `a` and `b` exactly; t outside [0, 1] extrapolates, which is
// how the Back and Elastic eases overshoot.
template <class T>
T Interpolate(T a, T b, float t) {
    return a * (1 - t) + b * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

// Tweens a value reached through a getter and a setter (float, Vector2, Vector3 or Color). The start value
// is read when the delay has run out, so a tween chained after another starts where that one ended.
// Warning: both functions must be callable and stay valid for the tween's life (Tween checks the first).
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : getter(std::move(getter)), setter(std::move(setter)), end(endValue) {
        SetDuration(Seconds(duration));
    }

protected:
    void Startup() override { start = getter(); }
    void Render(float eased) override { setter(Interpolate(start, end, eased)); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
};

}  // namespace engine
