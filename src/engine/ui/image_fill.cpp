#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Degrees swept clockwise from straight up to the direction of `offset`, in [0, 360).
float SweepOf(Vector2 offset) {
    float s = 90 - Mathf::AngleOf(offset.x, offset.y);
    return std::fmod(s + 720, 360.0f);
}

// Where the ray from the rectangle's centre at sweep `s` leaves the rectangle.
Vector2 EdgeAt(const Rect& r, float s) {
    float angle = (90 - s) * Mathf::Deg2Rad;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Vector2 half = r.size() * 0.5f;
    constexpr float NEVER = std::numeric_limits<float>::infinity();
    float tx = std::fabs(dir.x) > 1e-6f ? std::fabs(half.x / dir.x) : NEVER;
    float ty = std::fabs(dir.y) > 1e-6f ? std::fabs(half.y / dir.y) : NEVER;
    return r.center() + dir * std::min(tx, ty);
}

// The wedge of a radial fill between sweeps `from` and `to` (at most half a turn, so it stays convex).
FillPiece RadialPiece(const Rect& r, float from, float to) {
    FillPiece piece;
    piece.Add(r.center());
    piece.Add(EdgeAt(r, from));
    Vector2 lo = r.min(), hi = r.max();
    for (Vector2 corner : {hi, Vector2{hi.x, lo.y}, lo, Vector2{lo.x, hi.y}}) {  // clockwise from the top
        float s = SweepOf(corner - r.center());
        if (s > from && s < to) piece.Add(corner);
    }
    piece.Add(EdgeAt(r, to));
    return piece;
}

}  // namespace

std::size_t FillPieces(const Rect& r, Image::FillMethod method, float amount, std::array<FillPiece, 2>& out) {
    if (method == Image::FillMethod::Horizontal) {
        Vector2 lo = r.min(), hi = {r.x + r.width * amount, r.y + r.height};
        out[0] = {};
        for (Vector2 p : {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}}) out[0].Add(p);
        return 1;
    }
    float sweep = 360 * amount;
    out[0] = RadialPiece(r, 0, std::min(sweep, 180.0f));
    if (sweep <= 180) return 1;
    out[1] = RadialPiece(r, 180, sweep);
    return 2;
}

}  // namespace engine
