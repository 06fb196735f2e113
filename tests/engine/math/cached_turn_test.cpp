#include "engine/math/cached_turn.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/matrix2d.h"

using namespace engine;

namespace {

// Whatever came before, the kept cosine and sine are bit for bit those the matrix would work out itself.
TEST(CachedTurnTest, GivesExactlyTheMatrixTrigonometryAfterAnyRun) {
    // As a pose or a transform sees them: the same one again, turned, back, the other zero.
    const float turns[] = {0, 90, 90, 33.5f, -0.0f, -0.0f, 0, 720, -45, -45, 0};
    CachedTurn turn;
    for (float degrees : turns) {
        SCOPED_TRACE(degrees);
        turn.Turn(degrees);
        Matrix2D kept = Matrix2D::TRS({}, turn.cos(), turn.sin(), {1, 1});
        Matrix2D fresh = Matrix2D::TRS({}, degrees, {1, 1});
        EXPECT_EQ(kept.a, fresh.a);
        EXPECT_EQ(kept.b, fresh.b);
        EXPECT_EQ(std::signbit(kept.b), std::signbit(fresh.b));
    }
}

}  // namespace
