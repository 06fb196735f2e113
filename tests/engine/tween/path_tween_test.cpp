#include <gtest/gtest.h>

#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TweenPathTest : public test::EngineTest {};

// Three stretches of equal length round three sides of a square, so each takes a third of the second.
TEST_F(TweenPathTest, PassesThroughEveryPointAndCurvesBetweenThem) {
    GameObject& go = scene().CreateGameObject("star");
    Tween::Path(go.transform(), {{4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 1).SetEase(Ease::Linear);
    struct Sample {
        int frame;
        Vector3 position;
    };
    // Half way along the middle stretch the curve bulges out past the square's side (x = 4).
    const Sample samples[] = {
        {20, {4, 0, 0}}, {30, {4.5f, 2, 0}}, {40, {4, 4, 0}}, {59, {0.20475f, 4.00475f, 0}}};
    int frame = 0;
    for (const Sample& s : samples) {
        Frames(s.frame - frame);
        frame = s.frame;
        EXPECT_LT(Vector3::Distance(go.transform().position(), s.position), 1e-3f) << "frame " << s.frame;
    }
    Frames(1);
    EXPECT_EQ(go.transform().position(), (Vector3{0, 4, 0}));
}

TEST_F(TweenPathTest, AnEmptyPathLeavesTheTargetWhereItIsAndStillCompletes) {
    GameObject& go = scene().CreateGameObject("star");
    go.transform().SetPosition({1, 2, 0});
    int completes = 0;
    Tween::Path(go.transform(), {}, 0.5f).OnComplete([&] { ++completes; });
    Frames(30);
    EXPECT_EQ(go.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(completes, 1);
}

// The same curve through anchored positions: the rectangle's parent may sit anywhere, only the anchored
// position moves.
TEST_F(TweenPathTest, AnAnchoredPathMovesTheAnchoredPosition) {
    GameObject& holder = scene().CreateGameObject("holder", GameObject::TransformKind::Rect);
    holder.transform().SetPosition({500, 300, 0});
    GameObject& go = scene().CreateGameObject("key", GameObject::TransformKind::Rect);
    auto& rect = static_cast<RectTransform&>(go.transform());
    rect.SetParent(&holder.transform(), false);
    rect.SetAnchoredPosition({0, -250});
    Tween::AnchorPath(rect, {{-10, -260}, {90, 0}}, 1);
    Frames(30);
    EXPECT_NE(rect.anchoredPosition(), (Vector2{0, -250}));
    Frames(31);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{90, 0}));
    EXPECT_EQ(holder.transform().position(), (Vector3{500, 300, 0}));
}

}  // namespace
