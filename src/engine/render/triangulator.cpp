/*
 * Triangulates by cutting ears from a ring of point indices. EarClip fills `remaining` in
 * counter-clockwise order, then lets IsEar pick a corner and Cut move it into `triangles`, until
 * three points are left or no corner qualifies. Both buffers are members, so one object serves one
 * polygon at a time.
 */
#include "engine/render/triangulator.h"

#include <algorithm>

namespace engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return Vector2::Cross(a - o, b - o); }

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Edges count as inside: a point on the cutting line blocks the ear, or the cut would run
    // through it.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float Triangulator::SignedArea2(std::span<const Vector2> polygon) {
    float sum = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i)
        sum += Vector2::Cross(polygon[i], polygon[(i + 1) % n]);
    return sum;
}

bool Triangulator::IsEar(std::span<const Vector2> polygon, std::size_t at) const {
    const std::size_t n = remaining.size();
    const std::uint32_t ia = remaining[(at + n - 1) % n], ib = remaining[at], ic = remaining[(at + 1) % n];
    Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    if (Cross(a, b, c) <= 0) return false;  // reflex or flat corner
    for (std::uint32_t i : remaining) {
        if (i == ia || i == ib || i == ic) continue;
        Vector2 p = polygon[i];
        // A point sitting exactly on a corner (a pinched outline) does not block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

void Triangulator::Cut(std::size_t at) {
    const std::size_t n = remaining.size();
    // The neighbours have to be read before the erase shifts the positions after `at`.
    triangles.insert(triangles.end(), {remaining[(at + n - 1) % n], remaining[at], remaining[(at + 1) % n]});
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
}

const std::vector<std::uint32_t>& Triangulator::EarClip(std::span<const Vector2> polygon) {
    triangles.clear();
    remaining.clear();
    if (polygon.size() < 3) return triangles;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) remaining.push_back(i);
    // IsEar and InTriangle rely on counter-clockwise order. Reversing the indices leaves the
    // caller's points alone, and the triples still refer to them.
    if (SignedArea2(polygon) < 0) std::reverse(remaining.begin(), remaining.end());

    while (remaining.size() > 3) {
        std::size_t n = remaining.size();
        std::size_t ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (IsEar(polygon, i)) ear = i;
        if (ear == n) {
            // No clean ear: drop a flat corner if there is one, else fan what is left.
            for (std::size_t i = 0; i < n && ear == n; ++i) {
                Vector2 a = polygon[remaining[(i + n - 1) % n]], b = polygon[remaining[i]];
                // Cutting a flat corner emits a triangle without area, which keeps the total at n
                // - 2.
                if (Cross(a, b, polygon[remaining[(i + 1) % n]]) == 0) ear = i;
            }
            if (ear == n) break;
        }
        Cut(ear);
    }
    // Three points left make one triangle. After a break more are left: six points with two cut
    // leave four, and the fan adds two, again n - 2 = 4.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    return triangles;
}

}  // namespace engine
