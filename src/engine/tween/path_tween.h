#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {

// Moves a position of a transform (its world position, or another one the caller reads and writes, such
// as a rectangle's anchored position) along a Catmull-Rom curve from where it stands when the tween starts
// through every waypoint, ending exactly on the last. Each stretch takes time in proportion to its straight
// length, so the speed stays roughly even. Nothing moves for an empty list or once the target is gone.
class PathTween final : public TweenCore {
public:
    using Read = std::function<Vector3(Transform&)>;
    using Write = std::function<void(Transform&, Vector3)>;

    // Along the world position.
    PathTween(Transform& target, std::vector<Vector3> waypoints, float duration);
    // Along the position `read` gives and `write` sets.
    PathTween(Transform& target, std::vector<Vector3> waypoints, float duration, Read read, Write write);

protected:
    void Startup() override;
    void Render(float eased) override;

private:
    // The point at fraction `s` of the path's time.
    Vector3 PointAt(float s) const;

    Ref<Transform> target;
    Read read;
    Write write;
    std::vector<Vector3> points;  // the start position joins the front when the tween starts
    std::vector<float> marks;     // fraction of the path's time at which each point is passed
};

}  // namespace engine
