/*
 * Turns a time into a pose by evaluating keyed curves. The builders sort keys once on entry, so
 * sampling can search them as they are. Sample walks the position, scale, rotation and colour
 * lists in turn: SampleEach finds a curve's target Transform, ValueAt blends its value and a small
 * lambda applies it. The clip itself stays unchanged, so times may be sampled in whatever order.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/timeline_keys.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace {

template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    // Needs at least one key; SampleEach drops empty curves before calling.
    KeySpan<Keyframe<T>> span = FindKeySpan(keys, time);
    return Interpolate(span.from->value, span.to->value, span.t);
}

template <class Curves, class Apply>
void SampleEach(const Curves& curves, GameObject& root, float time, Apply&& apply) {
    for (const auto& curve : curves) {
        if (curve.keys.empty()) continue;
        Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (target) apply(*target, ValueAt(curve.keys, time));
    }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float duration, WrapMode wrapMode)
    : clipName(std::move(name)),
      length(std::isfinite(duration) && duration > 0 ? duration : 0),
      wrap(wrapMode) {}

AnimationClip& AnimationClip::LocalPosition(std::vector<Keyframe<Vector3>> keys, std::string path) {
    positions.push_back({std::move(path), SortedKeys(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::LocalScale(std::vector<Keyframe<Vector3>> keys, std::string path) {
    scales.push_back({std::move(path), SortedKeys(std::move(keys))});
    return *this;
}

// Angles blend as plain numbers, not along the shortest turn: keys at 350 and 10 pass through 180
// halfway.
AnimationClip& AnimationClip::LocalRotation(std::vector<Keyframe<float>> keys, std::string path) {
    rotations.push_back({std::move(path), SortedKeys(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::SpriteColor(std::vector<Keyframe<Color>> keys, std::string path) {
    colors.push_back({std::move(path), SortedKeys(std::move(keys))});
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    // std::clamp needs its upper bound to be no lower than 0, which the constructor's handling of
    // negative and NaN durations ensures.
    float t = std::clamp(time, 0.0f, length);
    SampleEach(positions, root, t, [](Transform& target, Vector3 v) { target.SetLocalPosition(v); });
    SampleEach(scales, root, t, [](Transform& target, Vector3 v) { target.SetLocalScale(v); });
    SampleEach(rotations, root, t, [](Transform& target, float v) { target.SetLocalRotation(v); });
    SampleEach(colors, root, t, [](Transform& target, Color v) {
        if (auto* renderer = target.GetComponent<SpriteRenderer>()) renderer->color = v;
    });
}

}  // namespace engine
