/*
 * Builds a transform from degrees and inverts affine matrices.
 */
#include "engine/math/matrix2d.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

Matrix2D Matrix2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * Mathf::Deg2Rad;
    return TRS(t, std::cos(r), std::sin(r), s);
}

Matrix2D Matrix2D::inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Matrix2D m{d * id, -b * id, -c * id, a * id, 0, 0};
    // Needs the inverted linear part above: scale 2 with tx 4 gives tx -2.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
