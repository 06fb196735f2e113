#pragma once

namespace engine {

// A value a clip curve passes through at `time` seconds from the clip's start.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

}  // namespace engine
