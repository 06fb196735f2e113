/*
 * Cuts a polygon outline into convex, counter-clockwise pieces. Split cleans the outline and fixes
 * its direction, ClipEars cuts it into triangles, MergeConvexNeighbours joins them while the
 * result stays convex, and ToPoints turns indices back into points. The direction must be settled
 * first, because the later tests read a positive turn as a convex corner. Pieces are indices into
 * the cleaned outline, which therefore must not change until they are converted.
 */
#include "engine/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace engine::ConvexDecomposition {

namespace {

using Indices = std::vector<int>;

// Turns smaller than this (as the sine of the angle between two edges) count as straight.
constexpr float STRAIGHT = 1e-5f;

// Positive for a left turn at b, negative for a right turn: (0,0), (1,0), (1,1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - b); }

bool IsStraight(Vector2 a, Vector2 b, Vector2 c) {
    // Scaling by both edge lengths makes the limit depend on the angle alone. A full reversal also
    // has sine 0, so the tip of a spike counts as straight.
    return std::fabs(Turn(a, b, c)) <= STRAIGHT * (b - a).magnitude() * (c - b).magnitude();
}

bool Finite(const std::vector<Vector2>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Compares squared distances, so points within 1e-6 units of the last kept one go; the closing
// loop does the same across the seam from last point to first.
void DropDuplicates(std::vector<Vector2>& p) {
    std::vector<Vector2> out;
    for (Vector2 v : p)
        if (out.empty() || (v - out.back()).sqrMagnitude() > 1e-12f) out.push_back(v);
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= 1e-12f) out.pop_back();
    p = std::move(out);
}

// Removes straight-through vertices and spikes until none is left (removing one can straighten another).
void DropStraight(std::vector<Vector2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            if (IsStraight(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                // The next vertex slides into place i and is skipped by ++i; `changed` forces
                // another pass that looks at it.
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
}

// Signed: positive for a counter-clockwise outline, so a unit square gives 2 or -2 by its
// direction.
float TwiceArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
    return a;
}

bool IsConvex(const std::vector<Vector2>& p, const Indices& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[poly[(i + n - 1) % n]], b = p[poly[i]], c = p[poly[(i + 1) % n]];
        // A nearly straight corner passes even if rounding made its turn slightly negative.
        if (Turn(a, b, c) < 0 && !IsStraight(a, b, c)) return false;
    }
    return true;
}

bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    // Points on an edge count as inside, so a vertex lying on the would-be cut also blocks the
    // ear.
    return Turn(a, b, q) >= 0 && Turn(b, c, q) >= 0 && Turn(c, a, q) >= 0;
}

// Counter-clockwise convex hull (monotone chain) of the outline points named by `ring`.
Indices Hull(const std::vector<Vector2>& p, Indices ring) {
    std::sort(ring.begin(), ring.end(),
              [&](int a, int b) { return p[a].x < p[b].x || (p[a].x == p[b].x && p[a].y < p[b].y); });
    Indices hull(2 * ring.size());
    size_t k = 0;
    for (size_t pass = 0; pass < 2; ++pass) {
        // The second chain starts on the first one's last point; popping never goes below `floor`,
        // which keeps the finished chain intact.
        size_t floor = k;
        for (int i : ring) {
            while (k >= floor + 2 && Turn(p[hull[k - 2]], p[hull[k - 1]], p[i]) <= 0) --k;
            hull[k++] = i;
        }
        --k;  // the last point starts the other chain
        std::reverse(ring.begin(), ring.end());
    }
    hull.resize(k);
    return hull;
}

bool IsEar(const std::vector<Vector2>& p, const Indices& ring, size_t k) {
    size_t m = ring.size();
    int i0 = ring[(k + m - 1) % m], i1 = ring[k], i2 = ring[(k + 1) % m];
    Vector2 a = p[i0], b = p[i1], c = p[i2];
    if (Turn(a, b, c) <= 0) return false;
    for (int j : ring) {
        if (j == i0 || j == i1 || j == i2) continue;
        Vector2 q = p[j];
        if (q == a || q == b || q == c) continue;  // an outline touching itself at a vertex
        if (InTriangle(q, a, b, c)) return false;
    }
    return true;
}

std::vector<Indices> ClipEars(const std::vector<Vector2>& p) {
    Indices ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Indices> pieces;
    // Each round removes one vertex, so n points end as n - 2 triangles unless the hull fallback
    // ends the loop early.
    while (ring.size() > 3) {
        size_t m = ring.size(), k = 0;
        while (k < m && !IsEar(p, ring, k)) ++k;
        if (k == m) {
            std::fprintf(stderr,
                         "physics: a polygon outline crosses itself; part of it is filled as its hull\n");
            pieces.push_back(Hull(p, ring));
            return pieces;
        }
        pieces.push_back({ring[(k + m - 1) % m], ring[k], ring[(k + 1) % m]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Only a self-crossing outline can leave a clockwise last triangle; it is kept, turned the right way.
    if (Turn(p[ring[0]], p[ring[1]], p[ring[2]]) < 0) std::reverse(ring.begin(), ring.end());
    pieces.push_back(ring);
    return pieces;
}

// Joins two pieces along a shared edge when the result is convex; both are counter-clockwise.
bool TryMerge(const std::vector<Vector2>& p, const Indices& a, const Indices& b, Indices& merged) {
    size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        // Both pieces run counter-clockwise, so a shared edge appears as u, v in one and v, u in
        // the other. For {0,1,2} and {0,2,3} that is u = 2, v = 0, giving {0,1,2,3}.
        int u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            merged.clear();
            for (size_t s = 0; s < na; ++s) merged.push_back(a[(i + 1 + s) % na]);  // v ... u
            for (size_t s = 2; s < nb; ++s) merged.push_back(b[(j + s) % nb]);      // after u, before v
            return IsConvex(p, merged);
        }
    }
    return false;
}

void MergeConvexNeighbours(const std::vector<Vector2>& p, std::vector<Indices>& pieces) {
    Indices merged;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < pieces.size() && !changed; ++i)
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                if (TryMerge(p, pieces[i], pieces[j], merged)) {
                    // The search restarts after each merge, as the grown piece may now fit one
                    // that was refused before. Since j > i, the erase leaves piece i in place.
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                }
    }
}

std::vector<Vector2> ToPoints(const std::vector<Vector2>& p, const Indices& piece) {
    std::vector<Vector2> out;
    for (int i : piece) out.push_back(p[i]);
    // Merging can leave straight corners where pieces met; they are needed as indices until now,
    // for matching shared edges.
    DropStraight(out);
    return out;
}

}  // namespace

std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& outline) {
    if (!Finite(outline)) {
        std::fprintf(stderr, "physics: a polygon outline has a non-finite point; it touches nothing\n");
        return {};
    }
    std::vector<Vector2> p = outline;
    DropDuplicates(p);
    DropStraight(p);
    if (p.size() < 3) return {};
    float area = TwiceArea(p);
    // Written as a negated test so that a NaN area, possible when huge coordinates overflow, is
    // rejected too.
    if (!(std::fabs(area) > 1e-9f)) return {};
    if (area < 0) std::reverse(p.begin(), p.end());

    std::vector<Indices> pieces = ClipEars(p);
    MergeConvexNeighbours(p, pieces);
    std::vector<std::vector<Vector2>> out;
    for (const Indices& piece : pieces) {
        std::vector<Vector2> points = ToPoints(p, piece);
        if (points.size() >= 3) out.push_back(std::move(points));
    }
    return out;
}

}  // namespace engine::ConvexDecomposition
