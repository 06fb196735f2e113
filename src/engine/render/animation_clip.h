#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/keyframe.h"

namespace engine {

class GameObject;

// A named clip of `duration` seconds for a ClipAnimation: curves that key the local position, local scale
// or local z-rotation of the animated object or of a descendant (by path, as Transform::Find takes it), or
// the colour of its SpriteRenderer. Values blend linearly between keys and hold before the first and after
// the last. A clip with no curves is still a valid clip of its length.
class AnimationClip {
public:
    enum class WrapMode { Once, Loop };

    // A negative or non-finite duration becomes 0.
    AnimationClip(std::string name, float duration, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return clipName; }
    float duration() const { return length; }
    WrapMode wrapMode() const { return wrap; }

    // Builders; each adds one curve (keys in any order) and returns this clip for chaining. An empty path
    // keys the animated object itself.
    AnimationClip& LocalPosition(std::vector<Keyframe<Vector3>> keys, std::string path = {});
    AnimationClip& LocalScale(std::vector<Keyframe<Vector3>> keys, std::string path = {});
    AnimationClip& LocalRotation(std::vector<Keyframe<float>> keys, std::string path = {});
    AnimationClip& SpriteColor(std::vector<Keyframe<Color>> keys, std::string path = {});

    // Poses `root` (and the keyed descendants) at `time` seconds, clamped into [0, duration]. Curves whose
    // path or sprite renderer is missing are skipped.
    void Sample(GameObject& root, float time) const;

private:
    template <class T>
    struct Curve {
        std::string path;
        std::vector<Keyframe<T>> keys;
    };

    std::string clipName;
    float length;
    WrapMode wrap;
    std::vector<Curve<Vector3>> positions;
    std::vector<Curve<Vector3>> scales;
    std::vector<Curve<float>> rotations;
    std::vector<Curve<Color>> colors;
};

}  // namespace engine
