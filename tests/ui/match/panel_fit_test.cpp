#include "ui/match/panel_fit.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A 1400 x 900 panel with a tall layout of 1000 x 1500 in which one piece moves, inside canvases of
// several shapes.
TEST(PanelFitTest, ThePanelFitsEveryShapeAndStandsUpOnTallOnes) {
    const struct {
        Vector2 canvas;
        Vector2 size;
        Vector2 piece;
        float scale;
    } cases[] = {
        {{1920, 1400}, {1400, 900}, {-400, 100}, 1},                      // room enough: never grows
        {{1400, 1400}, {1400, 900}, {-400, 100}, (1400 - 96) / 1400.0f},  // narrow: shrinks to its margins
        {{1920, 800}, {1400, 900}, {-400, 100}, (800 - 280) / 900.0f},    // low: the banner strip stays clear
        {{980, 2120}, {1000, 1500}, {0, 500}, (980 - 96) / 1000.0f},      // an upright phone: the tall layout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.x << " x " << c.canvas.y);
        Engine engine;
        Scene& scene = SceneManager::GetActiveScene();
        GameObject& canvas = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        auto& room = static_cast<RectTransform&>(canvas.transform());
        room.SetSizeDelta(c.canvas);
        GameObject& panelObject = scene.CreateGameObject("Panel", GameObject::TransformKind::Rect);
        auto& panel = static_cast<RectTransform&>(panelObject.transform());
        panel.SetParent(&room, false);
        panel.SetSizeDelta({1400, 900});
        GameObject& pieceObject = scene.CreateGameObject("Piece", GameObject::TransformKind::Rect);
        auto& piece = static_cast<RectTransform&>(pieceObject.transform());
        piece.SetParent(&panel, false);
        piece.SetAnchoredPosition({-400, 100});
        game::PanelFit& fit = panelObject.AddComponent<game::PanelFit>();
        fit.tallSize = {1000, 1500};
        fit.tallPlacements.push_back({piece, {0, 500}});
        engine.Run(2, test::FRAME);
        EXPECT_EQ(panel.sizeDelta(), c.size);
        EXPECT_EQ(piece.anchoredPosition(), c.piece);
        EXPECT_FLOAT_EQ(panel.localScale().x, c.scale);
    }
}

}  // namespace
