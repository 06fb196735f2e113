#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/text.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "support/screen_shape.h"
#include "ui/match/title_banner.h"

using namespace engine;

namespace {

struct Screen {
    const char* name;
    int scene;
    Vector2 size;  // screen pixels
};

// The menu or the arena as the game boots it on a screen of the given shape, under a font whose letters are
// as wide as the UI font's widest capitals.
class PopupTitlesTest : public test::EngineTest, public testing::WithParamInterface<Screen> {
protected:
    test::ScreenShape screen{GetParam().size};
    PopupTitlesTest() {
        TextMetrics::Install([](std::string_view line, float size, int) {
            return 0.68f * size * static_cast<float>(line.size());
        });
        game::GameStart::Boot(test::HeadlessStart(41));
        eng->sceneManager.LoadSceneNow(GetParam().scene);
        Frames(1);
    }
    ~PopupTitlesTest() override { TextMetrics::Install(nullptr); }

    // Shows the popup a banner belongs to, as opening it would.
    static void Open(const game::TitleBanner& banner) {
        for (Transform* t = &banner.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) t->gameObject().SetActive(true);
    }
};

// Every popup's title banner sits inside its panel, clear of the panel's rims; it takes no more than its
// share of the panel unless its title needs more (a phone's narrower panel gets a narrower banner), and its
// title fits on it.
TEST_P(PopupTitlesTest, EveryTitleFitsItsBannerAndEveryBannerItsPanel) {
    std::vector<game::TitleBanner*> banners = scene().FindObjectsOfType<game::TitleBanner>();
    ASSERT_FALSE(banners.empty());
    for (game::TitleBanner* banner : banners) Open(*banner);
    Frames(2);
    for (game::TitleBanner* banner : banners) {
        const Text& title = *banner->title;
        SCOPED_TRACE(title.text);
        const auto& rect = static_cast<const RectTransform&>(banner->transform());
        const float panelWidth = static_cast<const RectTransform*>(rect.parent())->rect().width;
        const float width = rect.rect().width;
        const float titleWidth = TextMetrics::Width(title.text, title.fontSize, title.font());
        EXPECT_LE(width, panelWidth - 2 * banner->rim + 0.01f) << "on a panel " << panelWidth << " wide";
        EXPECT_LE(width, std::max(banner->share * panelWidth, titleWidth + 2 * banner->padding) + 0.01f)
            << "on a panel " << panelWidth << " wide";
        EXPECT_LE(titleWidth, title.rectTransform()->rect().width + 0.01f);
        EXPECT_GE(title.fontSize, banner->smallestTitleSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PopupTitlesTest,
    testing::Values(Screen{"MenuWide", game::MenuScene::BUILD_INDEX, {1920, 1080}},
                    Screen{"MenuPhone", game::MenuScene::BUILD_INDEX, {780, 1688}},
                    Screen{"ArenaFourByThree", game::ArenaScene::BUILD_INDEX, {1024, 768}},
                    Screen{"ArenaPhone", game::ArenaScene::BUILD_INDEX, {780, 1688}}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
