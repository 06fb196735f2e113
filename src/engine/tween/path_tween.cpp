#include "engine/tween/path_tween.h"

#include <algorithm>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// The uniform Catmull-Rom segment from p1 (u = 0) to p2 (u = 1), shaped by the neighbours p0 and p3.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

}  // namespace

PathTween::PathTween(Transform& target, std::vector<Vector3> waypoints, float duration)
    : PathTween(
          target, std::move(waypoints), duration, [](Transform& t) { return t.position(); },
          [](Transform& t, Vector3 p) { t.SetPosition(p); }) {}

PathTween::PathTween(Transform& target, std::vector<Vector3> waypoints, float duration, Read read,
                     Write write)
    : target(target), read(std::move(read)), write(std::move(write)), points(std::move(waypoints)) {
    SetDuration(Seconds(duration));
}

void PathTween::Startup() {
    if (!target) return;
    points.insert(points.begin(), read(*target));
    float length = 0;
    marks.assign(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
        marks[i] = length += Vector3::Distance(points[i - 1], points[i]);
    // A path that goes nowhere still passes its points in order, evenly in time.
    for (size_t i = 1; i < points.size(); ++i)
        marks[i] =
            length > 0 ? marks[i] / length : static_cast<float>(i) / static_cast<float>(points.size() - 1);
}

void PathTween::Render(float eased) {
    if (!target || points.size() < 2) return;
    write(*target, PointAt(Mathf::Clamp01(eased)));
}

Vector3 PathTween::PointAt(float s) const {
    size_t last = points.size() - 1;
    if (s >= 1) return points[last];
    size_t i = static_cast<size_t>(std::upper_bound(marks.begin(), marks.end(), s) - marks.begin());
    i = std::clamp<size_t>(i, 1, last) - 1;
    float span = marks[i + 1] - marks[i];
    float u = span > 0 ? (s - marks[i]) / span : 0;
    // The ends borrow a mirrored neighbour, so the curve leaves the first point and meets the last head on.
    Vector3 before = i > 0 ? points[i - 1] : points[i] * 2 - points[i + 1];
    Vector3 after = i + 2 <= last ? points[i + 2] : points[i + 1] * 2 - points[i];
    return CatmullRom(before, points[i], points[i + 1], after, u);
}

}  // namespace engine
