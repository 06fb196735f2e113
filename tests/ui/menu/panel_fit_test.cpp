#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "scenes/shop_popup_builder.h"
#include "support/menu_popup_fixture.h"
#include "ui/menu/panel_fit.h"

using namespace engine;

namespace {

struct FitCase {
    Vector2 canvas;
    float scale;  // of a 1400-wide, 900-high panel
};

class PanelFitTest : public test::MenuPopupTest, public ::testing::WithParamInterface<FitCase> {};

// A wide screen shows the popup at its size; a tall phone's narrow canvas shrinks it to fit its width with
// the margins, a low one to fit its height.
TEST_P(PanelFitTest, ThePanelShrinksOnlyToFitTheCanvas) {
    canvas->SetSizeDelta(GetParam().canvas);
    GameObject& root = game::ShopPopupBuilder::Build(scene(), *canvas);
    root.SetActive(true);
    Frames(1);
    auto* fit = root.GetComponentInChildren<game::PanelFit>();
    ASSERT_NE(fit, nullptr);
    EXPECT_NEAR(fit->transform().localScale().x, GetParam().scale, 0.002f);
    EXPECT_NEAR(fit->transform().localScale().y, GetParam().scale, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelFitTest,
                         ::testing::Values(FitCase{{1920, 1080}, 1}, FitCase{{1663, 1247}, 1},
                                           FitCase{{980, 2120}, (980 - 96) / 1400.0f},
                                           FitCase{{1920, 700}, (700 - 96) / 900.0f}));

}  // namespace
