#include "ui/match/panel_fit.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr Vector2 WIDE_PANEL{1400, 900};
constexpr Vector2 TALL_PANEL{1000, 1500};
constexpr Vector2 PIECE_AT{-400, 100};
constexpr Vector2 PIECE_TALL_AT{0, 500};
constexpr Vector2 PIECE_SIZE{300, 200};
constexpr Vector2 PIECE_TALL_SIZE{600, 100};

// A 1400 x 900 panel with a tall layout of 1000 x 1500 in which one piece moves and takes another size,
// inside a canvas of `canvas` units.
struct FitScene {
    explicit FitScene(Vector2 canvas) {
        Scene& scene = SceneManager::GetActiveScene();
        GameObject& canvasObject = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        room = static_cast<RectTransform*>(&canvasObject.transform());
        room->SetSizeDelta(canvas);
        GameObject& panelObject = scene.CreateGameObject("Panel", GameObject::TransformKind::Rect);
        panel = static_cast<RectTransform*>(&panelObject.transform());
        panel->SetParent(room, false);
        panel->SetSizeDelta(WIDE_PANEL);
        GameObject& pieceObject = scene.CreateGameObject("Piece", GameObject::TransformKind::Rect);
        piece = static_cast<RectTransform*>(&pieceObject.transform());
        piece->SetParent(panel, false);
        piece->SetAnchoredPosition(PIECE_AT);
        piece->SetSizeDelta(PIECE_SIZE);
        game::PanelFit& fit = panelObject.AddComponent<game::PanelFit>();
        fit.tallSize = TALL_PANEL;
        fit.tallPlacements.push_back({*piece, PIECE_TALL_AT, PIECE_TALL_SIZE});
    }

    RectTransform* room = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* piece = nullptr;
};

TEST(PanelFitTest, ThePanelFitsEveryShapeAndStandsUpOnTallOnes) {
    const struct {
        Vector2 canvas;
        Vector2 size;
        Vector2 piece;
        Vector2 pieceSize;
        float scale;
    } cases[] = {
        {{1920, 1400}, WIDE_PANEL, PIECE_AT, PIECE_SIZE, 1},  // room enough: never grows
        {{1400, 1400},
         WIDE_PANEL,
         PIECE_AT,
         PIECE_SIZE,
         (1400 - 96) / 1400.0f},  // narrow: shrinks to its margins
        {{1920, 800},
         WIDE_PANEL,
         PIECE_AT,
         PIECE_SIZE,
         (800 - 280) / 900.0f},  // low: the banner strip stays clear
        {{980, 2120}, TALL_PANEL, PIECE_TALL_AT, PIECE_TALL_SIZE, (980 - 96) / 1000.0f},  // an upright phone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.x << " x " << c.canvas.y);
        Engine engine;
        FitScene fit(c.canvas);
        engine.Run(2, test::FRAME);
        EXPECT_EQ(fit.panel->sizeDelta(), c.size);
        EXPECT_EQ(fit.piece->anchoredPosition(), c.piece);
        EXPECT_EQ(fit.piece->sizeDelta(), c.pieceSize);
        EXPECT_FLOAT_EQ(fit.panel->localScale().x, c.scale);
    }
}

// A window turned from upright to wide gets the panel it was built with back, every piece where and as large
// as it was.
TEST(PanelFitTest, TurningBackToWideRestoresTheWideLayout) {
    Engine engine;
    FitScene fit({980, 2120});
    engine.Run(2, test::FRAME);
    ASSERT_EQ(fit.panel->sizeDelta(), TALL_PANEL);
    fit.room->SetSizeDelta({1920, 1400});
    engine.Run(2, test::FRAME);
    EXPECT_EQ(fit.panel->sizeDelta(), WIDE_PANEL);
    EXPECT_EQ(fit.piece->anchoredPosition(), PIECE_AT);
    EXPECT_EQ(fit.piece->sizeDelta(), PIECE_SIZE);
    EXPECT_FLOAT_EQ(fit.panel->localScale().x, 1);
}

}  // namespace
