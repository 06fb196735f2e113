#pragma once

#include "engine/math/vector.h"

namespace engine {

// A 2D affine transform: [a c tx; b d ty] applied to column vectors.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation * rotation (degrees) * scale, the order a transform's local matrix uses.
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s);
    // The same map from the rotation's cosine and sine, for callers that keep them from an earlier call.
    static constexpr Matrix2D TRS(Vector2 t, float cs, float sn, Vector2 s) {
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // The inverse; the identity when the matrix is singular (a zero scale), so callers never divide by zero.
    Matrix2D inverse() const;
};

}  // namespace engine
