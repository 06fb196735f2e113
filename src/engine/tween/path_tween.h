#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {

// Moves a transform's world position along a Catmull-Rom curve from where it stands when the tween starts
// through every waypoint, ending exactly on the last. Each stretch takes time in proportion to its straight
// length, so the speed stays roughly even. Nothing moves for an empty list or once the target is gone.
class PathTween final : public TweenCore {
public:
    PathTween(Transform& target, std::vector<Vector3> waypoints, float duration);

protected:
    void Startup() override;
    void Render(float eased) override;

private:
    // The point at fraction `s` of the path's time.
    Vector3 PointAt(float s) const;

    Ref<Transform> target;
    std::vector<Vector3> points;  // the start position joins the front when the tween starts
    std::vector<float> marks;     // fraction of the path's time at which each point is passed
};

}  // namespace engine
